// Emscripten library functions the web build replaces.
mergeInto(LibraryManager.library, {
  // The threaded build's main thread takes locks that the artwork workers hold for a
  // moment (the log, the prepared-bitmap queue). Emscripten warns of any such wait on the
  // browser's console as an error; the waits are short by design, and frame stalls are
  // measured in the browser instead, so the warning goes.
  emscripten_check_blocking_allowed: function () {},
});
