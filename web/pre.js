// Bee Farm's side of the page inside the game's script: the data folder in the browser's
// storage, and what the game asks of the page (web/index.html sets Module.beefarmPage).
(function () {
  const page = Module.beefarmPage || {};
  const say = (kind, text) => { if (page.notice) page.notice(kind, text); };

  // The data folder lives in IndexedDB. It is read back before main runs; every replace in it
  // asks for a copy back (coalesced: one copy at a time, one more if asked meanwhile).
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

  Module.preRun = Module.preRun || [];
  Module.preRun.push(() => {
    FS.mkdir('/data');
    try {
      FS.mount(IDBFS, {}, '/data');
    } catch (e) {
      console.warn('beefarm: no persistent storage:', e);
      storage.failing = true;
      return;
    }
    addRunDependency('beefarm-data');
    FS.syncfs(true, (err) => {
      if (err) {
        console.warn('beefarm: storage cannot be read:', err);
        storage.failing = true;
        say('storage', 'Progress cannot be kept in this browser right now (storage refused or full). The game keeps trying.');
      }
      removeRunDependency('beefarm-data');
    });
  });

  let lastPaste = null;
  document.addEventListener('paste', (e) => {
    const t = e.clipboardData && e.clipboardData.getData('text');
    if (t) lastPaste = t;
  });

  Module.beefarmHost = {
    flush,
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
