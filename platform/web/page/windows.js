// Top-level windows in the page: fitted to the viewport, shown centred, resized as the layout
// changes and kept within reach as they are dragged; once the last is gone, the offer to start
// the program again.
import {toDialogEvents} from './boundary.js';
import {scaleOf, setScale, frameOf, nextFrame} from './elements.js';
import {comboOf} from './combobox.js';
import {windowShown} from './messages.js';
import {dialogs, madeDialogs} from './dialogstate.js';
import {paintSoon} from './dialogs.js';

// The layout viewport's size. As the window is first made the page holds nothing wider than
// the viewport, and the window's size is read without laying the page out; once the window is
// shown, a phone's browser may widen the viewport to what it shows, so the root element's
// client size, which stays the layout viewport's, is read, at the cost of a layout.
let windowShownOnce = false;
const viewport = () => windowShownOnce
                           ? [ document.documentElement.clientWidth,
                               document.documentElement.clientHeight ]
                           : [ window.innerWidth, window.innerHeight ];
const margin = 8;

// A window in the desktop layout is shown whole within a margin, made smaller where it would not
// fit. One in the compact layout is as large as the viewport shows whole, its text no smaller
// than `leastText`; where even that is too tall, the page scrolls, by at most one more screen.
const leastText = 12;
function compactScale(container, areaWidth, areaHeight) {
    const dialog = dialogs.get(container);
    const least = leastText / (parseFloat(container.style.fontSize) || leastText);
    const whole = Math.min(areaWidth / dialog.width, areaHeight / dialog.height);
    if (whole >= least)
        return whole;
    return Math.max(least, Math.min(1, areaWidth / dialog.width, 2 * areaHeight / dialog.height));
}

// A finger's least target, in CSS pixels of the viewport.
const leastTarget = 44;
const fingers = window.matchMedia('(pointer: coarse)');
export const touchScreen = () => fingers.matches;

function fitWindow(container) {
    const dialog = dialogs.get(container);
    const [areaWidth, areaHeight] = fitArea();
    const compact = container.classList.contains('vc-compact');
    const scale = compact ? compactScale(container, areaWidth, areaHeight)
                          : Math.min(1, Math.max(areaWidth - 2 * margin, 1) / dialog.width,
                                     Math.max(areaHeight - 2 * margin, 1) / dialog.height);
    setScale(container, scale);
    container.style.transform = scale === 1 ? '' : `scale(${scale})`;
    // On a touch screen the style sheet grows every target to a fingertip at this scale.
    const touch = compact && touchScreen();
    container.classList.toggle('vc-touch', touch);
    container.style.setProperty('--vc-least-target',
                                touch ? `${Math.max(leastTarget, Math.ceil(leastTarget / scale))}px` : '');
    return scale;
}

// The on-screen keyboard takes the viewport's height alone, while a field has the focus: the
// windows keep the size they had, and the field comes into view.
let fittedTo = null;
const typing = () => {
    const field = document.activeElement;
    return !!field && field.tagName === 'INPUT' && !field.readOnly && !!field.closest('.vc-window');
};
function fitArea() {
    const [width, height] = viewport();
    const keyboardUp = fittedTo && width === fittedTo[0] && height < fittedTo[1] && typing();
    if (!keyboardUp)
        fittedTo = [ width, height ];
    return fittedTo;
}

export const viewportWidth = () => viewport()[0];

export function setCompact(container, compact) {
    container.classList.toggle('vc-compact', compact);
}

export function resizeWindow(container, width, height) {
    const dialog = dialogs.get(container);
    dialog.width = width;
    dialog.height = height;
    container.style.width = `${width}px`;
    container.style.height = `${height}px`;
    refit(container);
}

// The window scaled to the viewport as it is now, kept within it, and painted at that scale; a
// compact one in the middle of the width.
function refit(container) {
    const scale = fitWindow(container);
    if (container.classList.contains('vc-compact')) {
        const width = dialogs.get(container).width * scale;
        container.style.left = `${Math.round((fitArea()[0] - width) / 2)}px`;
    }
    keepInView(container, true);
    paintSoon(container);
}

