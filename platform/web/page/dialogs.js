// Dialogs: made whole from their description, a container per dialog with the surface it
// paints on and its controls; its key filter and pointer input on its own surface; pages
// placed in their window, and modal runs.
import {Key, ControlKind, toDialogEvents} from './boundary.js';
import {make, newId, nextFrame, forgetNextFrame, whenIdle, scaleOf, markControl, frameOf,
        setFontOf, pageRoot} from './elements.js';
import {createButton, createEdit, createStatic, createStaticIcon, place} from './controls.js';
import {createComboBox, comboOf} from './combobox.js';
import {createTabControl, adoptPage} from './tabcontrol.js';
import {addSurface, surfaceOf} from './painting.js';
import {walkTabStops} from './tabwalk.js';
import {dialogs, madeDialogs} from './dialogstate.js';

// Of each dialog's surface: what a press on it does, and the pointer that pressed last.
const presses = new WeakMap();
const pointers = new WeakMap();

function keyOf(event) {
    if (event.key === 'Enter')
        return Key.enter;
    if (event.key === 'Escape')
        return Key.escape;
    return Key.other;
}

function pointerPosition(surface, event) {
    const scale = scaleOf(surface);
    const rect = surface.getBoundingClientRect();
    return [
        Math.floor((event.clientX - rect.left) / scale),
        Math.floor((event.clientY - rect.top) / scale), Math.floor(event.clientX / scale),
        Math.floor(event.clientY / scale)
    ];
}

// The elements of one control of the dialog's description; answers [element, frame].
function makeControl(container, events, control) {
    let element;
    switch (control.kind) {
    case ControlKind.pushButton:
        element = createButton(container, control.text,
                               () => toDialogEvents.command(events, {id : control.id}));
        break;
    case ControlKind.comboBox:
        element = createComboBox(container,
                                 () => toDialogEvents.textChanged(events, {id : control.id}));
        break;
    case ControlKind.edit:
        element = createEdit(container, control.readOnly, control.border);
        break;
    case ControlKind.static:
        element = createStatic(container, control.text, control.clip, control.live);
        break;
    case ControlKind.staticIcon:
        element = createStaticIcon(container, control.icon, control.width, control.height);
        break;
    case ControlKind.tabControl:
        element = createTabControl(
            container, () => toDialogEvents.tabChanging(events, {id : control.id}),
            () => toDialogEvents.tabChanged(events, {id : control.id}));
        break;
    default:
        throw new Error(`no control kind ${control.kind}`);
    }
    const frame = frameOf(element);
    markControl(element, frame, control.token, control.name);
    place(element, control.left, control.top, control.width, control.height);
    const takesFocus = control.kind === ControlKind.pushButton ||
                       control.kind === ControlKind.comboBox ||
                       control.kind === ControlKind.edit;
    if (takesFocus)
        element.tabIndex = control.tabStop ? 0 : -1;
    // A tab list is where its pages are reached from: a tab stop whatever its template says.
    if (control.tabStop || control.kind === ControlKind.tabControl)
        dialogs.get(container).tabStops.push(element);
    if (control.disabled) {
        element.disabled = true;
        if (comboOf(element))
            comboOf(element).setEnabled(false);
    }
    if (control.hidden)
        frame.hidden = true;
    return [ element, frame ];
}

// A caption names the control it stands for.
function nameBy(caption, element) {
    if (!caption.id)
        caption.id = newId('label');
    element.setAttribute('aria-labelledby', caption.id);
    const combo = comboOf(element);
    if (combo)
        combo.button.setAttribute('aria-labelledby', caption.id);
}

// Makes the dialog its description gives, in `parent` (a tab list: the dialog is its next
// page) or as a top-level window; answers [window, element, frame, element, frame, ...].
export function makeDialog(parent, json) {
    const description = JSON.parse(json);
    const topLevel = description.topLevel;
    const events = description.events;
    const container = make('div', topLevel ? 'vc-dialog vc-window vc-unshown' : 'vc-dialog');
    container.id = newId('dialog');
    container.tabIndex = -1;
    container.style.width = `${description.width}px`;
    container.style.height = `${description.height}px`;
    setFontOf(container, description.fontSize, description.fontWeight);
    const dialog = {tabStops : [], width : description.width, height : description.height,
                    forget : []};
    dialogs.set(container, dialog);
    madeDialogs.set(container, events);
    if (!topLevel)
        container.hidden = true;
    markControl(container, container, description.token, 'dialog');
    const surface = addSurface(container, 'vc-surface');
    listen(container, surface, events, topLevel);

    const made = [ container ];
    const elements = description.controls.map((control) => {
        const [element, frame] = makeControl(container, events, control);
        made.push(element, frame);
        return element;
    });
    description.controls.forEach((control, index) => {
        if (control.namedBy >= 0)
            nameBy(elements[control.namedBy], elements[index]);
    });

    // Into the page once whole: one insertion, not one per element.
    if (parent) {
        frameOf(parent).appendChild(container);
        adoptPage(parent, container);
    } else {
        pageRoot().appendChild(container);
    }
    return made;
}

