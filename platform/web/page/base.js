// The page's controls for the web binding, built from the DOM's own elements: what the other
// scripts of this folder share. The C++ side drives the controls through Module.velkcalcUi and
// hears of their events through the exported velkcalc_*_event functions. Every text is set as
// text, never as markup. Each script takes what it uses from velkcalcPage one name at a time:
// Emscripten 3.1.6's optimiser drops declarations that destructure.
Module['thisProgram'] = new URL(document.currentScript.src).pathname;

const velkcalcPage = {};
Module['velkcalcUi'] = velkcalcPage;

(() => {
    const faceFamily = '"VelkCalc Sans"';
    const dialogEvent = {
        keyDown : 0,
        pointerDown : 1,
        pointerMove : 2,
        pointerUp : 3,
        command : 4,
        tabChanging : 5,
        tabChanged : 6,
        repaint : 7,
        closeRequest : 8,
    };
    const buttonEvent = {paint : 0, enter : 1, leave : 2, focusLost : 3};
    const key = {enter : 0, escape : 1, other : 2};
    let serial = 0;

    const toDialog = (host, code, a = 0, b = 0, c = 0, d = 0, e = 0) =>
        Module['_velkcalc_dialog_event'](host, code, a, b, c, d, e);
    const toButton = (hook, code, a = 0) => Module['_velkcalc_button_event'](hook, code, a);

    const make = (tag, className, parent) => {
        const element = document.createElement(tag);
        if (className)
            element.className = className;
        if (parent)
            parent.appendChild(element);
        return element;
    };
    const newId = (stem) => `vc${++serial}-${stem}`;

    // Work for the next frame, as a desktop's window waits for its paint message: asked for
    // several times while the window is made, it is done once, and in time for that frame.
    const dueNextFrame = new Set();
    function doDueWork() {
        const due = [...dueNextFrame];
        dueNextFrame.clear();
        for (const work of due)
            work();
    }
    function nextFrame(work) {
        if (dueNextFrame.size === 0)
            requestAnimationFrame(doDueWork);
        dueNextFrame.add(work);
    }
    const forgetNextFrame = (work) => dueNextFrame.delete(work);

    // The scale the top-level window around `element` is shown at.
    const scaleOf = (element) => {
        const window = element.closest('.vc-window');
        return window ? window.vcScale || 1 : 1;
    };

    const iconUrl = (name) => `icons/${name}.svg`;
    const fontCss = (pixelSize, weight) => `${weight} ${pixelSize}px ${faceFamily}`;

    function programEnded() {
        const offer = document.getElementById('restart');
        if (offer)
            offer.hidden = false;
    }

    // The control's element and its frame answer for the control; the element carries the
    // template's name for the control.
    function markControl(element, frame, control, name) {
        element.vcControl = control;
        frame.vcControl = control;
        element.setAttribute('data-name', name);
    }

    function controlOf(element) {
        for (let at = element; at; at = at.parentElement)
            if (at.vcControl !== undefined)
                return at.vcControl;
        return 0;
    }

    Object.assign(velkcalcPage, {
        faceFamily,
        dialogEvent,
        buttonEvent,
        key,
        toDialog,
        toButton,
        make,
        newId,
        nextFrame,
        forgetNextFrame,
        scaleOf,
        iconUrl,
        fontCss,
        programEnded,
        markControl,
        controlOf
    });
})();
