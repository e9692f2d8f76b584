// The page's side of harness.py: loads the test program named in the address, carries its
// output and its driver's input commands to the harness, and tells the harness how it ended.
// The program gets the page's own operations, watched at the boundary for what the driver
// reads: the messages raised and how modal runs end.
import {connect, elementAt} from './page/boundary.js';
import {operations} from './page/operations.js';
import {controlAt} from './page/elements.js';
import {focusAfterMessages} from './page/messages.js';

const parameters = new URLSearchParams(location.search);
const programName = parameters.get('program');
let output = [];
let ended = false;

function takeOutput() {
    const lines = output;
    output = [];
    return lines;
}

async function post(path, message) {
    const response = await fetch(path, {
        method : 'POST',
        body : JSON.stringify(Object.assign({output : takeOutput()}, message)),
    });
    return response.json();
}

// Whatever the input set off in the page has run: its handlers, and the tasks they queued.
async function settle() {
    for (let i = 0; i < 2; ++i)
        await new Promise(resolve => setTimeout(resolve, 0));
}

function end(status) {
    if (ended)
        return;
    ended = true;
    post('/end', {status});
}

const shownMessage = () => document.querySelector('dialog.vc-message[open]');

const modalResults = new Map();

// What the page last handed the clipboard, for the driver to read back. The system's clipboard
// is left alone: a headless browser may refuse the write, and the page would then copy the old
// way, moving the focus while the test runs on.
let copiedText = '';

// Every click the page has seen, and where the last one landed: a tap becomes one only once the
// browser has seen the touch end.
let clicks = 0;
let lastClicked = null;
document.addEventListener('click', (event) => {
    ++clicks;
    lastClicked = event.target;
}, true);
navigator.clipboard.writeText = async text => {
    copiedText = text;
};

const program = {
    thisProgram : programName,
    arguments : parameters.getAll('arg'),
    preRun : [ () => {
        for (const variable of parameters.getAll('env')) {
            const split = variable.indexOf('=');
            program.ENV[variable.slice(0, split)] = variable.slice(split + 1);
        }
    } ],
    print : line => output.push(line),
    printErr : line => output.push(line),
    onAbort : what => {
        output.push('harness: the program aborted: ' + what);
        end(134);
    },
};

window.velkcalcHarness = {
    // Runs DevTools protocol commands, one after another, through the browser's input.
    // Answers the harness's reply: {results} or {error}.
    async act(commands) {
        const reply = await post('/act', {commands});
        await settle();
        return reply;
    },
    settle,
    end,
    shownMessage,
    focusAfterMessages,
    // The result a modal run of the dialog that reports as `events` ended with, once it has.
    modalResult : (events) => modalResults.get(events),
    forgetModalResult : (events) => modalResults.delete(events),
    copiedText : () => copiedText,
    clickCount : () => clicks,
    lastClickedWithin : (element) => !!lastClicked && element.contains(lastClicked),
    // The element the program holds as a number, and the control an element belongs to.
    element : elementAt,
    controlAt,
};
window.addEventListener('error', event => {
    output.push('harness: ' + (event.error && event.error.stack || event.message));
    end(1);
});
window.addEventListener('unhandledrejection', event => {
    output.push('harness: ' + event.reason);
    end(1);
});

connect(program, {
    ...operations,
    raiseMessage(text, caption, icon) {
        program.recordRaisedMessage(text, caption, icon);
        operations.raiseMessage(text, caption, icon);
    },
    endModal(events, result) {
        modalResults.set(events, result);
        operations.endModal(events, result);
    },
});
const {default : createProgram} = await import(`./${programName}.js`);
createProgram(program);
