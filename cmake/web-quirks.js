// Helpers that SDL2's web audio calls and Debian's emscripten does not provide.

// Browsers keep an AudioContext suspended until the user interacts with the page:
// resume it at the first key, click or touch (touchend and pointerup are the events that
// count as a gesture on phones), and stop listening once it runs.
function autoResumeAudioContext(ctx, elements) {
  if (!ctx || typeof document === 'undefined') return;
  var targets = elements || [document, document.getElementById('canvas')];
  var events = ['keydown', 'mousedown', 'touchstart', 'touchend', 'pointerup', 'click'];
  function resume() {
    if (ctx.state === 'running') {
      forEachListener(false);
      return;
    }
    var done = ctx.resume();
    if (done && done.then) {
      done.then(function () { if (ctx.state === 'running') forEachListener(false); });
    }
  }
  function forEachListener(add) {
    targets.forEach(function (target) {
      if (!target) return;
      events.forEach(function (event) {
        if (add) target.addEventListener(event, resume, true);
        else target.removeEventListener(event, resume, true);
      });
    });
  }
  forEachListener(true);
}
