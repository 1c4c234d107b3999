// The session: the module while it runs, whether Beenden has ended it, and
// the one lifetime every listener is registered with, so that ending drops
// them all at once and leaves nothing running.

let module = null;
let ended = false;
const lifetime = new AbortController();

export const on = (target, type, fn, options) =>
  target.addEventListener(type, fn, Object.assign({ signal: lifetime.signal }, options));

// The module, or null before it has loaded and once the session has ended.
export const theModule = () => module;
export const hasEnded = () => ended;

export function startSession(loaded) {
  module = loaded;
}

// Every listener dropped and the module let go; nothing of the program runs after this.
export function endSession() {
  ended = true;
  lifetime.abort();
  module = null;
}
