// The save folder (/save, as browser_save_folder.h says): a folder of the module's file system kept in
// the page's IndexedDB. Before main it is mounted and loaded, so the game's store opens on the saved
// files; after each save it is copied back (flush), one copy at a time.
//
// IndexedDB only answers later, so a page that is closing can't wait for a copy. As it goes, a folder
// with a save not yet copied is also written at once into localStorage (keepForNextVisit), and the next
// visit takes that over what IndexedDB holds; a copy that reaches IndexedDB makes it unneeded.
//
// When the folder can't be loaded (a private window may refuse IndexedDB) the game runs on, and nothing
// is copied back: a fresh campaign must not overwrite progress that is still there but could not be read.
Module.saveFolder = (() => {
  const path = '/save';
  const leftKey = 'korvane.save-folder.left-behind';
  let unloaded = false;
  let running = false;
  let again = false;
  let uncopied = false; // a save since the last copy that reached IndexedDB

  const files = () =>
    FS.readdir(path)
      .map((name) => `${path}/${name}`)
      .filter((file) => FS.isFile(FS.stat(file).mode));
  // A file of the folder itself, as only keepForNextVisit names them.
  const ours = (file) => file.startsWith(`${path}/`) && !file.slice(path.length + 1).includes('/');

  function toText(bytes) {
    let text = '';
    for (let at = 0; at < bytes.length; at += 0x8000) text += String.fromCharCode(...bytes.subarray(at, at + 0x8000));
    return btoa(text);
  }

  function takeLeftBehind() {
    let left = null;
    try {
      left = JSON.parse(localStorage.getItem(leftKey) || 'null');
    } catch (error) {
      console.warn(`A save left by the last visit could not be read (${error}).`);
    }
    if (!left || typeof left !== 'object') return;
    // No destructuring here: the compiler's JavaScript minifier mangles it in a for-of.
    for (const file of Object.keys(left)) {
      const text = left[file];
      if (!ours(file) || typeof text !== 'string') continue;
      try {
        FS.writeFile(file, Uint8Array.from(atob(text), (c) => c.charCodeAt(0)));
      } catch (error) {
        console.warn(`A save left by the last visit could not be restored (${error}).`);
      }
    }
    uncopied = true;
  }

  function flush() {
    if (unloaded) return;
    uncopied = true;
    if (running) {
      again = true;
      return;
    }
    running = true;
    FS.syncfs(false, (error) => {
      running = false;
      if (error) {
        console.warn(`Saving progress to the browser's storage failed (${error}); the game runs on.`);
      } else if (!again) {
        uncopied = false;
        localStorage.removeItem(leftKey);
      }
      if (Module.onSaveFolderFlushed) Module.onSaveFolderFlushed(!error);
      if (again) {
        again = false;
        flush();
      }
    });
  }

  function keepForNextVisit() {
    if (unloaded || !uncopied) return;
    try {
      const left = {};
      for (const file of files()) left[file] = toText(FS.readFile(file));
      localStorage.setItem(leftKey, JSON.stringify(left));
    } catch (error) {
      console.warn(`The last save could not be kept for the next visit (${error}).`);
    }
  }

  Module.preRun = Module.preRun || [];
  Module.preRun.push(() => {
    FS.mkdir(path);
    FS.mount(IDBFS, {}, path);
    addRunDependency('save folder');
    FS.syncfs(true, (error) => {
      if (error) {
        unloaded = true;
        console.warn(`Saved progress could not be loaded from the browser's storage (${error}); this visit is not saved.`);
      } else {
        takeLeftBehind();
        if (uncopied) flush();
      }
      removeRunDependency('save folder');
    });
  });
  return { flush, keepForNextVisit };
})();
