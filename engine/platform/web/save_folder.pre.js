// Runs before main: mounts the save folder (/save, as browser_save_folder.h says) on IndexedDB and
// loads what the page kept there, so the game's store opens on the saved files. When that fails (a
// private window may refuse IndexedDB) the folder starts empty and the game runs on, and nothing is
// copied back: a fresh campaign must not overwrite progress that is still there but could not be read.
Module.preRun = Module.preRun || [];
Module.preRun.push(() => {
  FS.mkdir('/save');
  FS.mount(IDBFS, {}, '/save');
  addRunDependency('save folder');
  FS.syncfs(true, (error) => {
    if (error) {
      Module.saveFolderUnloaded = true;
      console.warn(`Saved progress could not be loaded from the browser's storage (${error}); this visit is not saved.`);
    }
    removeRunDependency('save folder');
  });
});
