// Starts the program in the page: its WebAssembly compiled as it arrives, then the page's
// operations and events joined to it. The build joins this module, those it imports and the
// program's script into one file (bundle.py), which the page runs once it is parsed.
import {connect} from './page/boundary.js';
import {operations} from './page/operations.js';
import {startSite} from './site.js';
import createProgram from './velkcalc.js';

const wasm = WebAssembly.compileStreaming(fetch('velkcalc.wasm', {credentials : 'same-origin'}));
startSite();

// The window is made once the style sheet has come: made before, it would be laid out, focused
// and painted for a page without the controls' looks.
function styleSheetLoaded() {
    const link = document.querySelector('link[rel="stylesheet"]');
    if (!link || link.sheet)
        return Promise.resolve();
    return new Promise((resolve) => {
        link.addEventListener('load', resolve, {once : true});
        link.addEventListener('error', resolve, {once : true});
    });
}

const program = {
    page : operations,
    thisProgram : new URL('velkcalc.js', import.meta.url).pathname,
    instantiateWasm(imports, instantiated) {
        wasm.then((module) => WebAssembly.instantiate(module, imports))
            .then((instance) => instantiated(instance));
        return {};
    },
};
connect(program);
await styleSheetLoaded();
// The window is made in a task of its own: this module's evaluation is a long one already.
await new Promise((resolve) => setTimeout(resolve, 0));
createProgram(program);
