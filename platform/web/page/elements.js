// What the page's modules share: making elements, the work due in the next frame, the scale a
// window is shown at, and which of the program's controls an element belongs to. Every text is
// set as text, never as markup.
import {IconName} from './boundary.js';

const faceFamily = '"VelkCalc Sans"';

let serial = 0;
export const newId = (stem) => `vc${++serial}-${stem}`;

// Where the program's windows and messages go: the page's main landmark.
export const pageRoot = () => document.querySelector('main') || document.body;

export function make(tag, className, parent) {
    const element = document.createElement(tag);
    if (className)
        element.className = className;
    if (parent)
        parent.appendChild(element);
    return element;
}

// Work for the next frame, as a desktop's window waits for its paint message: asked for
// several times while the window is made, it is done once, and in time for that frame.
const dueNextFrame = new Set();
function doDueWork() {
    const due = [...dueNextFrame];
    dueNextFrame.clear();
    for (const work of due)
        work();
}
export function nextFrame(work) {
    if (dueNextFrame.size === 0)
        requestAnimationFrame(doDueWork);
    dueNextFrame.add(work);
}
export const forgetNextFrame = (work) => dueNextFrame.delete(work);

// Work for when the page has nothing more pressing, or soon where it cannot tell.
export const whenIdle = (work) =>
    window.requestIdleCallback ? requestIdleCallback(work) : setTimeout(work, 0);

// The scale the top-level window around `element` is shown at.
const scales = new WeakMap();
export const setScale = (window, scale) => scales.set(window, scale);
export function scaleOf(element) {
    const window = element.closest('.vc-window');
    return (window && scales.get(window)) || 1;
}

const iconNames = Object.keys(IconName);
export const iconUrl = (icon) => `icons/${iconNames[icon]}.svg`;

// The icons come once the page is idle after the first frame that asks for one, the window's
// first as it is made: each icon is a document of its own for the browser to make, which the
// window does not need to be used. The image's size is set at once, so nothing moves as its
// icon comes; after that, icons come at once. An image is an HTML or an SVG one.
let iconsWaiting = null;
let iconsCome = false;
const setIcon = (image, icon) =>
    image.setAttribute(image instanceof SVGElement ? 'href' : 'src', iconUrl(icon));
function showWaitingIcons() {
    iconsCome = true;
    for (const [image, icon] of iconsWaiting)
        setIcon(image, icon);
    iconsWaiting = null;
}
export function showIcon(image, icon) {
    if (iconsCome) {
        setIcon(image, icon);
        return;
    }
    if (!iconsWaiting) {
        iconsWaiting = new Map();
        requestAnimationFrame(() => whenIdle(showWaitingIcons));
    }
    iconsWaiting.set(image, icon);
}

// The page's face in a size and weight. The face has one weight, which engines embolden each in
// their own way, or not at all: a bold text is drawn with a stroke around each glyph instead,
// the same in every engine and no wider than the program measured it.
const boldStroke = '0.04em';
export function setFontOf(element, pixelSize, weight) {
    element.style.font = `${weight} ${pixelSize}px ${faceFamily}`;
    element.style.setProperty('-webkit-text-stroke-width', weight >= 600 ? boldStroke : '0');
}

// The control an element and its frame answer for, by the program's token for it.
const tokens = new WeakMap();
export function markControl(element, frame, token, name) {
    tokens.set(element, token);
    tokens.set(frame, token);
    element.setAttribute('data-name', name);
}

// The token of the control that `element`, or its nearest ancestor that is one of a control's
// elements, belongs to; 0 for the rest of the page. The browser tests' driver asks it.
export function controlAt(element) {
    for (let at = element; at; at = at.parentElement)
        if (tokens.has(at))
            return tokens.get(at);
    return 0;
}

// The element a control is placed, shown and hidden by: a combo box's or tab control's box
// around its parts; any other control's own element.
const frames = new WeakMap();
export const setFrame = (element, frame) => frames.set(element, frame);
export const frameOf = (element) => frames.get(element) || element;
