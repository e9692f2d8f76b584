// Top-level windows in the page: fitted to the viewport, shown centred, resized as the layout
// changes and kept within reach as they are dragged; once the last is gone, the offer to start
// the program again.
import {toDialogEvents} from './boundary.js';
import {scaleOf, setScale} from './elements.js';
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

// A window in the compact layout is as wide as the viewport; one in the desktop layout is
// shown whole within a margin, made smaller where it would not fit.
function fitWindow(container) {
    const dialog = dialogs.get(container);
    const [areaWidth, areaHeight] = viewport();
    const scale = container.classList.contains('vc-compact')
                      ? areaWidth / dialog.width
                      : Math.min(1, Math.max(areaWidth - 2 * margin, 1) / dialog.width,
                                 Math.max(areaHeight - 2 * margin, 1) / dialog.height);
    setScale(container, scale);
    container.style.transform = scale === 1 ? '' : `scale(${scale})`;
    return scale;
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

// The window scaled to the viewport as it is now, kept within it, and painted at that scale.
function refit(container) {
    fitWindow(container);
    keepInView(container, true);
    paintSoon(container);
}

// Each dialog hears of a new viewport, a window before its pages, which may change layout.
window.addEventListener('resize', () => {
    const [width, height] = viewport();
    for (const events of [...madeDialogs.values()])
        toDialogEvents.viewportResized(events, {width, height});
});

export function showCentred(container) {
    const dialog = dialogs.get(container);
    const scale = fitWindow(container);
    const [areaWidth, areaHeight] = viewport();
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
