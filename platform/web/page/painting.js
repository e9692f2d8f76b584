// Painting on a dialog's or an owner-drawn button's canvas at the device's resolution, the
// shape a window leaves showing, and the icons it draws.
import {PaintCommand, IconName} from './boundary.js';
import {make, scaleOf, iconUrl, whenIdle} from './elements.js';

const surfaces = new WeakMap();
const repainters = new WeakMap();

// A canvas the element's paints go to; `repaint` asks for the element's paint again.
export function addSurface(element, className, repaint) {
    const surface = make('canvas', className, element);
    surfaces.set(element, surface);
    repainters.set(element, repaint);
    return surface;
}
export const surfaceOf = (element) => surfaces.get(element);

// Device pixels per unit of the element's surface.
export const surfaceRatio = (element) => (window.devicePixelRatio || 1) * scaleOf(element);

// The icons come once the page is idle after the window's first frame: until one has come, it
// is drawn as nothing, and each surface that drew it is painted again once it has.
const icons = [];
const waitingForIcons = new Set();
let iconsAsked = false;

function loadIcons() {
    Object.values(IconName).forEach((icon) => {
        const image = new Image();
        image.src = iconUrl(icon);
        image.decode().then(() => {
            icons[icon] = image;
            for (const repaint of waitingForIcons)
                repaint();
            waitingForIcons.clear();
        }, () => {
            // An icon the page cannot have is drawn as nothing, as a missing resource icon is
            // on the desktop.
        });
    });
}

function drawIcon(element, context, icon, left, top, width, height) {
    if (icons[icon]) {
        context.drawImage(icons[icon], left, top, width, height);
        return;
    }
    waitingForIcons.add(repainters.get(element));
    if (!iconsAsked) {
        iconsAsked = true;
        whenIdle(loadIcons);
    }
}

// Rectangles of device pixels, given as [left, top, width, height] quadruples from `at`, as
// one path: a canvas fills it in one go, where a fill each would cost a call each.
function pathOfRects(numbers, at, count) {
    const path = new Path2D();
    for (let i = at; i < at + 4 * count; i += 4)
        path.rect(numbers[i], numbers[i + 1], numbers[i + 2], numbers[i + 3]);
    return path;
}

const colourOf = (red, green, blue) => `rgb(${red},${green},${blue})`;

// Clears what `path` covers, to the last bit of each pixel: no antialiasing on whole pixels.
function clearPath(context, path) {
    context.save();
    context.globalCompositeOperation = 'destination-out';
    context.fillStyle = '#000';
    context.fill(path);
    context.restore();
}

function clearOutside(context, canvas, inside) {
    const outside = new Path2D();
    outside.rect(0, 0, canvas.width, canvas.height);
    outside.addPath(inside);
    context.save();
    context.clip(outside, 'evenodd');
    context.clearRect(0, 0, canvas.width, canvas.height);
    context.restore();
}

// Each surface's background colour now, or null: its style is left alone while that holds.
const backgrounds = new WeakMap();

// The colour of a paint that is one fill over the whole surface, or null.
function wholeFill(commands, deviceWidth, deviceHeight) {
    if (commands.length !== 10 || commands[0] !== PaintCommand.fill || commands[4] ||
        commands[5] !== 1)
        return null;
    const [left, top, width, height] = commands.subarray(6, 10);
    const whole = left <= 0 && top <= 0 && left + width >= deviceWidth &&
                  top + height >= deviceHeight;
    return whole ? colourOf(...commands.subarray(1, 4)) : null;
}

// Sizes the element's surface to `width` × `height` units at `ratio` device pixels each, the
// ratio the commands were worked out at, clears it and runs the paint's commands. A paint in
// one colour all over is the surface's background instead: its canvas then has no pixels,
// which the browser would otherwise have to make and fill.
export function paint(element, width, height, ratio, commands) {
    const surface = surfaces.get(element);
    const style = surface.style;
    if (style.width !== `${width}px`)
        style.width = `${width}px`;
    if (style.height !== `${height}px`)
        style.height = `${height}px`;
    const deviceWidth = Math.round(width * ratio);
    const deviceHeight = Math.round(height * ratio);
    const background = wholeFill(commands, deviceWidth, deviceHeight);
    if (backgrounds.get(surface) !== background) {
        backgrounds.set(surface, background);
        style.backgroundColor = background || '';
    }
    if (background) {
        if (surface.width || surface.height) {
            surface.width = 0;
            surface.height = 0;
        }
        return;
    }
    if (surface.width !== deviceWidth)
        surface.width = deviceWidth;
    if (surface.height !== deviceHeight)
        surface.height = deviceHeight;
    const context = surface.getContext('2d');
    context.setTransform(1, 0, 0, 1, 0, 0);
    context.clearRect(0, 0, deviceWidth, deviceHeight);
    for (let at = 0; at < commands.length;) {
        switch (commands[at]) {
        case PaintCommand.fill: {
            const [red, green, blue, keyed, count] = commands.subarray(at + 1, at + 6);
            const path = pathOfRects(commands, at + 6, count);
            if (keyed) {
                clearPath(context, path);
            } else {
                context.fillStyle = colourOf(red, green, blue);
                context.fill(path);
            }
            at += 6 + 4 * count;
            break;
        }
        case PaintCommand.icon: {
            drawIcon(element, context, ...commands.subarray(at + 1, at + 6));
            at += 6;
            break;
        }
        case PaintCommand.clearOutside: {
            const count = commands[at + 1];
            clearOutside(context, surface, pathOfRects(commands, at + 2, count));
            at += 2 + 4 * count;
            break;
        }
        default:
            throw new Error(`no paint command ${commands[at]}`);
        }
    }
}

// Where the surface shows and takes the pointer: rectangles of device pixels, given as
// [left, top, width, height] quadruples, as one path in the surface's own units.
export function setShape(element, rects, ratio) {
    const unit = (value) => +(value / ratio).toFixed(4);
    let path = '';
    for (let i = 0; i < rects.length; i += 4) {
        const [left, top, width, height] = [ rects[i], rects[i + 1], rects[i + 2], rects[i + 3] ];
        path += `M${unit(left)} ${unit(top)}H${unit(left + width)}V${unit(top + height)}` +
                `H${unit(left)}Z`;
    }
    surfaces.get(element).style.clipPath = `path("${path || 'M0 0Z'}")`;
}
