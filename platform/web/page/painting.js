// Painting on a dialog's or an owner-drawn button's surface at the device's resolution, the
// shape a window leaves showing, and the icons it draws. A surface is an SVG drawing in device
// pixels, every edge on a whole pixel: the page paints it with the rest of the window, where a
// canvas would need pixels of its own to be made, filled and handed to the compositor.
import {PaintCommand} from './boundary.js';
import {newId, scaleOf, showIcon} from './elements.js';

const svg = 'http://www.w3.org/2000/svg';
const surfaces = new WeakMap();

function draw(tag, attributes, parent) {
    const element = document.createElementNS(svg, tag);
    for (const [name, value] of Object.entries(attributes))
        element.setAttribute(name, value);
    if (parent)
        parent.appendChild(element);
    return element;
}

// A surface the element's paints go to, under its controls.
export function addSurface(element, className) {
    const surface = draw('svg', {'class' : className, 'aria-hidden' : 'true',
                                 'preserveAspectRatio' : 'none', 'shape-rendering' : 'crispEdges'},
                         element);
    surfaces.set(element, surface);
    return surface;
}
export const surfaceOf = (element) => surfaces.get(element);

// Device pixels per unit of the element's surface.
export const surfaceRatio = (element) => (window.devicePixelRatio || 1) * scaleOf(element);

// Rectangles of device pixels, given as [left, top, width, height] quadruples from `at`, as
// the data of one path.
function pathOfRects(numbers, at, count) {
    let path = '';
    for (let i = at; i < at + 4 * count; i += 4) {
        const [left, top, width, height] = numbers.subarray(i, i + 4);
        path += `M${left} ${top}h${width}v${height}h${-width}z`;
    }
    return path || 'M0 0z';
}

const colourOf = (red, green, blue) => `rgb(${red},${green},${blue})`;

// What a paint drew so far, as one group, wrapped in another that clears part of it: a mask
// hides what `path` covers, a clip what it leaves out.
function clearing(surface, drawn, path, outside) {
    const id = newId(outside ? 'clip' : 'mask');
    const defs = draw('defs', {}, surface);
    if (outside) {
        draw('path', {d : path}, draw('clipPath', {id, clipPathUnits : 'userSpaceOnUse'}, defs));
    } else {
        const mask = draw('mask', {id, maskUnits : 'userSpaceOnUse', x : 0, y : 0,
                                   width : '100%', height : '100%'},
                          defs);
        draw('rect', {width : '100%', height : '100%', fill : '#fff'}, mask);
        draw('path', {d : path, fill : '#000'}, mask);
    }
    const group = draw('g', {}, surface);
    draw('g', {[outside ? 'clip-path' : 'mask'] : `url(#${id})`}, group).appendChild(drawn);
    return group;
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

// Sizes the element's surface to `width` × `height` units of `ratio` device pixels each, the
// ratio the commands were worked out at, and draws the paint's commands in place of the last
// paint's. A paint in one colour all over is the surface's background instead.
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
    surface.replaceChildren();
    if (background)
        return;
    surface.setAttribute('viewBox', `0 0 ${deviceWidth} ${deviceHeight}`);
    let drawn = draw('g', {}, surface);
    for (let at = 0; at < commands.length;) {
        switch (commands[at]) {
        case PaintCommand.fill: {
            const [red, green, blue, keyed, count] = commands.subarray(at + 1, at + 6);
            const path = pathOfRects(commands, at + 6, count);
            if (keyed)
                drawn = clearing(surface, drawn, path, false);
            else
                draw('path', {d : path, fill : colourOf(red, green, blue)}, drawn);
            at += 6 + 4 * count;
            break;
        }
        case PaintCommand.icon: {
            const [icon, left, top, iconWidth, iconHeight] = commands.subarray(at + 1, at + 6);
            showIcon(draw('image', {x : left, y : top, width : iconWidth, height : iconHeight,
                                    preserveAspectRatio : 'none'},
                          drawn),
                     icon);
            at += 6;
            break;
        }
        case PaintCommand.clearOutside: {
            const count = commands[at + 1];
            drawn = clearing(surface, drawn, pathOfRects(commands, at + 2, count), true);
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
