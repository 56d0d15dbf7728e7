// The web build in headless Chromium, in real time: drawn, played by touch, kept across a
// reload and while hidden, started offline, driven by the same scripts as the desktop, and
// guarded against a second tab; and the SVG rasteriser it is built with.
import { describe, it, before, after } from "node:test";
import assert from "node:assert/strict";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { execFileSync } from "node:child_process";
import { fileURLToPath } from "node:url";
import { launch, VIEWPORTS } from "./lib/browser.mjs";
import { serve } from "./lib/server.mjs";
import { openGame, ready, driver, state, touch, waitFor, pixelStats } from "./lib/game.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, "../..");
const DIST = path.resolve(process.env.BEEFARM_WEB_DIST || path.join(root, "build/web/dist"));
const SHOTS = path.resolve(process.env.BEEFARM_WEB_SHOTS || path.join(root, "build/web/screenshots"));
const E2E = path.join(root, "tests/e2e");
// The desktop's driver scripts run with this seed and clock (tests/e2e/run_script.cmake).
const DRIVER_START = "driver&seed=1&now=638000000000000000";

let browser, server;
before(async () => {
  assert.ok(fs.existsSync(path.join(DIST, "index.html")), `no web build in ${DIST}: run scripts/web.sh first`);
  fs.mkdirSync(SHOTS, { recursive: true });
  server = await serve(DIST);
  browser = await launch();
});
after(async () => {
  await browser?.close();
  await server?.stop();
});

// Each test gets storage of its own, as a new player's browser has.
async function freshContext() {
  return browser.createBrowserContext();
}

// A drawn farm: many colours, no one colour filling the screen, no black bars at the edges.
function assertFarmDrawn(stats, what) {
  assert.ok(stats.colours > 200, `${what}: only ${stats.colours} colours: nothing drawn`);
  assert.ok(stats.dominantShare < 0.9, `${what}: one colour covers ${Math.round(stats.dominantShare * 100)} %`);
  for (const [r, g, b] of stats.corners) {
    assert.ok(r + g + b > 45, `${what}: a black corner (${r},${g},${b}): the margins should show the farm`);
  }
}

describe("the farm is drawn", () => {
  for (const [name, viewport] of Object.entries(VIEWPORTS)) {
    it(`at ${viewport.width}x${viewport.height}`, async () => {
      const ctx = await freshContext();
      try {
        const page = await openGame(ctx, server.url, viewport);
        await new Promise((r) => setTimeout(r, 1500));
        const file = path.join(SHOTS, `${name}-${viewport.width}x${viewport.height}.png`);
        const png = Buffer.from(await page.screenshot({ path: file }));
        const stats = await pixelStats(browser, png);
        assert.equal(stats.width, Math.round(viewport.width * viewport.deviceScaleFactor));
        assertFarmDrawn(stats, file);
      } finally {
        await ctx.close();
      }
    });
  }
});

describe("played by touch, kept across a reload", () => {
  let ctx, page;
  before(async () => {
    ctx = await freshContext();
    page = await openGame(ctx, server.url, VIEWPORTS.phone412);
  });
  after(() => ctx.close());

  it("a touch on the production button adds bees", async () => {
    const before = await state(page, "GameData.producedBees");
    await touch(page, "ProduceButtonUi");
    await waitFor(async () => (await state(page, "GameData.producedBees")) > before, { what: "a bee from the touch" });
  });

  it("a tap on a buy button buys the upgrade", async () => {
    await driver(page, "set GameData.Money 1000");
    await touch(page, "BottomMenu/EntwicklungButton");
    const buy = "BeeWorker/GeneratorUi/buttonPanel/UpdateButton";
    await waitFor(async () => (await driver(page, `active ${buy}`)) === "1", { what: "the upgrades page" });
    // Let the page finish sliding in, so the touch lands where the button stays.
    await new Promise((r) => setTimeout(r, 1500));
    await touch(page, buy);
    await waitFor(async () => (await state(page, "Generators.BeeWorker.Owned")) === 1, { what: "the upgrade bought" });
    assert.ok((await state(page, "GameData.Money")) < 1000);
  });

  it("a reload straight after the purchase keeps it", async () => {
    const bees = await state(page, "GameData.producedBees");
    await page.reload({ waitUntil: "load" });
    await ready(page);
    assert.equal(await state(page, "Generators.BeeWorker.Owned"), 1);
    assert.ok((await state(page, "GameData.producedBees")) >= bees);
  });
});

