// The program's WebAssembly, compiled as it arrives: the page runs this module as soon as it has
// come, while the style sheet, the face and the program's script are still on their way.
export const compiled =
    WebAssembly.compileStreaming(fetch('velkcalc.wasm', {credentials : 'same-origin'}));