function listen(container, surface, events, topLevel) {
    // A press on the dialog's own surface or on a static text leaves the focus where it is,
    // as on the desktop: only the controls that take the focus take it.
    container.addEventListener('mousedown', (event) => {
        if (!event.target.closest('input, button, [role="tab"], [role="listbox"]'))
            event.preventDefault();
    });

    container.addEventListener('keydown', (event) => {
        // Alt+F4 asks the window to close, as the desktop's window manager does; the key
        // filters never see it.
        if (topLevel && event.key === 'F4' && event.altKey) {
            event.preventDefault();
            event.stopPropagation();
            toDialogEvents.closeRequest(events);
            return;
        }
        if (event.isComposing || event.target.closest('.vc-dialog') !== container)
            return;
        const combo = comboOf(event.target);
        if (combo && combo.ownsKey(event))
            return;
        if (toDialogEvents.keyDown(events, {key : keyOf(event)})) {
            event.preventDefault();
            event.stopPropagation();
            return;
        }
        if (event.key === 'Tab' && !event.altKey && !event.ctrlKey && !event.metaKey &&
            walkTabStops(container, event.shiftKey))
            event.preventDefault();
    }, true);

    const position = (event) => {
        const [x, y, screenX, screenY] = pointerPosition(surface, event);
        return {x, y, screenX, screenY};
    };
    presses.set(surface, (event) => {
        pointers.set(surface, event.pointerId);
        toDialogEvents.pointerDown(events, position(event));
    });
    surface.addEventListener('pointerdown', (event) => {
        if (event.button !== 0)
            return;
        event.preventDefault();
        // A touch may reach a surface near the one under the finger: the press is the
        // surface's that lies under the point.
        const under = document.elementFromPoint(event.clientX, event.clientY);
        presses.get(presses.has(under) ? under : surface)(event);
    });
    surface.addEventListener('pointermove', (event) => {
        toDialogEvents.pointerMove(
            events, {...position(event), buttonHeld : (event.buttons & 1) !== 0});
    });
    const release = (event) => {
        if (event.button !== 0 && event.type === 'pointerup')
            return;
        toDialogEvents.pointerUp(events, position(event));
    };
    surface.addEventListener('pointerup', release);
    surface.addEventListener('pointercancel', release);

    const dialog = dialogs.get(container);
    // One hidden by the next frame is painted when it is shown again; the page hides with the
    // hidden attribute alone, which is read without working out any style.
    dialog.paintDue = () => {
        if (!container.closest('[hidden]'))
            toDialogEvents.repaint(events);
    };
    const repaint = () => paintSoon(container);
    window.addEventListener('resize', repaint);
    dialog.forget.push(() => window.removeEventListener('resize', repaint));
}

// Dialogs to make once the window has had its first frame, in the order asked, one in each of
// the page's idle times.
const madeLater = [];
let makingLater = false;
function makeNextLater() {
    const events = madeLater.shift();
    if (events !== undefined)
        toDialogEvents.make(events);
    makingLater = madeLater.length > 0;
    if (makingLater)
        whenIdle(makeNextLater);
}
export function makeLater(events) {
    madeLater.push(events);
    if (!makingLater) {
        makingLater = true;
        nextFrame(() => whenIdle(makeNextLater));
    }
}
export function forgetMakeLater(events) {
    const at = madeLater.indexOf(events);
    if (at >= 0)
        madeLater.splice(at, 1);
}

export function paintSoon(container) { nextFrame(dialogs.get(container).paintDue); }

export function destroyDialog(container) {
    const dialog = dialogs.get(container);
    madeDialogs.delete(container);
    forgetNextFrame(dialog.paintDue);
    dialog.forget.forEach((forget) => forget());
    container.remove();
}

export function capturePointer(container) {
    const surface = surfaceOf(container);
    if (pointers.has(surface)) {
        try {
            surface.setPointerCapture(pointers.get(surface));
        } catch (lost) {
            // The pointer is gone already: its release has come and gone.
        }
    }
}

export function releasePointer(container) {
    const surface = surfaceOf(container);
    const pointer = pointers.get(surface);
    if (pointer !== undefined && surface.hasPointerCapture(pointer))
        surface.releasePointerCapture(pointer);
}

// A page shown at its place in the window.
export function placeDialog(container, left, top, width, height) {
    const dialog = dialogs.get(container);
    dialog.width = width;
    dialog.height = height;
    place(container, left, top, width, height);
    container.hidden = false;
    paintSoon(container);
}

export function blackOnWhite(container) { container.classList.add('vc-black-on-white'); }

const modalRuns = new Map();

export function modalEnd(events) {
    return new Promise((resolve) => modalRuns.set(events, resolve));
}

export function endModal(events, result) {
    const resolve = modalRuns.get(events);
    if (!resolve)
        return;
    modalRuns.delete(events);
    resolve(result);
}

