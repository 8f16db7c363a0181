// The page's side of the web build, run before the game starts. The save folder lives on the browser's
// persistent storage (IndexedDB, through Emscripten's file system): it is loaded before main() runs, and
// written back after every commit of the store (Module.leashboundPersist, called from the game).
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  var folder = '/save';   // App::kBrowserSaveFolder
  FS.mkdir(folder);
  FS.mount(IDBFS, {}, folder);
  addRunDependency('leashbound-save');
  FS.syncfs(true, function (error) {
    if (error) err('[Web] The saved game could not be loaded (' + error + '); starting afresh');
    removeRunDependency('leashbound-save');
  });
});

// One write-back at a time; a request during one runs once it ends, so the last commit always lands.
Module.leashboundStorage = { writing: false, again: false, written: 0, failed: 0 };
Module.leashboundPersist = function () {
  var storage = Module.leashboundStorage;
  if (storage.writing) {
    storage.again = true;
    return;
  }
  storage.writing = true;
  FS.syncfs(false, function (error) {
    storage.writing = false;
    if (error) {
      storage.failed++;
      err('[Web] The saved game could not be written to the browser storage: ' + error);
    } else {
      storage.written++;
    }
    if (storage.again) {
      storage.again = false;
      Module.leashboundPersist();
    }
  });
};
