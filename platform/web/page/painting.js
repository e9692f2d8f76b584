// Painting on a dialog's canvas at the device's resolution, the shape it leaves showing, and
// the face and icons it draws with.
(() => {
    const faceFamily = velkcalcPage.faceFamily;
    const scaleOf = velkcalcPage.scaleOf;
    const iconUrl = velkcalcPage.iconUrl;
    const fontCss = velkcalcPage.fontCss;

    // Sizes the surface to the dialog at the device's resolution; answers the pixels per unit.
    function prepareSurface(container, width, height) {
        const surface = container.vcSurface;
        const ratio = (window.devicePixelRatio || 1) * scaleOf(container);
        const deviceWidth = Math.round(width * ratio);
        const deviceHeight = Math.round(height * ratio);
        if (surface.width !== deviceWidth)
            surface.width = deviceWidth;
        if (surface.height !== deviceHeight)
            surface.height = deviceHeight;
        surface.style.width = `${width}px`;
        surface.style.height = `${height}px`;
        const context = surface.getContext('2d');
        context.setTransform(1, 0, 0, 1, 0, 0);
        context.clearRect(0, 0, deviceWidth, deviceHeight);
        return ratio;
    }

    const colourOf = (red, green, blue) => `rgb(${red},${green},${blue})`;

    // Rectangles of device pixels, given as [left, top, width, height] quadruples, as one path:
    // a canvas fills it in one go, where a fill each would cost a call each.
    function pathOfRects(rects) {
        const path = new Path2D();
        for (let i = 0; i < rects.length; i += 4)
            path.rect(rects[i], rects[i + 1], rects[i + 2], rects[i + 3]);
        return path;
    }

    // Clears what `path` covers, to the last bit of each pixel: no antialiasing on whole pixels.
    function clearPath(context, path) {
        context.save();
        context.globalCompositeOperation = 'destination-out';
        context.fillStyle = '#000';
        context.fill(path);
        context.restore();
    }

    function fillRects(canvas, rects, red, green, blue, keyed) {
        const context = canvas.getContext('2d');
        const path = pathOfRects(rects);
        if (keyed) {
            clearPath(context, path);
            return;
        }
        context.fillStyle = colourOf(red, green, blue);
        context.fill(path);
    }

    function clearOutside(canvas, inside) {
        const context = canvas.getContext('2d');
        const outside = new Path2D();
        outside.rect(0, 0, canvas.width, canvas.height);
        outside.addPath(pathOfRects(inside));
        context.save();
        context.clip(outside, 'evenodd');
        context.clearRect(0, 0, canvas.width, canvas.height);
        context.restore();
    }

    // Where the surface shows and takes the pointer: rectangles of device pixels, given as
    // [left, top, width, height] quadruples, as one path in the surface's own units.
    function setShape(container, rects, ratio) {
        const unit = (value) => +(value / ratio).toFixed(4);
        let path = '';
        for (let i = 0; i < rects.length; i += 4) {
            const [left, top, width, height] =
                [ rects[i], rects[i + 1], rects[i + 2], rects[i + 3] ];
            path += `M${unit(left)} ${unit(top)}H${unit(left + width)}V${unit(top + height)}` +
                    `H${unit(left)}Z`;
        }
        container.vcSurface.style.clipPath = `path("${path || 'M0 0Z'}")`;
    }

    const icons = {};

    async function loadIcons(names) {
        await Promise.all(names.map(async (name) => {
            const image = new Image();
            image.src = iconUrl(name);
            try {
                await image.decode();
                icons[name] = image;
            } catch (missing) {
                // An icon the page cannot have is drawn as nothing, as a missing resource icon
                // is on the desktop.
            }
        }));
    }

    function drawIcon(canvas, name, left, top, width, height) {
        const image = icons[name];
        if (image)
            canvas.getContext('2d').drawImage(image, left, top, width, height);
    }

    async function loadFace(size) {
        await document.fonts.load(`${size}px ${faceFamily}`);
        await document.fonts.load(`bold ${size}px ${faceFamily}`);
    }

    // One context measures every text: a canvas made and a font parsed a text cost
    // milliseconds each while the window is built.
    let measuring = null;
    let measuringFont = '';
    function measuringContext(pixelSize, weight) {
        measuring = measuring || document.createElement('canvas').getContext('2d');
        const font = fontCss(pixelSize, weight);
        if (measuringFont !== font) {
            measuring.font = font;
            measuringFont = font;
        }
        return measuring;
    }

    // [alphabet width, ascent, descent], each rounded to whole pixels as a text engine reports
    // them; the face does not change once loaded, so neither do they.
    const fontMetrics = new Map();
    function measureFont(pixelSize, weight) {
        const font = fontCss(pixelSize, weight);
        if (!fontMetrics.has(font)) {
            const metrics = measuringContext(pixelSize, weight)
                                .measureText('ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz');
            fontMetrics.set(font, [
                Math.round(metrics.width), Math.round(metrics.fontBoundingBoxAscent),
                Math.round(metrics.fontBoundingBoxDescent)
            ]);
        }
        return fontMetrics.get(font);
    }

    // [ascent, descent] alone: figures of the whole face, which one letter gives without the cost
    // of shaping the alphabet at a size that may never be drawn.
    function measureCell(pixelSize, weight) {
        const known = fontMetrics.get(fontCss(pixelSize, weight));
        if (known)
            return [ known[1], known[2] ];
        const metrics = measuringContext(pixelSize, weight).measureText('A');
        return [
            Math.round(metrics.fontBoundingBoxAscent), Math.round(metrics.fontBoundingBoxDescent)
        ];
    }

    function textWidth(text, pixelSize, weight) {
        return Math.round(measuringContext(pixelSize, weight).measureText(text).width);
    }

    function setFont(element, pixelSize, weight) {
        const frame = element.vcFrame || element;
        frame.style.font = fontCss(pixelSize, weight);
    }

    Object.assign(velkcalcPage, {
        loadFace,
        loadIcons,
        measureFont,
        measureCell,
        textWidth,
        setFont,
        prepareSurface,
        fillRects,
        clearOutside,
        setShape,
        drawIcon
    });
})();