it("the game's frames rest while nothing is due and come back for a touch", async () => {
  const ctx = await freshContext();
  try {
    const page = await openGame(ctx, server.url, VIEWPORTS.phone412);
    // The upgrades page over the farm: only the game's own timers are due now and then.
    await driver(page, "set GameData.Money 1000");
    await driver(page, "tap BottomMenu/EntwicklungButton");
    await new Promise((r) => setTimeout(r, 1500));
    // The browser's frames over one second, against those that ran the game.
    const idle = await page.evaluate(() => new Promise((resolve) => {
      const start = window.beefarm.turns(), end = performance.now() + 1000;
      let frames = 0;
      const tick = (t) => {
        ++frames;
        if (t < end) requestAnimationFrame(tick);
        else resolve({ frames, turns: window.beefarm.turns() - start });
      };
      requestAnimationFrame(tick);
    }));
    assert.ok(idle.frames > 10 && idle.turns * 4 < idle.frames,
      `the game ran in ${idle.turns} of the browser's ${idle.frames} frames while nothing was due`);
    // A touch is taken in the next frame, not at the next due time.
    const buy = "BeeWorker/GeneratorUi/buttonPanel/UpdateButton";
    const before = await page.evaluate(() => window.beefarm.turns());
    await touch(page, buy);
    assert.ok((await page.evaluate(() => window.beefarm.turns())) > before, "no frame after the touch");
    await waitFor(async () => (await state(page, "Generators.BeeWorker.Owned")) === 1, { what: "the upgrade bought" });
  } finally {
    await ctx.close();
  }
});

it("a page hidden for five hours of game time opens the offline report", async () => {
  const ctx = await freshContext();
  try {
    const page = await openGame(ctx, server.url, VIEWPORTS.phone412);
    await driver(page, "set GameData.producedBees 250");
    await waitFor(async () => (await state(page, "GameData.MoneyRatePerTick")) === 2.5, { what: "the money rate of 250 bees" });
    // Another tab in front hides this one, as switching apps on a phone does.
    const other = await ctx.newPage();
    await other.bringToFront();
    await waitFor(() => page.evaluate(() => document.visibilityState === "hidden"), { what: "the page hidden" });
    await driver(page, "clock +18000");
    await page.bringToFront();
    await waitFor(async () => (await driver(page, "active OfflinePopUp")) === "1", { what: "the offline report" });
    // Two hours replayed (one silo) at 2.5 a tick.
    assert.equal(await driver(page, "text OfflinePopUp/Panel/Money"), "18.000 K");
    const money = await state(page, "GameData.Money");
    await new Promise((r) => setTimeout(r, 1000));
    await touch(page, "OfflinePopUp/Panel/CollectButton");
    await waitFor(async () => (await state(page, "GameData.Money")) >= money + 18000, { what: "the report collected" });
  } finally {
    await ctx.close();
  }
});

