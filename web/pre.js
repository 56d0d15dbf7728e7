// Bee Farm's side of the page inside the game's script: the data folder in the browser's
// storage, and what the game asks of the page (web/index.html sets Module.beefarmPage).
(function () {
  const page = Module.beefarmPage || {};
  const say = (kind, text) => { if (page.notice) page.notice(kind, text); };

  // The data folder lives in IndexedDB. It is read back before main runs (readStorage); every
  // replace in it asks for a copy back (coalesced: one copy at a time, one more if asked
  // meanwhile).
  const storage = { busy: false, again: false, failing: false, retry: 0 };
  function flush() {
    if (storage.busy) { storage.again = true; return; }
    storage.busy = true;
    FS.syncfs(false, (err) => {
      storage.busy = false;
      if (err) {
        if (!storage.failing) console.warn('beefarm: storage refused the save:', err);
        storage.failing = true;
        say('storage', 'Progress cannot be kept in this browser right now (storage refused or full). The game keeps trying.');
        // Keep trying while it fails, also without new saves.
        clearTimeout(storage.retry);
        storage.retry = setTimeout(flush, 10000);
      } else if (storage.failing) {
        storage.failing = false;
        say('storage', '');
      }
      if (storage.again) { storage.again = false; flush(); }
    });
  }

  // The page is going away (hidden, closed, reloaded). The ordinary copy takes several trips to
  // the database, and a page being unloaded gets none of them back; even one transaction asked
  // for then is not kept. So the files also go, synchronously, into localStorage, and the next
  // start takes from there each file that is newer than the database's.
  const SNAPSHOT = 'beefarm-data-snapshot';
  const SNAPSHOT_LIMIT = 2 * 1024 * 1024;
  const kept = (path) => !/\/beefarm\.log$|\.damaged-|\.tmp$|\/beefarm\.lock$/.test(path);
  function dataFiles() {
    const out = [];
    const walk = (dir) => {
      for (const name of FS.readdir(dir)) {
        if (name === '.' || name === '..') continue;
        const path = dir + '/' + name;
        const st = FS.stat(path);
        if (FS.isDir(st.mode)) walk(path);
        else if (FS.isFile(st.mode) && kept(path)) out.push({ path, mtime: st.mtime.getTime() });
      }
    };
    walk('/data');
    return out;
  }
  function flushNow() {
    try {
      const files = {};
      let size = 0;
      for (const f of dataFiles()) {
        const text = FS.readFile(f.path, { encoding: 'utf8' });
        size += text.length;
        files[f.path] = { mtime: f.mtime, text };
      }
      if (size <= SNAPSHOT_LIMIT) localStorage.setItem(SNAPSHOT, JSON.stringify(files));
    } catch (e) {
      console.warn('beefarm: no quick copy of the data folder:', e);
    }
    flush();
  }
  // Before the game reads the folder: what the last page wrote on its way out and the database
  // did not get.
  function restoreSnapshot() {
    let files = null;
    try { files = JSON.parse(localStorage.getItem(SNAPSHOT) || 'null'); } catch (e) { files = null; }
    if (!files) return;
    let restored = 0;
    // (No destructuring here: this emscripten's JavaScript minifier loses it.)
    for (const path of Object.keys(files)) {
      const f = files[path];
      if (!path.startsWith('/data/') || !kept(path) || typeof f.text !== 'string') continue;
      let mtime = -1;
      try { mtime = FS.stat(path).mtime.getTime(); } catch (e) { mtime = -1; }
      if (f.mtime <= mtime) continue;
      FS.mkdirTree(path.substring(0, path.lastIndexOf('/')));
      FS.writeFile(path, f.text);
      FS.utime(path, f.mtime, f.mtime);
      ++restored;
    }
    if (restored) flush();
    try { localStorage.removeItem(SNAPSHOT); } catch (e) { /* kept for the next start */ }
  }

  // Read while the WebAssembly still compiles: as soon as this script has run (its file system
  // is there by then; a timer would wait behind the downloads), or at the latest before main.
  let reading = false;
  function readStorage() {
    if (reading) return;
    reading = true;
    FS.mkdir('/data');
    try {
      FS.mount(IDBFS, {}, '/data');
    } catch (e) {
      console.warn('beefarm: no persistent storage:', e);
      storage.failing = true;
      return;
    }
    addRunDependency('beefarm-data');
    // Read once the page knows whether this tab holds the farm (page.js): a tab that does not
    // leaves the quick copy for the one that does.
    Promise.resolve(Module.beefarmLockKnown).then(() => FS.syncfs(true, (err) => {
      if (err) {
        console.warn('beefarm: storage cannot be read:', err);
        storage.failing = true;
        say('storage', 'Progress cannot be kept in this browser right now (storage refused or full). The game keeps trying.');
      }
      if (Module.beefarmLock !== false) {
        try { restoreSnapshot(); } catch (e) { console.warn('beefarm: the quick copy could not be read back:', e); }
      }
      removeRunDependency('beefarm-data');
    }));
  }
  Module.preInit = [].concat(Module.preInit || [], readStorage);
  Module.preRun = Module.preRun || [];
  Module.preRun.push(readStorage);

  let lastPaste = null;
  document.addEventListener('paste', (e) => {
    const t = e.clipboardData && e.clipboardData.getData('text');
    if (t) lastPaste = t;
  });

  Module.beefarmHost = {
    flush,
    flushNow,
    storageFailing: () => storage.failing,
    ready: () => { if (page.ready) page.ready(); },
    stopped: (message) => { if (page.stopped) page.stopped(message); },
    download(name, text) {
      try {
        const url = URL.createObjectURL(new Blob([text], { type: 'text/plain' }));
        const a = document.createElement('a');
        a.href = url;
        a.download = name;
        document.body.appendChild(a);
        a.click();
        a.remove();
        setTimeout(() => URL.revokeObjectURL(url), 10000);
        return true;
      } catch (e) {
        console.warn('beefarm: download failed:', e);
        return false;
      }
    },
    pick(ticket) {
      const input = document.createElement('input');
      input.type = 'file';
      input.accept = '.txt,.json,text/plain,application/json';
      let answered = false;
      const answer = (text) => {
        if (answered) return;
        answered = true;
        Module._beefarm_import_text(ticket, text === null ? 0 : stringToNewUTF8(text));
      };
      input.addEventListener('change', () => {
        const f = input.files && input.files[0];
        if (!f) { answer(null); return; }
        f.text().then(answer, () => answer(null));
      });
      input.addEventListener('cancel', () => answer(null));
      input.click();
      return true;
    },
    setClipboard(text) {
      lastPaste = text;
      if (!navigator.clipboard || !navigator.clipboard.writeText) return false;
      navigator.clipboard.writeText(text).catch((e) => console.warn('beefarm: clipboard refused:', e));
      return true;
    },
    // What the page last saw pasted (Ctrl+V on the page) or copied by the game.
    getClipboard: () => lastPaste,
  };
})();
