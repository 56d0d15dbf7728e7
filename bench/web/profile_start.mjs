// Where the page's start goes: a sampled CPU profile of the page (DevTools Profiler) from
// navigation to the first drawn frame, over several fresh visits, printed as the functions with
// the most self time and the time by category. Build the WebAssembly with names
// (--profiling-funcs) to see the game's functions rather than wasm-function[N].
// Usage: node profile_start.mjs --dist DIR [--runs N] [--warm] [--top N] [--out FILE.cpuprofile]
import fs from "node:fs";
import { launch, VIEWPORTS } from "../../tests/web/lib/browser.mjs";
import { serve } from "../../tests/web/lib/server.mjs";
import { FIRST_FRAME_HOOK } from "./first_frame.mjs";

const opts = { runs: 5, top: 40, warm: false, out: null };
const argv = process.argv.slice(2);
for (let i = 0; i < argv.length; i++) {
  const a = argv[i];
  if (a === "--dist") opts.dist = argv[++i];
  else if (a === "--runs") opts.runs = Number(argv[++i]);
  else if (a === "--top") opts.top = Number(argv[++i]);
  else if (a === "--warm") opts.warm = true;
  else if (a === "--out") opts.out = argv[++i];
  else throw new Error(`unknown argument ${a}`);
}
if (!opts.dist) throw new Error("usage: profile_start.mjs --dist DIR [--runs N] [--warm] [--top N]");

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// One visit's profile: samples of the page's main thread until the first frame.
async function profileVisit(ctx, url) {
  const page = await ctx.newPage();
  await page.setViewport(VIEWPORTS.phone412);
  await page.evaluateOnNewDocument(FIRST_FRAME_HOOK);
  // A page of the same origin first, so the profiler runs in the renderer the game gets.
  await page.goto(url + "no-such-page", { waitUntil: "load" });
  const cdp = await page.target().createCDPSession();
  await cdp.send("Profiler.enable");
  await cdp.send("Profiler.setSamplingInterval", { interval: 100 });
  await cdp.send("Profiler.start");
  await page.goto(url, { waitUntil: "domcontentloaded" });
  await page.waitForFunction(() => window.__firstFrameAt !== undefined, { timeout: 60_000, polling: 10 });
  const { profile } = await cdp.send("Profiler.stop");
  const firstFrame = await page.evaluate(() => window.__firstFrameAt);
  return { page, profile, firstFrame };
}

// Self time by function and by kind, in ms.
function selfTimes(profile) {
  const byId = new Map(profile.nodes.map((n) => [n.id, n]));
  const self = new Map();
  const kinds = new Map();
  const add = (m, k, v) => m.set(k, (m.get(k) || 0) + v);
  for (let i = 0; i < profile.samples.length; i++) {
    const n = byId.get(profile.samples[i]);
    const dt = (profile.timeDeltas[i + 1] ?? 0) / 1000;
    const f = n.callFrame;
    const name = f.functionName || "(anonymous)";
    const where = f.url ? f.url.replace(/^.*\//, "") : "";
    add(self, `${name}  ${where}`, dt);
    // (program), (idle), (garbage collector); the WebAssembly; a script; the browser's own.
    const kind = name.startsWith("(") ? name : where.endsWith(".wasm") ? "wasm" : where ? `js ${where}` : "native";
    add(kinds, kind, dt);
  }
  return { self, kinds };
}

const server = await serve(opts.dist);
const browser = await launch();
const total = new Map(), kinds = new Map();
const frames = [];
try {
  for (let i = 0; i < opts.runs + 1; i++) {
    const ctx = await browser.createBrowserContext();
    try {
      let v = await profileVisit(ctx, server.url);
      if (opts.warm) {
        await v.page.waitForFunction(() => navigator.serviceWorker && navigator.serviceWorker.controller, { timeout: 60_000, polling: 100 });
        await sleep(3000);
        await v.page.close();
        v = await profileVisit(ctx, server.url);
      }
      if (i === 0) continue;  // the first warms the server's compressed copies
      frames.push(v.firstFrame);
      if (opts.out && i === 1) fs.writeFileSync(opts.out, JSON.stringify(v.profile));
      const s = selfTimes(v.profile);
      for (const [k, t] of s.self) total.set(k, (total.get(k) || 0) + t / opts.runs);
      for (const [k, t] of s.kinds) kinds.set(k, (kinds.get(k) || 0) + t / opts.runs);
    } finally {
      await ctx.close();
    }
  }
} finally {
  await browser.close();
  await server.stop();
}
const show = (m, n) => [...m].sort((a, b) => b[1] - a[1]).slice(0, n).map(([k, t]) => `${t.toFixed(1).padStart(7)} ms  ${k}`).join("\n");
console.log(`first frame (ms): ${frames.map(Math.round).join(" ")}`);
console.log(`self time by kind (mean of ${opts.runs}, navigation to the first frame):\n${show(kinds, 20)}`);
console.log(`functions by self time:\n${show(total, opts.top)}`);
