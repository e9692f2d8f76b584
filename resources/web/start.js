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

// The page runs this module once the style sheet has come, as it does every deferred script:
// the window is not laid out, focused or painted without the controls' looks.
const module = await compiled;
// The window is made in a task of its own: this module's evaluation is a long one already.
await new Promise((resolve) => setTimeout(resolve, 0));
const program = {
    // The program's name, as its executable's on the desktop: messages take it as their caption.
    thisProgram : new URL('velkcalc.js', import.meta.url).pathname,
    // The module is compiled already: its instance is made at once, and main runs in this task.
    instantiateWasm(imports, instantiated) {
        instantiated(new WebAssembly.Instance(module, imports));
        return {};
    },
};
connect(program, operations);
createProgram(program);
