// Debian's Chromium, headless, driven through puppeteer-core and the DevTools protocol.
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import puppeteer from "puppeteer-core";

// The browser: BEEFARM_CHROMIUM, else the first chromium (or Chrome) on PATH.
export function findChromium() {
  if (process.env.BEEFARM_CHROMIUM) return process.env.BEEFARM_CHROMIUM;
  for (const dir of (process.env.PATH || "").split(path.delimiter)) {
    for (const name of ["chromium", "chromium-browser", "google-chrome"]) {
      const candidate = path.join(dir, name);
      try { fs.accessSync(candidate, fs.constants.X_OK); return candidate; } catch {}
    }
  }
  throw new Error("no chromium on PATH: install Debian's chromium, or set BEEFARM_CHROMIUM");
}

// A browser with a profile of its own, deleted on close.
export async function launch() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "beefarm-chromium-"));
  const args = [
    "--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
    "--disable-component-update", "--disable-sync", `--user-data-dir=${profile}`,
    // Frames and timers of a page the test has hidden still run at the game's pace.
    "--disable-background-timer-throttling", "--disable-renderer-backgrounding",
  ];
  // Chromium refuses to start as root with its sandbox; users never run it so.
  if (process.getuid?.() === 0) args.push("--no-sandbox");
  const browser = await puppeteer.launch({
    executablePath: findChromium(), headless: true, args, ignoreDefaultArgs: true,
    userDataDir: profile, protocolTimeout: 120_000,
  });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    try { await close(); } finally { fs.rmSync(profile, { recursive: true, force: true }); }
  };
  return browser;
}

export const VIEWPORTS = {
  phone360: { width: 360, height: 780, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
  phone412: { width: 412, height: 915, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true },
  desktop: { width: 1280, height: 800, deviceScaleFactor: 1, isMobile: false, hasTouch: false },
};
