// The page side of the browser build: saves in IndexedDB, notices for the player.
mergeInto(LibraryManager.library, {
  // SDL 2.26's audio calls this and dynCall, which emscripten 3.1.6 no longer brings by itself. The audio starts on the page's
  // first key, click or touch (a browser rule).
  $autoResumeAudioContext: function (ctx, elements) {
    if (!elements) elements = [document, document.getElementById('canvas')];
    ['keydown', 'mousedown', 'touchstart'].forEach(function (type) {
      elements.forEach(function (element) {
        if (!element) return;
        element.addEventListener(type, function resume() {
          if (ctx.state === 'suspended' && !document.hidden) ctx.resume();
          element.removeEventListener(type, resume);
        });
      });
    });
  },
  // Mounts /data on IndexedDB, loads it, then calls the exported C function named `ready`.
  fd_mount_saves__deps: ['$FS', '$IDBFS', '$autoResumeAudioContext', '$dynCall'],
  fd_mount_saves: function (ready) {
    var name = UTF8ToString(ready);
    FS.mkdir('/data');
    FS.mount(IDBFS, {}, '/data');
    Module.fdSaveCopy = { busy: false, again: false };
    // Leaving the page: one last copy (IndexedDB finishes a transaction already started).
    addEventListener('pagehide', function () { _fd_copy_saves(); });
    FS.syncfs(true, function (err) {
      if (err) console.warn('familyday: saves could not be read from IndexedDB: ' + err);
      Module['_' + name]();
    });
  },
  // Copies /data to IndexedDB: one copy at a time; a request during one runs right after it.
  fd_copy_saves__deps: ['$FS'],
  fd_copy_saves: function () {
    var s = Module.fdSaveCopy;
    if (!s) return;
    if (s.busy) { s.again = true; return; }
    s.busy = true;
    FS.syncfs(false, function (err) {
      s.busy = false;
      if (err) console.warn('familyday: saves could not be written to IndexedDB: ' + err);
      else console.log('familyday: saves copied to IndexedDB');
      if (s.again) { s.again = false; _fd_copy_saves(); }
    });
  },
  fd_show_notice: function (text, fatal) {
    var t = UTF8ToString(text);
    console.warn('familyday: ' + t);
    if (Module.fdShowNotice) Module.fdShowNotice(t, fatal !== 0);
  },
  // An address the game opens (already checked to be http or https): a new tab, not this page.
  fd_open_url: function (url) { window.open(UTF8ToString(url), '_blank', 'noopener'); },
  fd_log_first_frame: function () {
    console.log('familyday: first frame at ' + performance.now().toFixed(0) + ' ms');
  },
  fd_page_width: function () { return window.innerWidth | 0; },
  fd_page_height: function () { return window.innerHeight | 0; },
  fd_css_per_pixel: function () { return 1 / (window.devicePixelRatio || 1); },
  fd_publish_game: function (game) { Module.fdGame = game; },
  // Opened as familyday.html?test: the browser tests may set saves up through fd_web_probe.
  fd_test_mode: function () { return /(^|[?&])test(&|=|$)/.test(location.search.slice(1)) ? 1 : 0; },
});
