// Starts the program in the page: its WebAssembly compiled while the rest arrives, and the
// page's operations and events joined to it.
import createProgram from './velkcalc.js';
import {connect} from './page/boundary.js';
import {operations} from './page/operations.js';

const wasm = WebAssembly.compileStreaming(fetch('velkcalc.wasm', {credentials : 'same-origin'}));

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
createProgram(program);
