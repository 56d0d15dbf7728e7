// The web build's figures in headless Chromium, as Google Benchmark JSON for scripts/bench.sh:
//   FirstFrame   navigation to the first drawn frame, against the bare SDL page (floor): a first
//                visit (cold) and a second one in the same browser profile, from the service
//                worker's copy and the storage the first left (warm)
//   Download     everything a visit downloads and keeps (every file of the build), gzipped
//   CoveredFarm  CPU of the page with the upgrades page over the farm, no input (floor: the bare
//                SDL page idling in the browser's frames)
// Usage: node bench_web.mjs --dist DIR --floor DIR [--benchmark_repetitions=N]
//        [--benchmark_out=FILE] [--benchmark_out_format=json] [--benchmark_report_aggregates_only=true]
import fs from "node:fs";
import path from "node:path";
import zlib from "node:zlib";
import { launch, VIEWPORTS } from "../../tests/web/lib/browser.mjs";
import { serve } from "../../tests/web/lib/server.mjs";
import { openGame, driver, waitFor } from "../../tests/web/lib/game.mjs";
import { FIRST_FRAME_HOOK } from "./first_frame.mjs";

const opts = { repetitions: 5, out: null };
const argv = process.argv.slice(2);
for (let i = 0; i < argv.length; i++) {
  const a = argv[i];
  if (a === "--dist") opts.dist = argv[++i];
  else if (a === "--floor") opts.floor = argv[++i];
  else if (a.startsWith("--benchmark_repetitions=")) opts.repetitions = Math.max(1, Number(a.split("=")[1]));
  else if (a.startsWith("--benchmark_out=")) opts.out = a.slice("--benchmark_out=".length);
  else if (!a.startsWith("--benchmark_")) throw new Error(`unknown argument ${a}`);
}
if (!opts.dist || !opts.floor) throw new Error("usage: bench_web.mjs --dist DIR --floor DIR");

const median = (xs) => { const s = [...xs].sort((a, b) => a - b); const m = s.length >> 1; return s.length % 2 ? s[m] : (s[m - 1] + s[m]) / 2; };
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// Navigation to the first frame in a fresh profile; with `warm`, also of a second visit once the
// first has run for a while (its service worker in charge, its storage written).
async function firstFrameMs(browser, url, { warm = false } = {}) {
  const ctx = await browser.createBrowserContext();
  const visit = async () => {
    const page = await ctx.newPage();
    await page.setViewport(VIEWPORTS.phone412);
    await page.evaluateOnNewDocument(FIRST_FRAME_HOOK);
    await page.goto(url, { waitUntil: "domcontentloaded" });
    await page.waitForFunction(() => window.__firstFrameAt !== undefined, { timeout: 60_000, polling: 10 });
    return { page, ms: await page.evaluate(() => window.__firstFrameAt) };
  };
  try {
    const first = await visit();
    if (!warm) return { cold: first.ms };
    await first.page.waitForFunction(() => navigator.serviceWorker && navigator.serviceWorker.controller, { timeout: 60_000, polling: 100 });
    await sleep(3000);
    // The tab closed and the game opened again, as a player comes back to it.
    await first.page.close();
    const second = await visit();
    return { cold: first.ms, warm: second.ms };
  } finally {
    await ctx.close();
  }
}

// Every file of the build, each gzipped as a static host sends it.
function downloadSizes(dist) {
  const sizes = { total: 0, wasm: 0, script: 0, other: 0 };
  const walk = (dir) => {
    for (const e of fs.readdirSync(dir, { withFileTypes: true })) {
      const p = path.join(dir, e.name);
      if (e.isDirectory()) { walk(p); continue; }
      const n = zlib.gzipSync(fs.readFileSync(p), { level: 9 }).length;
      sizes.total += n;
      sizes[p.endsWith(".wasm") ? "wasm" : p.endsWith(".js") ? "script" : "other"] += n;
    }
  };
  walk(dist);
  return sizes;
}

// The browser's processes by kind, from /proc: user + system ticks of each.
function processTicks(browserPid) {
  const kids = new Map();
  for (const pid of fs.readdirSync("/proc").filter((d) => /^\d+$/.test(d))) {
    try {
      const stat = fs.readFileSync(`/proc/${pid}/stat`, "utf8");
      const f = stat.slice(stat.lastIndexOf(")") + 2).split(" ");
      kids.set(Number(pid), { ppid: Number(f[1]), ticks: Number(f[11]) + Number(f[12]), pid: Number(pid) });
    } catch {}
  }
  const ticks = { renderer: 0, gpu: 0 };
  const within = (pid) => { for (let p = pid, n = 0; p > 1 && n < 10; p = kids.get(p)?.ppid ?? 0, n++) if (p === browserPid) return true; return false; };
  for (const k of kids.values()) {
    if (!within(k.pid) || k.pid === browserPid) continue;
    let cmd = "";
    try { cmd = fs.readFileSync(`/proc/${k.pid}/cmdline`, "utf8"); } catch {}
    if (cmd.includes("--type=renderer")) ticks.renderer += k.ticks;
    else if (cmd.includes("--type=gpu-process")) ticks.gpu += k.ticks;
  }
  return ticks;
}

