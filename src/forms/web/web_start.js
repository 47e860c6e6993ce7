// Runs first in the page's script, before the program is loaded: the page
// carries the program's WebAssembly and the window's face as base64 in
// blocks of their own, decoded here once each, natively where the browser
// can.

// The bytes of the page's base64 block with this id.
function pageBlockBytes(id) {
  var base64 = document.getElementById(id).textContent;
  if (Uint8Array.fromBase64) return Uint8Array.fromBase64(base64);
  var text = atob(base64);
  var bytes = new Uint8Array(text.length);
  for (var k = 0; k < text.length; ++k) bytes[k] = text.charCodeAt(k);
  return bytes;
}

Module['wasmBinary'] = pageBlockBytes('lepravo-program');
