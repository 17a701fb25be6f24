// Runs inside glimdra.js before the game: the player's files kept in the
// browser's storage (IndexedDB, mounted at /kept and read before the game
// starts), and the page's answers to the game's calls of
// src/platform/browser.cpp. What the page shows is the shell's (glimdra.html).

Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  addRunDependency('kept-files');
  glimdraOnePage(function () {
    FS.mkdir('/kept');
    FS.mount(IDBFS, {}, '/kept');
    FS.syncfs(true, function (error) {
      if (error)
        glimdra.problem("the browser's storage cannot be read (" + glimdraDescribe(error) +
                        '); the game starts with its own settings');
      removeRunDependency('kept-files');
    });
  });
});

// One page of the game at a time in a browser: each page reads the kept
// files once and writes its own copy back, so a second page would undo the
// first one's saves (a table entry lost). A second page waits, and says so,
// until the first is closed, and only then reads the files; a reload waits
// only for the page it replaces to go.
function glimdraOnePage(start) {
  if (!navigator.locks) return start();
  var granted = false;
  var telling = setTimeout(function () {
    if (!granted) glimdra.waitingForOtherPage();
  }, 500);
  navigator.locks.request('glimdra-kept-files', function () {
    granted = true;
    clearTimeout(telling);
    start();
    // Held as long as the page lives.
    return new Promise(function () {});
  });
}

// The reasons a file system error of Emscripten's (numbered as in WASI)
// most likely has here.
var glimdraReasons = {
  2: 'Permission denied', 20: 'File exists', 29: 'I/O error', 44: 'No such file or directory',
  51: 'No space left on device', 63: 'Operation not permitted', 69: 'Read-only file system'
};

function glimdraDescribe(error) {
  if (error && error.errno !== undefined) return glimdraReasons[error.errno] || 'error ' + error.errno;
  if (error && error.message) return error.message;
  return String(error);
}

// One flush to IndexedDB at a time; writes that come meanwhile go together
// in the next one. Each write counts once it has reached the storage. A
// flush starts only once the game's call has returned, so the save's lock
// and temporary files are gone by then; the storage reads the files
// later, between the game's steps, and a file that vanished meanwhile (the
// next save's lock) makes the flush start again.
var glimdraKeeping = {busy: false, waiting: []};
var glimdraFlushTries = 3;

function glimdraFlush(writes, tries) {
  glimdraKeeping.busy = true;
  FS.syncfs(false, function (error) {
    if (error && error.errno === 44 && tries > 1) return glimdraFlush(writes, tries - 1);
    glimdraKeeping.busy = false;
    writes.forEach(function (write) {
      if (error) {
        glimdra.problem("cannot keep '" + write.path + "' in the browser's storage: " + glimdraDescribe(error));
      } else {
        glimdra.saves += 1;
      }
      if (write.done) write.done(error ? glimdraDescribe(error) : null);
    });
    glimdraFlushWaiting();
  });
}

function glimdraFlushWaiting() {
  if (glimdraKeeping.busy || !glimdraKeeping.waiting.length) return;
  var writes = glimdraKeeping.waiting;
  glimdraKeeping.waiting = [];
  glimdraFlush(writes, glimdraFlushTries);
}

function glimdraKeep(path, done) {
  glimdraKeeping.waiting.push({path: path, done: done});
  setTimeout(glimdraFlushWaiting, 0);
}

Module.glimdraPage = {
  tickStarting: function () {
    var times = glimdra.tickTimes;
    if (!times) return;
    times.push(performance.now());
    if (times.length > 5000) times.shift();
  },
  keep: function (path) { glimdraKeep(path); },
  problem: function (line) { glimdra.problem(line); },
  showing: function () { glimdra.showing(); },
  ended: function (runPath) {
    var run = null;
    if (runPath) {
      try {
        run = FS.readFile(runPath);
      } catch (error) {
        glimdra.problem('the recorded run cannot be offered: ' + glimdraDescribe(error));
      }
    }
    glimdra.ended(run);
  },
  // Keeps a file the player opened as /kept/packs/NAME (NAME a plain file
  // name); `done` gets null once it is kept, or the reason it is not (told
  // on the page already).
  open: function (name, bytes, done) {
    var path = '/kept/packs/' + name;
    try {
      if (!FS.analyzePath('/kept/packs').exists) FS.mkdir('/kept/packs');
      FS.writeFile(path, bytes);
    } catch (error) {
      var reason = "cannot keep '" + name + "': " + glimdraDescribe(error);
      glimdra.problem(reason);
      done(reason);
      return;
    }
    glimdraKeep(path, done);
  }
};
