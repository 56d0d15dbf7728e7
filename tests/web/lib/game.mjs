// The game's page as the tests use it: its driver, real touches aimed with the driver's
// `where`, and what a screenshot shows.
import { VIEWPORTS } from "./browser.mjs";

// The game's page in a new tab, once the game says it is ready.
export async function openGame(browser, url, viewport = VIEWPORTS.phone412) {
  const page = await browser.newPage();
  await page.setViewport(viewport);
  page.on("pageerror", (e) => console.error(`page error: ${e.message}`));
  await page.goto(url, { waitUntil: "load" });
  await ready(page);
  return page;
}

export async function ready(page, timeout = 60_000) {
  await page.waitForFunction(() => Boolean(window.beefarm && window.beefarm.ready), { timeout });
  await page.evaluate(() => window.beefarm.ready);
}

// One driver command; its printed text without the final line break. A command the driver
// refuses fails the test with the driver's message.
export async function driver(page, line) {
  const out = String((await page.evaluate((l) => window.beefarm.driver(l), line)) ?? "").replace(/\n$/, "");
  if (out.startsWith("error:")) throw new Error(`driver: ${line}: ${out}`);
  return out;
}

export async function state(page, path) {
  return JSON.parse(await driver(page, `state ${path}`));
}

// Polls until check() gives something truthy; fails with what it last saw.
export async function waitFor(check, { timeout = 10_000, what = "condition" } = {}) {
  const end = Date.now() + timeout;
  let last;
  for (;;) {
    last = await check();
    if (last) return last;
    if (Date.now() > end) throw new Error(`timed out waiting for ${what} (last: ${JSON.stringify(last)})`);
    await new Promise((r) => setTimeout(r, 50));
  }
}

// Page pixels of a point in canvas units: the game's 1080 x 1920 screen is fitted whole into
// the canvas and centred.
export async function canvasToClient(page, x, y) {
  return page.evaluate((x, y) => {
    if (window.beefarm.canvasToClient) return window.beefarm.canvasToClient(x, y);
    const r = document.querySelector("canvas").getBoundingClientRect();
    const s = Math.min(r.width / 1080, r.height / 1920);
    return { x: r.left + (r.width - 1080 * s) / 2 + x * s, y: r.top + (r.height - 1920 * s) / 2 + y * s };
  }, x, y);
}

// A finger down and up on NAME, through the DevTools protocol's touch input.
export async function touch(page, name) {
  const [x, y] = (await driver(page, `where ${name}`)).split(" ").map(Number);
  const p = await canvasToClient(page, x, y);
  const cdp = await page.createCDPSession();
  const point = { x: p.x, y: p.y, radiusX: 4, radiusY: 4, force: 1, id: 1 };
  await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [point] });
  await new Promise((r) => setTimeout(r, 80));
  await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
  await cdp.detach();
  return p;
}

// What a PNG shows: how many colours, the share of the commonest, and the four corner pixels.
// The browser decodes it, in a blank tab of its own.
export async function pixelStats(browser, png) {
  const tab = await browser.newPage();
  try {
    return await tab.evaluate(async (b64) => {
      const blob = await (await fetch(`data:image/png;base64,${b64}`)).blob();
      const bmp = await createImageBitmap(blob);
      const c = new OffscreenCanvas(bmp.width, bmp.height);
      const g = c.getContext("2d");
      g.drawImage(bmp, 0, 0);
      const d = g.getImageData(0, 0, bmp.width, bmp.height).data;
      const counts = new Map();
      for (let i = 0; i < d.length; i += 4) {
        const k = (d[i] << 16) | (d[i + 1] << 8) | d[i + 2];
        counts.set(k, (counts.get(k) || 0) + 1);
      }
      const px = (x, y) => { const i = (y * bmp.width + x) * 4; return [d[i], d[i + 1], d[i + 2]]; };
      const w = bmp.width - 1, h = bmp.height - 1;
      return {
        width: bmp.width, height: bmp.height, colours: counts.size,
        dominantShare: Math.max(...counts.values()) / (d.length / 4),
        corners: [px(0, 0), px(w, 0), px(0, h), px(w, h)],
      };
    }, png.toString("base64"));
  } finally {
    await tab.close();
  }
}