// CPU share of a core of the page's renderer and of the GPU process over `seconds`, after
// prepare(page) and three seconds to settle, with nothing touched.
async function pageCpu(browser, url, prepare, seconds = 10) {
  const ctx = await browser.createBrowserContext();
  try {
    const page = await prepare(ctx, url);
    await sleep(3000);
    const hz = 100;  // USER_HZ on Linux
    const pid = browser.process().pid;
    const a = processTicks(pid), t0 = performance.now();
    await sleep(seconds * 1000);
    const b = processTicks(pid), wall = (performance.now() - t0) / 1000;
    await page.close();
    return { page: (100 * (b.renderer - a.renderer)) / hz / wall, gpu: (100 * (b.gpu - a.gpu)) / hz / wall };
  } finally {
    await ctx.close();
  }
}

// The game with the upgrades page over the farm.
async function coveredFarm(ctx, url) {
  const page = await openGame(ctx, url, VIEWPORTS.phone412);
  await driver(page, "tap BottomMenu/EntwicklungButton");
  await waitFor(async () => (await driver(page, "active BeeWorker/GeneratorUi/buttonPanel/UpdateButton")) === "1", { what: "the upgrades page" });
  return page;
}

// The floor page: SDL's main loop running in the browser's frames, drawing nothing more.
async function idleFloor(ctx, url) {
  const page = await ctx.newPage();
  await page.setViewport(VIEWPORTS.phone412);
  await page.goto(url, { waitUntil: "load" });
  return page;
}

const game = await serve(opts.dist);
const floor = await serve(opts.floor);
const browser = await launch();
const runs = { game: [], gameWarm: [], floor: [], cpu: [], gpu: [], floorCpu: [] };
try {
  await firstFrameMs(browser, game.url);  // warms the server's compressed copies and the disk
  await firstFrameMs(browser, floor.url);
  for (let i = 0; i < opts.repetitions; i++) {
    const f = await firstFrameMs(browser, floor.url, { warm: false });
    runs.floor.push(f.cold);
    const g = await firstFrameMs(browser, game.url, { warm: true });
    runs.game.push(g.cold);
    runs.gameWarm.push(g.warm);
  }
  for (let i = 0; i < Math.min(3, opts.repetitions); i++) {
    const c = await pageCpu(browser, game.url, coveredFarm);
    runs.cpu.push(c.page);
    runs.gpu.push(c.gpu);
    runs.floorCpu.push((await pageCpu(browser, floor.url, idleFloor)).page);
  }
} finally {
  await browser.close();
  await game.stop();
  await floor.stop();
}

const sizes = downloadSizes(opts.dist);
const MB = 1e6;
const row = (name, counters) => ({
  name: `${name}_median`, run_name: name, run_type: "aggregate", aggregate_name: "median",
  repetitions: opts.repetitions, iterations: 1, real_time: 0, cpu_time: 0, time_unit: "ms", ...counters,
});
const report = {
  context: { date: new Date().toISOString(), executable: "bench_web", chromium: true },
  benchmarks: [
    row("FirstFrame", {
      first_frame_ms: median(runs.game), floor_first_frame_ms: median(runs.floor),
      ratio_first_frame: median(runs.game) / median(runs.floor), target_ratio_first_frame_ms: 2,
      warm_first_frame_ms: median(runs.gameWarm), ratio_warm_first_frame: median(runs.gameWarm) / median(runs.floor),
    }),
    row("Download", { download_gzip_mb: sizes.total / MB, target_download_gzip_mb: 3, wasm_gzip_mb: sizes.wasm / MB, script_gzip_mb: sizes.script / MB, content_gzip_mb: sizes.other / MB }),
    row("CoveredFarm", {
      page_cpu_pct: median(runs.cpu), floor_page_cpu_pct: median(runs.floorCpu),
      ratio_page_cpu: median(runs.cpu) / median(runs.floorCpu), target_page_cpu_pct: 2, gpu_process_cpu_pct: median(runs.gpu),
    }),
  ],
};
if (opts.out) fs.writeFileSync(opts.out, JSON.stringify(report, null, 2));
for (const b of report.benchmarks) {
  const { name, run_name, run_type, aggregate_name, repetitions, iterations, real_time, cpu_time, time_unit, ...c } = b;
  console.log(run_name.padEnd(12), Object.entries(c).map(([k, v]) => `${k}=${Number(v.toFixed(3))}`).join(" "));
}
console.log("first frame runs (ms): game", runs.game.map(Math.round).join(" "), "| warm", runs.gameWarm.map(Math.round).join(" "),
  "| floor", runs.floor.map(Math.round).join(" "));