// As the keyboard comes up, the field typed into stays in view, and with it the box of its page
// that takes the result (its first item chosen) where both fit in what the viewport shows.
function keepFieldInView() {
    if (!typing())
        return;
    const field = frameOf(document.activeElement);
    const page = field.closest('.vc-dialog');
    const result = [...page.querySelectorAll('[role=combobox]')].find(
        (box) => comboOf(box).selection === 0);
    const shown = window.visualViewport;
    const top = shown ? shown.offsetTop : 0;
    const bottom = top + (shown ? shown.height : window.innerHeight);
    const both = (result ? [ field, frameOf(result) ] : [ field ])
                     .map((element) => [element, element.getBoundingClientRect()])
                     .sort(([, one], [, other]) => one.top - other.top);
    const [upper, upperRect] = both[0];
    const [lower, lowerRect] = both[both.length - 1];
    if (lowerRect.bottom - upperRect.top > bottom - top)
        field.scrollIntoView({block : 'nearest'});
    else if (upperRect.top < top)
        upper.scrollIntoView({block : 'start'});
    else if (lowerRect.bottom > bottom)
        lower.scrollIntoView({block : 'end'});
}
// Only a viewport that lost height alone is a keyboard coming up: after a turn of the screen the
// user aims at what the page shows, and the page must not scroll under the finger.
const shownSize = () => window.visualViewport
                            ? [ window.visualViewport.width, window.visualViewport.height ]
                            : viewport();
let lastShown = shownSize();
function keyboardMoved() {
    const now = shownSize();
    const keyboard = now[0] === lastShown[0] && now[1] < lastShown[1];
    lastShown = now;
    if (keyboard)
        nextFrame(keepFieldInView);
}
window.addEventListener('resize', keyboardMoved);
if (window.visualViewport)
    window.visualViewport.addEventListener('resize', keyboardMoved);

// Each dialog hears of a new viewport, or of a mouse or finger pointing instead, a window before
// its pages, which may change layout.
function viewportChanged() {
    const [width, height] = viewport();
    for (const events of [...madeDialogs.values()])
        toDialogEvents.viewportResized(events, {width, height});
}
window.addEventListener('resize', viewportChanged);
fingers.addEventListener('change', () => {
    viewportChanged();
    for (const container of madeDialogs.keys())
        if (dialogs.get(container).fits)
            dialogs.get(container).fits();
});

export function showCentred(container) {
    const dialog = dialogs.get(container);
    const scale = fitWindow(container);
    const [areaWidth, areaHeight] = fitArea();
    const left = Math.round((areaWidth - dialog.width * scale) / 2);
    const top = Math.max(0, Math.round((areaHeight - dialog.height * scale) / 2));
    container.style.left = `${left}px`;
    container.style.top = `${top}px`;
    container.classList.remove('vc-unshown');
    container.hidden = false;
    windowShownOnce = true;
    windowShown(container);
    if (!dialog.fits) {
        dialog.fits = () => refit(container);
        window.addEventListener('resize', dialog.fits);
        dialog.forget.push(() => window.removeEventListener('resize', dialog.fits));
    }
    paintSoon(container);
}

// However it is dragged, a window keeps its top edge, close button and all, and a grip of its
// body in the viewport, to be dragged back by; nor does it make the page scroll sideways. As
// the viewport changes it keeps all of itself in view where it fits.
const grip = 48;

function keepInView(container, whole) {
    const dialog = dialogs.get(container);
    const scale = scaleOf(container);
    const [areaWidth, areaHeight] = viewport();
    const shown = whole ? dialog.height * scale : Math.min(dialog.height * scale, grip);
    const maxLeft = Math.max(0, areaWidth - dialog.width * scale);
    const maxTop = Math.max(0, areaHeight - shown);
    const left = Math.min(Math.max(parseFloat(container.style.left) || 0, 0), maxLeft);
    const top = Math.min(Math.max(parseFloat(container.style.top) || 0, 0), maxTop);
    container.style.left = `${left}px`;
    container.style.top = `${top}px`;
}

export function moveWindow(container, left, top) {
    const scale = scaleOf(container);
    container.style.left = `${left * scale}px`;
    container.style.top = `${top * scale}px`;
    keepInView(container, false);
}

// The window is gone: the page offers to start the program again, and the focus goes there.
export function programEnded() {
    const offer = document.getElementById('restart');
    if (!offer)
        return;
    offer.hidden = false;
    const button = offer.querySelector('button');
    if (button)
        button.focus();
}
