// Starts the program in the page: the page's operations and events joined to it, and its
// WebAssembly, compiled meanwhile (compile.js). The build joins this module, those it imports
// but compile.js and the program's script into one file (bundle.py), which the page runs once
// it is parsed.
import {connect} from './page/boundary.js';
import {operations} from './page/operations.js';
import {startSite} from './site.js';
import createProgram from './velkcalc.js';
import {compiled} from './compile.js';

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

const [module] = await Promise.all([ compiled, styleSheetLoaded() ]);
// The window is made in a task of its own: this module's evaluation is a long one already.
await new Promise((resolve) => setTimeout(resolve, 0));
const program = {
    page : operations,
    thisProgram : new URL('velkcalc.js', import.meta.url).pathname,
    // The module is compiled already: its instance is made at once, and main runs in this task.
    instantiateWasm(imports, instantiated) {
        instantiated(new WebAssembly.Instance(module, imports));
        return {};
    },
};
connect(program);
createProgram(program);
