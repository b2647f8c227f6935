// The page's side of the game's runtime, carried inside tantrum.js and tantrum-mt.js: the
// flags from the address, the saved state read from the browser's storage before the game
// starts, and the time every frame takes.

(function () {
  if (typeof window === 'undefined' || Module['ENVIRONMENT_IS_PTHREAD']) return;

  // ?log-time, ?log-bodies and ?seed=N do what the desktop's flags do; the game checks
  // them as it checks its command line. Nothing else of the address reaches it.
  var query = new URLSearchParams(window.location.search);
  var args = [];
  if (query.has('log-time')) args.push('--log-time');
  if (query.has('log-bodies')) args.push('--log-bodies');
  if (query.has('seed')) args.push('--seed', query.get('seed'));
  Module['arguments'] = args;

  // The private directory lives in IndexedDB: mounted and filled from it before main()
  // runs, so the game's first read sees the stored file.
  var SAVE_DIR = '/save';
  if (!Module['preRun']) Module['preRun'] = [];
  else if (typeof Module['preRun'] === 'function') Module['preRun'] = [Module['preRun']];
  var LOAD_TIMEOUT_MS = 10000;
  Module['preRun'].push(function () {
    FS.mkdir(SAVE_DIR);
    FS.mount(IDBFS, {}, SAVE_DIR);
    addRunDependency('tantrum-save');
    var done = false;
    function loaded(why) {
      if (done) return;
      done = true;
      clearTimeout(timer);
      if (why) {
        console.error('The saved game could not be read from the browser\'s storage (' + why +
                      '), so this visit starts afresh.');
      }
      removeRunDependency('tantrum-save');
    }
    // A storage that never answers must not keep the game from starting.
    var timer = setTimeout(function () { loaded('the browser did not answer'); }, LOAD_TIMEOUT_MS);
    FS.syncfs(true, function (err) { loaded(err ? (err.message || err.name || String(err)) : ''); });
  });

  // The time of each turn of the main loop, for the page's report (tantrumFrameStats()):
  // the worst, how many took over 100 ms, and when the ones over SLOW_MS came.
  var SLOW_MS = 50;
  function freshStats() { return { frames: 0, worstMs: 0, over100: 0, totalMs: 0, slow: [] }; }
  var stats = freshStats();
  var started = 0;
  Module['preMainLoop'] = function () { started = performance.now(); };
  Module['postMainLoop'] = function () {
    var ms = performance.now() - started;
    stats.frames++;
    stats.totalMs += ms;
    if (ms > stats.worstMs) stats.worstMs = ms;
    if (ms > 100) stats.over100++;
    if (ms > SLOW_MS && stats.slow.length < 50) stats.slow.push([Math.round(started), Math.round(ms)]);
  };
  window.tantrumFrameStats = function (reset) {
    var now = { frames: stats.frames, worstMs: stats.worstMs, over100: stats.over100,
                meanMs: stats.frames ? stats.totalMs / stats.frames : 0, slow: stats.slow };
    if (reset) stats = freshStats();
    return now;
  };
})();
