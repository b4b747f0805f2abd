// Runs before main: mounts the save folder (/save, as browser_save_folder.h says) on IndexedDB and
// loads what the page kept there, so the game's store opens on the saved files. Without IndexedDB
// (a private window may refuse it) the folder starts empty and the game runs on.
Module.preRun = Module.preRun || [];
Module.preRun.push(() => {
  FS.mkdir('/save');
  FS.mount(IDBFS, {}, '/save');
  addRunDependency('save folder');
  FS.syncfs(true, (error) => {
    if (error) console.warn('Saved progress could not be loaded from the browser\'s storage (' + error + ').');
    removeRunDependency('save folder');
  });
});