describe("offline after one visit", () => {
  it("starts with the server gone", async () => {
    const own = await serve(DIST);
    const ctx = await freshContext();
    try {
      const page = await openGame(ctx, own.url, VIEWPORTS.phone360);
      await page.evaluate(() => navigator.serviceWorker.ready);
      await own.stop();
      await page.reload({ waitUntil: "load" });
      await ready(page);
      assert.ok(await page.evaluate(() => navigator.serviceWorker.controller !== null));
      await new Promise((r) => setTimeout(r, 1000));
      assertFarmDrawn(await pixelStats(browser, Buffer.from(await page.screenshot())), "offline start");
    } finally {
      await ctx.close();
      await own.stop().catch(() => {});
    }
  });

  it("a changed build replaces the kept one at the next start", async () => {
    const copy = fs.mkdtempSync(path.join(os.tmpdir(), "beefarm-dist-"));
    fs.cpSync(DIST, copy, { recursive: true });
    const own = await serve(copy);
    const ctx = await freshContext();
    try {
      const page = await openGame(ctx, own.url, VIEWPORTS.phone360);
      await page.evaluate(() => navigator.serviceWorker.ready);
      const first = await page.evaluate(() => caches.keys());
      fs.appendFileSync(path.join(copy, "index.html"), "\n<!-- second build -->\n");
      execFileSync(path.join(root, "web/finish-dist.sh"), [copy], { stdio: "ignore" });
      // This start still runs the kept build and finds the new one; the next runs it.
      await page.reload({ waitUntil: "load" });
      await waitFor(async () => {
        const keys = await page.evaluate(() => caches.keys());
        return keys.length === 1 && keys[0] !== first[0];
      }, { timeout: 90_000, what: "the new build's cache alone" });
      await own.stop();
      await page.reload({ waitUntil: "load" });
      assert.match(await page.content(), /second build/);
      await ready(page);
    } finally {
      await ctx.close();
      await own.stop().catch(() => {});
      fs.rmSync(copy, { recursive: true, force: true });
    }
  });
});

describe("a driver script plays as on the desktop", () => {
  for (const name of ["new_player", "offline_five_hours", "driver_where"]) {
    it(name, async () => {
      const ctx = await freshContext();
      try {
        const page = await openGame(ctx, `${server.url}?${DRIVER_START}`, VIEWPORTS.phone412);
        const lines = fs.readFileSync(path.join(E2E, `${name}.txt`), "utf8").split("\n");
        let out = "";
        for (const line of lines) {
          if (!line.trim() || line.trimStart().startsWith("#")) continue;
          const answer = await page.evaluate((l) => window.beefarm.driver(l), line);
          out += String(answer ?? "");
          if (out && !out.endsWith("\n")) out += "\n";
        }
        assert.equal(out, fs.readFileSync(path.join(E2E, `${name}.expected`), "utf8"));
      } finally {
        await ctx.close();
      }
    });
  }
});

it("a second tab says the farm is open elsewhere and leaves it alone", async () => {
  const ctx = await freshContext();
  try {
    const first = await openGame(ctx, server.url, VIEWPORTS.phone412);
    await driver(first, "set GameData.Money 4321");
    const second = await ctx.newPage();
    await second.goto(server.url, { waitUntil: "load" });
    await waitFor(() => second.evaluate(() => /open (elsewhere|in another)/i.test(document.body.innerText)), { what: "the second tab's message" });
    // The first tab still plays its farm.
    await first.bringToFront();
    assert.equal(await state(first, "GameData.Money") >= 4321, true);
  } finally {
    await ctx.close();
  }
});

// The SVG rasteriser the page is built with, under node, beside the build's folder (its own
// program, tests/web/svg_dash_check.c): a dashed arch drawn from memory full of leftovers.
it("the SVG rasteriser draws a dashed line only where it runs", (t) => {
  const check = path.join(DIST, "..", "svg_dash_check.js");
  if (!fs.existsSync(check)) {
    t.skip(`no ${check} beside this build (scripts/web.sh builds it)`);
    return;
  }
  let out;
  try {
    out = execFileSync(process.execPath, [check], { encoding: "utf8" });
  } catch (e) {
    assert.fail(`${e.stdout || ""}${e.stderr || ""}`.trim() || String(e));
  }
  assert.match(out, /drawn where it is/);
});
