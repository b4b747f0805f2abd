#pragma once
// The save folder in the browser: a folder of the module's file system kept in the page's IndexedDB.
// save_folder.pre.js, run before main, mounts it and loads what the page kept, so the store opens on
// the saved files as on the desktop; after each save the folder is copied back.
namespace engine {

// The folder's path; save_folder.pre.js mounts the same.
inline constexpr const char* BrowserSaveFolder = "/save";

// Starts copying the folder to IndexedDB and returns; a copy asked for while one runs follows it. A
// copy that fails says so in the console and the game runs on. Nothing is copied when the folder could
// not be loaded, so what IndexedDB still holds is not overwritten.
void FlushBrowserSaveFolder();

// For a page that is closing, which can't wait for IndexedDB: keeps the folder at once in the page's
// localStorage, where the next visit finds it if the last copy did not reach IndexedDB.
void KeepBrowserSaveFolderForTheNextVisit();

}  // namespace engine
