// @ts-check
// The module's WebAssembly lies in its script as base64 (one file, nothing
// loaded). Emscripten's loader reads it back by fetching it as a data: URL,
// which takes the browser a round through its network code; where the engine
// decodes base64 itself (Uint8Array.fromBase64) the bytes are there at once.
// Elsewhere, or should the fast way throw, the loader goes its own way.

const LOADER = 'function getBinaryPromise(){';
const FAST =
  'if(typeof Uint8Array.fromBase64=="function"&&isDataURI(wasmBinaryFile)){' +
  'try{return Promise.resolve(Uint8Array.fromBase64(wasmBinaryFile.slice(dataURIPrefix.length)))}catch(_){}}';

/**
 * The module's script with the fast way in front of its loader's.
 * @param {string} core the script Emscripten wrote
 * @param {(message: string) => never} fail
 */
export function decodeWasmFast(core, fail) {
  const at = core.indexOf(LOADER);
  if (at < 0 || core.indexOf(LOADER, at + 1) >= 0 || !core.includes('function isDataURI(') || !core.includes('var dataURIPrefix='))
    fail("the module's loader is not Emscripten's as web/wasm-decode.mjs knows it; update it");
  return core.slice(0, at + LOADER.length) + FAST + core.slice(at + LOADER.length);
}
