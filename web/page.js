// Starts Bee Farm on this page, or says plainly why it cannot. The page's API for tests and
// tools: window.beefarm.ready (a Promise, resolved once the game runs, rejected when it cannot
// start) and window.beefarm.driver(line) (one headless-driver command, its answer as text).
// Query options: ?driver (the game's clock moves only with driver commands), seed=N, now=TICKS.
(function () {
  'use strict';
  const canvas = document.getElementById('canvas');
  const message = document.getElementById('message');
  const notice = document.getElementById('notice');
  let resolveReady, rejectReady;
  const beefarm = (window.beefarm = {
    ready: new Promise((resolve, reject) => { resolveReady = resolve; rejectReady = reject; }),
    driver: () => 'error: 0: the game has not started',
  });
  beefarm.ready.catch(() => {});

  // Kept offline after one visit (relative: the folder works under any path of a host). Once the
  // game runs: a first visit's worker fetches every file again, which would only slow the start.
  function keepOffline() {
    if (!('serviceWorker' in navigator)) return;
    navigator.serviceWorker.register('sw.js').catch((e) => console.warn('beefarm: offline copy unavailable:', e));
  }

  function stop(text) {
    canvas.hidden = true;
    message.textContent = text;
    message.hidden = false;
    rejectReady(new Error(text));
  }

  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
    stop('Bee Farm needs a browser with WebAssembly. Please open it in a current browser.');
    return;
  }
  let storage = null;
  try { storage = window.indexedDB || null; } catch (e) { storage = null; }
  if (!storage) {
    stop('Bee Farm needs a browser that lets pages keep data (IndexedDB); this one does not, or it is switched off ' +
         '(some private windows do that). Please allow site data or open it in a normal window.');
    return;
  }

  const query = new URLSearchParams(location.search);
  const args = [];
  if (query.has('driver')) args.push('--driver');
  for (const k of ['seed', 'now']) if (query.get(k)) args.push('--' + k, query.get(k));

  // The script (and the WebAssembly and data it asks for, preloaded by index.html) loads at
  // once; only the game's start waits for the farm's lock (pre.js).
  let lockKnown;
  const lock = new Promise((resolve) => { lockKnown = resolve; });
  window.Module = {
    canvas,
    // Set once the lock's request is answered; undefined: the browser has no such locks.
    beefarmLock: undefined,
    beefarmLockKnown: lock,
    arguments: args,
    print: (t) => console.log(t),
    printErr: (t) => console.warn(t),
    beefarmPage: {
      ready() {
        beefarm.driver = (line) => Module.ccall('beefarm_driver', 'string', ['string'], [String(line)]);
        // The browser frames that ran the game so far: still while nothing is due.
        beefarm.turns = () => Module._beefarm_turns();
        resolveReady();
        keepOffline();
      },
      stopped: stop,
      notice(kind, text) {
        notice.textContent = text;
        notice.hidden = !text;
      },
    },
    onAbort: (what) => stop('Bee Farm stopped: ' + what),
  };
  // A hidden page is the game losing focus; it is saved and flushed then, since a hidden page
  // may be closed without another word. Shown again, the time away is played.
  const hidden = (h) => { if (Module._beefarm_page_hidden && Module.calledRun) Module._beefarm_page_hidden(h ? 1 : 0); };
  document.addEventListener('visibilitychange', () => hidden(document.hidden));
  window.addEventListener('pagehide', () => hidden(true));
  window.addEventListener('pageshow', (e) => { if (e.persisted) hidden(document.hidden); });
  const script = document.createElement('script');
  script.src = 'beefarm.js';
  script.onerror = () => stop('Bee Farm could not be loaded. Check the connection and reload the page.');
  document.body.appendChild(script);

  // One farm, one player: the page holds a Web Lock for as long as it lives, and the game asks
  // whether it has it (Module.beefarmLock) before it touches the data folder. A second tab
  // gets none and the game says there that the farm is open elsewhere.
  if (navigator.locks && navigator.locks.request) {
    navigator.locks.request('beefarm-farm', { ifAvailable: true }, (held) => {
      Module.beefarmLock = !!held;
      lockKnown();
      return held ? new Promise(() => {}) : undefined;
    }).catch((e) => { console.warn('beefarm: no lock:', e); lockKnown(); });
  } else {
    lockKnown();
  }
})();
