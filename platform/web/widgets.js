// The page's controls for the web binding: dialogs, combo boxes, tab controls, owner-drawn
// buttons, tooltips and messages, built from the DOM's own elements. The C++ side drives them
// through Module.velkcalcUi and hears of their events through the exported velkcalc_*_event
// functions. Every text is set as text, never as markup.
Module['thisProgram'] = new URL(document.currentScript.src).pathname;

Module['velkcalcUi'] = (() => {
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

    // The scale the top-level window around `element` is shown at.
    const scaleOf = (element) => {
        const window = element.closest('.vc-window');
        return window ? window.vcScale || 1 : 1;
    };

    // ----- Focus while messages are pending -----
    const messages = {queue : [], shown : null, focus : null, returnFocus : null};
    const messagePending = () => messages.queue.length > 0 || messages.shown !== null;

    // Selects the whole text of an edit field, wherever the focus is.
    function selectAllOf(element) {
        if (element.setSelectionRange)
            element.setSelectionRange(0, element.value.length);
    }

    // `asTabStop`: as the dialog manager gives it to a tab stop, an edit field's text selected.
    // While a message is pending the focus waits for its answer; the field keeps its selection.
    function focusControl(element, asTabStop) {
        if (asTabStop && element.vcSelectsOnTab)
            selectAllOf(element);
        if (messagePending()) {
            messages.focus = element;
            return;
        }
        element.focus({preventScroll : true});
    }

    function focusAfterMessages() {
        if (messages.focus)
            return messages.focus;
        return messages.returnFocus || document.activeElement;
    }

    // ----- Messages -----
    function raiseMessage(text, caption) {
        if (!messagePending()) {
            messages.returnFocus = document.activeElement;
            messages.focus = null;
        }
        messages.queue.push({text, caption});
        if (!messages.shown)
            showNextMessage();
    }

    function showNextMessage() {
        const next = messages.queue.shift();
        if (!next) {
            const target = focusAfterMessages();
            messages.focus = null;
            messages.returnFocus = null;
            if (target && target.isConnected)
                target.focus({preventScroll : true});
            return;
        }
        const box = make('dialog', 'vc-message', document.body);
        box.setAttribute('role', 'alertdialog');
        const captionId = newId('caption');
        const textId = newId('text');
        box.setAttribute('aria-labelledby', captionId);
        box.setAttribute('aria-describedby', textId);
        const title = make('div', 'vc-message-caption', box);
        title.id = captionId;
        title.textContent = next.caption;
        const body = make('div', 'vc-message-body', box);
        const icon = make('img', 'vc-message-icon', body);
        icon.src = 'icons/warning.svg';
        icon.alt = '';
        const words = make('p', 'vc-message-text', body);
        words.id = textId;
        words.textContent = next.text;
        const buttons = make('div', 'vc-message-buttons', box);
        const ok = make('button', 'vc-message-ok', buttons);
        ok.type = 'button';
        ok.textContent = 'OK';
        let answered = false;
        const answer = () => {
            if (answered)
                return;
            answered = true;
            if (box.open)
                box.close();
            box.remove();
            messages.shown = null;
            showNextMessage();
        };
        ok.addEventListener('click', answer);
        // Escape answers the box, as on the desktop.
        box.addEventListener('close', answer);
        messages.shown = box;
        box.showModal();
        ok.focus({preventScroll : true});
    }

    // ----- Tooltip -----
    let tooltip = null;
    let tooltipTimer = 0;

    function hideTooltip() {
        clearTimeout(tooltipTimer);
        if (tooltip)
            tooltip.hidden = true;
    }

    function attachTooltip(element, text) {
        if (!tooltip) {
            tooltip = make('div', 'vc-tooltip', document.body);
            tooltip.setAttribute('role', 'tooltip');
            tooltip.id = newId('tooltip');
            tooltip.hidden = true;
        }
        element.vcTooltip = text;
        element.setAttribute('aria-describedby', tooltip.id);
        // A button that shows no text is known by its tooltip.
        if (!element.textContent.trim())
            element.setAttribute('aria-label', text);
        if (element.vcTooltipAttached)
            return;
        element.vcTooltipAttached = true;
        element.addEventListener('pointerenter', (event) => {
            if (event.pointerType !== 'mouse')
                return;
            clearTimeout(tooltipTimer);
            tooltipTimer = setTimeout(() => {
                tooltip.textContent = element.vcTooltip;
                tooltip.hidden = false;
                const rect = element.getBoundingClientRect();
                const left = Math.min(event.clientX, window.innerWidth - tooltip.offsetWidth - 2);
                tooltip.style.left = `${Math.max(0, left)}px`;
                tooltip.style.top = `${rect.bottom + 4}px`;
            }, 500);
        });
        element.addEventListener('pointerleave', hideTooltip);
        element.addEventListener('pointerdown', hideTooltip);
    }

    // ----- Dialogs -----
    function keyOf(event) {
        if (event.key === 'Enter')
            return key.enter;
        if (event.key === 'Escape')
            return key.escape;
        return key.other;
    }

    // The dialog manager's part of the keys: Tab and Shift+Tab walk the dialog's tab stops in
    // template order, round and round.
    function walkTabStops(container, backwards) {
        const stops = container.vcTabStops.filter((element) => {
            const frame = element.vcFrame || element;
            return !element.disabled && frame.offsetParent !== null;
        });
        if (stops.length === 0)
            return;
        const focused = stops.indexOf(document.activeElement);
        const step = backwards ? -1 : 1;
        const next = focused < 0 ? (backwards ? stops.length - 1 : 0)
                                 : (focused + step + stops.length) % stops.length;
        stops[next].focus({preventScroll : true});
        if (stops[next].select && stops[next].vcSelectsOnTab)
            stops[next].select();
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

    function createDialog(host, parent, topLevel) {
        const container = make('div', topLevel ? 'vc-dialog vc-window vc-unshown' : 'vc-dialog',
                               parent || document.body);
        container.id = newId('dialog');
        container.tabIndex = -1;
        container.vcTabStops = [];
        container.vcScale = 1;
        if (!topLevel)
            container.hidden = true;
        const surface = make('canvas', 'vc-surface', container);
        container.vcSurface = surface;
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
                toDialog(host, dialogEvent.closeRequest);
                return;
            }
            if (event.isComposing || event.target.closest('.vc-dialog') !== container)
                return;
            const combo = event.target.vcCombo;
            if (combo && combo.ownsKey(event))
                return;
            if (toDialog(host, dialogEvent.keyDown, keyOf(event))) {
                event.preventDefault();
                event.stopPropagation();
                return;
            }
            if (event.key === 'Tab' && !event.altKey && !event.ctrlKey && !event.metaKey) {
                event.preventDefault();
                walkTabStops(container, event.shiftKey);
            }
        }, true);

        surface.vcPress = (event) => {
            surface.vcPointer = event.pointerId;
            toDialog(host, dialogEvent.pointerDown, ...pointerPosition(surface, event));
        };
        surface.addEventListener('pointerdown', (event) => {
            if (event.button !== 0)
                return;
            event.preventDefault();
            // A touch may reach a surface near the one under the finger: the press is the
            // surface's that lies under the point.
            const under = document.elementFromPoint(event.clientX, event.clientY);
            if (under && under !== surface && under.vcPress)
                under.vcPress(event);
            else
                surface.vcPress(event);
        });
        surface.addEventListener('pointermove', (event) => {
            toDialog(host, dialogEvent.pointerMove, ...pointerPosition(surface, event),
                     (event.buttons & 1) !== 0 ? 1 : 0);
        });
        const release = (event) => {
            if (event.button !== 0 && event.type === 'pointerup')
                return;
            toDialog(host, dialogEvent.pointerUp, ...pointerPosition(surface, event));
        };
        surface.addEventListener('pointerup', release);
        surface.addEventListener('pointercancel', release);

        const repaint = () => toDialog(host, dialogEvent.repaint);
        container.vcRepaint = repaint;
        window.addEventListener('resize', repaint);
        container.vcForget = () => window.removeEventListener('resize', repaint);
        return container;
    }

    function destroyDialog(container) {
        container.vcForget();
        container.remove();
    }

    function capturePointer(container) {
        const surface = container.vcSurface;
        if (surface.vcPointer !== undefined) {
            try {
                surface.setPointerCapture(surface.vcPointer);
            } catch (lost) {
                // The pointer is gone already: its release has come and gone.
            }
        }
    }

    function releasePointer(container) {
        const surface = container.vcSurface;
        if (surface.vcPointer !== undefined && surface.hasPointerCapture(surface.vcPointer))
            surface.releasePointerCapture(surface.vcPointer);
    }

    // ----- Top-level windows -----
    function fitWindow(container) {
        const width = container.vcWidth;
        const margin = 8;
        const room = document.documentElement.clientWidth - 2 * margin;
        container.vcScale = width > room ? Math.max(room, 1) / width : 1;
        container.style.transform = container.vcScale === 1 ? '' : `scale(${container.vcScale})`;
    }

    function showCentred(container) {
        fitWindow(container);
        const scale = container.vcScale;
        const areaWidth = document.documentElement.clientWidth;
        const areaHeight = document.documentElement.clientHeight;
        const left = Math.round((areaWidth - container.vcWidth * scale) / 2);
        const top = Math.max(0, Math.round((areaHeight - container.vcHeight * scale) / 2));
        container.style.left = `${left}px`;
        container.style.top = `${top}px`;
        container.classList.remove('vc-unshown');
        container.hidden = false;
        if (!container.vcFits) {
            container.vcFits = () => {
                fitWindow(container);
                container.vcRepaint();
            };
            window.addEventListener('resize', container.vcFits);
            const forget = container.vcForget;
            container.vcForget = () => {
                window.removeEventListener('resize', container.vcFits);
                forget();
            };
        }
        container.vcRepaint();
    }

    function moveWindow(container, left, top) {
        container.style.left = `${left * container.vcScale}px`;
        container.style.top = `${top * container.vcScale}px`;
    }

    const modalRuns = new Map();

    function modalEnd(container) {
        return new Promise((resolve) => modalRuns.set(container, resolve));
    }

    function endModal(container, result) {
        const resolve = modalRuns.get(container);
        if (!resolve)
            return;
        modalRuns.delete(container);
        resolve(result);
    }

    // ----- Painting -----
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

    function fillRows(canvas, rows, red, green, blue, keyed) {
        const context = canvas.getContext('2d');
        context.fillStyle = colourOf(red, green, blue);
        for (let i = 0; i < rows.length; i += 3) {
            const [y, first, last] = [ rows[i], rows[i + 1], rows[i + 2] ];
            if (keyed)
                context.clearRect(first, y, last - first + 1, 1);
            else
                context.fillRect(first, y, last - first + 1, 1);
        }
    }

    function clearOutside(canvas, rows) {
        const context = canvas.getContext('2d');
        let y = 0;
        for (let i = 0; i < rows.length; i += 3) {
            const [row, first, last] = [ rows[i], rows[i + 1], rows[i + 2] ];
            if (row > y)
                context.clearRect(0, y, canvas.width, row - y);
            context.clearRect(0, row, first, 1);
            context.clearRect(last + 1, row, canvas.width - last - 1, 1);
            y = row + 1;
        }
        if (y < canvas.height)
            context.clearRect(0, y, canvas.width, canvas.height - y);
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

    function iconUrl(name) { return `icons/${name}.svg`; }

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

    // ----- Fonts -----
    async function loadFace(size) {
        await document.fonts.load(`${size}px ${faceFamily}`);
        await document.fonts.load(`bold ${size}px ${faceFamily}`);
    }

    const fontCss = (pixelSize, weight) => `${weight} ${pixelSize}px ${faceFamily}`;

    // [alphabet width, ascent, descent], each rounded to whole pixels as a text engine reports
    // them.
    function measureFont(pixelSize, weight) {
        const context = document.createElement('canvas').getContext('2d');
        context.font = fontCss(pixelSize, weight);
        const metrics = context.measureText('ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz');
        return [
            Math.round(metrics.width), Math.round(metrics.fontBoundingBoxAscent),
            Math.round(metrics.fontBoundingBoxDescent)
        ];
    }

    function textWidth(text, pixelSize, weight) {
        const context = document.createElement('canvas').getContext('2d');
        context.font = fontCss(pixelSize, weight);
        return Math.round(context.measureText(text).width);
    }

    function setFont(element, pixelSize, weight) {
        const frame = element.vcFrame || element;
        frame.style.font = fontCss(pixelSize, weight);
    }

    // ----- Controls -----
    function place(element, left, top, width, height) {
        const frame = element.vcFrame || element;
        frame.style.left = `${left}px`;
        frame.style.top = `${top}px`;
        if (width >= 0)
            frame.style.width = `${width}px`;
        if (height >= 0)
            frame.style.height = `${height}px`;
    }

    function addTabStop(container, element) { container.vcTabStops.push(element); }

    function createButton(host, container, id, text) {
        const button = make('button', 'vc-control vc-button', container);
        button.type = 'button';
        const label = make('span', 'vc-button-text', button);
        label.textContent = text;
        button.vcLabel = label;
        button.addEventListener('click', () => toDialog(host, dialogEvent.command, id));
        return button;
    }

    function setButtonIcon(button, name, width, height) {
        let image = button.vcIcon;
        if (!image) {
            image = document.createElement('img');
            image.className = 'vc-button-icon';
            image.alt = '';
            button.insertBefore(image, button.firstChild);
            button.vcIcon = image;
        }
        image.src = iconUrl(name);
        image.width = width;
        image.height = height;
    }

    function createEdit(container, readOnly, border) {
        const field = make('input', 'vc-control vc-edit', container);
        field.type = 'text';
        field.autocomplete = 'off';
        field.spellcheck = false;
        field.maxLength = 32767;
        field.readOnly = readOnly;
        field.vcSelectsOnTab = true;
        if (!border)
            field.classList.add('vc-borderless');
        return field;
    }

    function createStatic(container, text, clip) {
        const label = make('div', clip ? 'vc-control vc-static vc-clipped' : 'vc-control vc-static',
                           container);
        label.textContent = text;
        return label;
    }

    function createStaticIcon(container, name, width, height) {
        const image = make('img', 'vc-control vc-static-icon', container);
        image.src = iconUrl(name);
        image.alt = '';
        image.width = width;
        image.height = height;
        return image;
    }

    function setEnabled(element, enabled) {
        element.disabled = !enabled;
        if (element.vcCombo)
            element.vcCombo.setEnabled(enabled);
    }

    function nameBy(caption, element) {
        if (!caption.id)
            caption.id = newId('label');
        element.setAttribute('aria-labelledby', caption.id);
        if (element.vcCombo)
            element.vcCombo.button.setAttribute('aria-labelledby', caption.id);
    }

    function text(element) {
        if ('value' in element && element.tagName === 'INPUT')
            return element.value;
        if (element.vcLabel)
            return element.vcLabel.textContent;
        if (element.classList.contains('vc-dialog'))
            return element.vcTitle || '';
        return element.textContent;
    }

    function setText(element, value) {
        if (element.tagName === 'INPUT')
            element.value = value;
        else if (element.vcLabel)
            element.vcLabel.textContent = value;
        else if (element.classList.contains('vc-dialog')) {
            element.vcTitle = value;
            if (element.classList.contains('vc-window') && value)
                document.title = value;
        } else
            element.textContent = value;
    }

    function setWindowIcon(name) {
        let link = document.querySelector('link[rel="icon"]');
        if (!link) {
            link = make('link', '', document.head);
            link.rel = 'icon';
        }
        link.href = iconUrl(name);
    }

    // ----- Editable combo box: a text field with a listbox, the WAI-ARIA combobox pattern -----
    class ComboBox {
        constructor(container) {
            this.frame = make('div', 'vc-control vc-combo', container);
            this.field = make('input', 'vc-combo-field', this.frame);
            this.button = make('button', 'vc-combo-button', this.frame);
            this.list = make('ul', 'vc-combo-list', this.frame);
            this.items = [];
            this.selection = -1;
            this.active = -1;

            const field = this.field;
            field.type = 'text';
            field.autocomplete = 'off';
            field.spellcheck = false;
            field.maxLength = 32767;
            field.setAttribute('role', 'combobox');
            field.setAttribute('aria-autocomplete', 'none');
            field.setAttribute('aria-expanded', 'false');
            this.list.id = newId('list');
            this.list.setAttribute('role', 'listbox');
            this.list.hidden = true;
            field.setAttribute('aria-controls', this.list.id);
            field.vcCombo = this;
            field.vcFrame = this.frame;
            field.vcSelectsOnTab = true;

            this.button.type = 'button';
            this.button.tabIndex = -1;
            this.button.setAttribute('aria-controls', this.list.id);
            this.button.setAttribute('aria-expanded', 'false');

            // Whatever put the text there, keys, paste, dictation or an input method, a changed
            // text is the user's own and no item is chosen.
            field.addEventListener('input', () => {
                this.selection = -1;
                this.markSelection();
            });
            field.addEventListener('keydown', (event) => this.onKeyDown(event));
            field.addEventListener('blur', () => this.close());
            this.button.addEventListener('pointerdown', (event) => {
                event.preventDefault();
                if (field.disabled)
                    return;
                field.focus({preventScroll : true});
                if (this.isOpen())
                    this.close();
                else
                    this.open();
            });
            this.button.addEventListener('click', (event) => event.preventDefault());
            this.list.addEventListener('pointerdown', (event) => event.preventDefault());
            this.list.addEventListener('click', (event) => {
                const option = event.target.closest('[role="option"]');
                if (option)
                    this.choose(option.vcIndex);
            });
            this.list.addEventListener('pointermove', (event) => {
                const option = event.target.closest('[role="option"]');
                if (option)
                    this.setActive(option.vcIndex);
            });
        }

        setEnabled(enabled) {
            this.field.disabled = !enabled;
            this.button.disabled = !enabled;
            if (!enabled)
                this.close();
        }

        insertAt(index, text) {
            const at = index < 0 || index > this.items.length ? this.items.length : index;
            this.items.splice(at, 0, text);
            if (this.selection >= at)
                ++this.selection;
            this.renderList();
            return at;
        }

        setSelection(index) {
            if (index < 0 || index >= this.items.length) {
                this.selection = -1;
                this.field.value = '';
            } else {
                this.selection = index;
                this.field.value = this.items[index];
            }
            this.markSelection();
        }

        setTextWithoutSelection(text) {
            this.selection = -1;
            this.field.value = text;
            this.markSelection();
        }

        renderList() {
            this.list.replaceChildren();
            this.items.forEach((text, index) => {
                const option = make('li', 'vc-combo-option', this.list);
                option.id = `${this.list.id}-${index}`;
                option.setAttribute('role', 'option');
                option.textContent = text;
                option.vcIndex = index;
            });
            this.markSelection();
        }

        markSelection() {
            Array.from(this.list.children).forEach((option, index) => {
                option.setAttribute('aria-selected', index === this.selection ? 'true' : 'false');
            });
        }

        isOpen() { return !this.list.hidden; }

        open() {
            if (this.isOpen() || this.field.disabled)
                return;
            this.list.hidden = false;
            this.field.setAttribute('aria-expanded', 'true');
            this.button.setAttribute('aria-expanded', 'true');
            this.setActive(this.selection >= 0 ? this.selection : 0);
        }

        close() {
            if (!this.isOpen())
                return;
            this.list.hidden = true;
            this.field.setAttribute('aria-expanded', 'false');
            this.button.setAttribute('aria-expanded', 'false');
            this.setActive(-1);
        }

        setActive(index) {
            const options = this.list.children;
            if (this.active >= 0 && options[this.active])
                options[this.active].classList.remove('vc-active');
            this.active = index;
            if (index >= 0 && options[index]) {
                options[index].classList.add('vc-active');
                this.field.setAttribute('aria-activedescendant', options[index].id);
                options[index].scrollIntoView({block : 'nearest'});
            } else {
                this.field.removeAttribute('aria-activedescendant');
            }
        }

        choose(index) {
            this.close();
            this.setSelection(index);
            this.field.select();
        }

        // While the list is open, Enter and Escape are the list's: the dialog does not see them.
        ownsKey(event) {
            return this.isOpen() && (event.key === 'Escape' || event.key === 'Enter');
        }

        onKeyDown(event) {
            if (this.field.disabled)
                return;
            const toggles =
                (event.key === 'F4' && !event.altKey) ||
                (event.altKey && (event.key === 'ArrowDown' || event.key === 'ArrowUp'));
            if (toggles) {
                event.preventDefault();
                if (this.isOpen())
                    this.close();
                else
                    this.open();
                return;
            }
            const step = event.key === 'ArrowDown' ? 1 : event.key === 'ArrowUp' ? -1 : 0;
            if (this.isOpen()) {
                if (step !== 0) {
                    event.preventDefault();
                    const last = this.items.length - 1;
                    this.setActive(Math.min(last, Math.max(0, this.active + step)));
                } else if (event.key === 'Enter') {
                    event.preventDefault();
                    if (this.active >= 0)
                        this.choose(this.active);
                    else
                        this.close();
                } else if (event.key === 'Escape') {
                    event.preventDefault();
                    this.close();
                } else if (event.key === 'Tab') {
                    this.close();
                }
                return;
            }
            if (step !== 0 && this.items.length > 0) {
                // A closed list walks its items in place, as the desktop's drop-down does.
                event.preventDefault();
                const from =
                    this.selection < 0 ? (step > 0 ? -1 : this.items.length) : this.selection;
                const next = Math.min(this.items.length - 1, Math.max(0, from + step));
                this.setSelection(next);
                this.field.select();
            }
        }
    }

    function createComboBox(container) { return new ComboBox(container).field; }

    // ----- Tab control: a tab list over a framed pane holding the pages -----
    function createTabControl(host, container, id) {
        const frame = make('div', 'vc-control vc-tabcontrol', container);
        const strip = make('div', 'vc-tablist', frame);
        strip.setAttribute('role', 'tablist');
        strip.vcFrame = frame;
        make('div', 'vc-tabpane', frame);
        frame.vcPages = [];
        frame.vcCurrent = -1;

        const select = (index) => {
            if (index === frame.vcCurrent || index < 0 || index >= strip.children.length)
                return;
            if (frame.vcCurrent >= 0)
                toDialog(host, dialogEvent.tabChanging, id);
            frame.vcCurrent = index;
            markTabs(frame);
            toDialog(host, dialogEvent.tabChanged, id);
        };
        strip.addEventListener('pointerdown', (event) => {
            const tab = event.target.closest('[role="tab"]');
            if (!tab || event.button !== 0)
                return;
            event.preventDefault();
            tab.focus({preventScroll : true});
            select(Array.prototype.indexOf.call(strip.children, tab));
        });
        strip.addEventListener('keydown', (event) => {
            const step = {ArrowRight : 1, ArrowLeft : -1}[event.key];
            if (!step)
                return;
            event.preventDefault();
            const count = strip.children.length;
            select((frame.vcCurrent + step + count) % count);
        });
        return strip;
    }

    function markTabs(frame) {
        const strip = frame.querySelector('.vc-tablist');
        Array.from(strip.children).forEach((tab, index) => {
            const selected = index === frame.vcCurrent;
            tab.setAttribute('aria-selected', selected ? 'true' : 'false');
            tab.tabIndex = selected ? 0 : -1;
            const page = frame.vcPages[index];
            if (page) {
                tab.setAttribute('aria-controls', page.id);
                page.setAttribute('aria-labelledby', tab.id);
            }
        });
    }

    function insertTab(strip, index, text) {
        const frame = strip.vcFrame;
        const tab = document.createElement('div');
        tab.className = 'vc-tab';
        tab.id = newId('tab');
        tab.setAttribute('role', 'tab');
        tab.textContent = text;
        strip.insertBefore(tab, strip.children[index] || null);
        if (frame.vcCurrent < 0)
            frame.vcCurrent = 0;
        else if (index <= frame.vcCurrent && strip.children.length > 1)
            ++frame.vcCurrent;
        markTabs(frame);
        // The pane starts where the strip ends; the selected tab covers its edge.
        frame.style.setProperty('--vc-strip-height', `${strip.offsetTop + strip.offsetHeight}px`);
    }

    // A dialog made as a child of a tab control is the page of the tab of its own rank.
    function adoptPage(strip, page) {
        const frame = strip.vcFrame;
        page.setAttribute('role', 'tabpanel');
        frame.vcPages.push(page);
        markTabs(frame);
    }

    function tabCount(strip) { return strip.children.length; }

    function currentTab(strip) { return strip.vcFrame.vcCurrent; }

    function tabRect(strip, index) {
        const tab = strip.children[index];
        if (!tab)
            return [ 0, 0, 0, 0 ];
        return [
            strip.offsetLeft + tab.offsetLeft, strip.offsetTop + tab.offsetTop, tab.offsetWidth,
            tab.offsetHeight
        ];
    }

    // ----- Owner-drawn buttons -----
    function ownerDraw(button, hook) {
        button.classList.add('vc-owner-drawn');
        const surface = make('canvas', 'vc-button-surface', button);
        button.vcSurface = surface;
        button.vcPressed = false;
        const paint = () => toButton(hook, buttonEvent.paint);
        const press = (pressed) => {
            if (button.vcPressed === pressed)
                return;
            button.vcPressed = pressed;
            paint();
        };
        button.addEventListener(
            'pointerenter',
            (event) => toButton(hook, buttonEvent.enter, (event.buttons & 1) !== 0 ? 1 : 0));
        button.addEventListener('pointerleave', () => {
            press(false);
            toButton(hook, buttonEvent.leave);
        });
        button.addEventListener('pointerdown', (event) => {
            if (event.button === 0)
                press(true);
        });
        button.addEventListener('pointerup', () => press(false));
        button.addEventListener('pointercancel', () => press(false));
        button.addEventListener('keydown', (event) => {
            if (event.key === ' ')
                press(true);
        });
        button.addEventListener('keyup', (event) => {
            if (event.key === ' ')
                press(false);
        });
        button.addEventListener('blur', () => {
            press(false);
            toButton(hook, buttonEvent.focusLost);
        });
        window.addEventListener('resize', paint);
        button.vcForget = () => window.removeEventListener('resize', paint);
    }

    function releaseOwnerDraw(button) {
        if (button.vcForget)
            button.vcForget();
    }

    function buttonState(button) {
        return [
            button.offsetWidth, button.offsetHeight, button.vcPressed ? 1 : 0,
            document.activeElement === button ? 1 : 0
        ];
    }

    function prepareButtonSurface(button) {
        const surface = button.vcSurface;
        const width = button.offsetWidth;
        const height = button.offsetHeight;
        const ratio = (window.devicePixelRatio || 1) * scaleOf(button);
        surface.width = Math.round(width * ratio);
        surface.height = Math.round(height * ratio);
        surface.style.width = `${width}px`;
        surface.style.height = `${height}px`;
        return ratio;
    }

    // ----- The program's life -----
    function programEnded() {
        const offer = document.getElementById('restart');
        if (offer)
            offer.hidden = false;
    }

    function controlOf(element) {
        for (let at = element; at; at = at.parentElement)
            if (at.vcControl !== undefined)
                return at.vcControl;
        return 0;
    }

    return {
        loadFace,
        loadIcons,
        measureFont,
        textWidth,
        setFont,
        createDialog,
        destroyDialog,
        showCentred,
        moveWindow,
        modalEnd,
        endModal,
        capturePointer,
        releasePointer,
        prepareSurface,
        fillRows,
        clearOutside,
        setShape,
        drawIcon,
        place,
        addTabStop,
        createButton,
        setButtonIcon,
        createEdit,
        createStatic,
        createStaticIcon,
        createComboBox,
        createTabControl,
        insertTab,
        adoptPage,
        tabCount,
        currentTab,
        tabRect,
        setEnabled,
        nameBy,
        text,
        setText,
        setWindowIcon,
        focusControl,
        selectAllOf,
        focusAfterMessages,
        raiseMessage,
        pendingMessages : () => messages.queue.length + (messages.shown ? 1 : 0),
        shownMessage : () => messages.shown || undefined,
        attachTooltip,
        ownerDraw,
        releaseOwnerDraw,
        buttonState,
        prepareButtonSurface,
        programEnded,
        controlOf,
    };
})();
