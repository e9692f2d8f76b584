// Dialogs: a container per dialog with the canvas it paints on; its key filter, the dialog
// manager's Tab walk and pointer input on its own surface; top-level windows shown, fitted to
// the page, moved and run modally.
(() => {
    const dialogEvent = velkcalcPage.dialogEvent;
    const key = velkcalcPage.key;
    const toDialog = velkcalcPage.toDialog;
    const make = velkcalcPage.make;
    const newId = velkcalcPage.newId;
    const scaleOf = velkcalcPage.scaleOf;
    const nextFrame = velkcalcPage.nextFrame;
    const forgetNextFrame = velkcalcPage.forgetNextFrame;

    function keyOf(event) {
        if (event.key === 'Enter')
            return key.enter;
        if (event.key === 'Escape')
            return key.escape;
        return key.other;
    }

    const enabledStops = (container) => container.vcTabStops.filter((element) => {
        const frame = element.vcFrame || element;
        return !element.disabled && frame.offsetParent !== null;
    });

    // As the dialog manager gives the focus to a tab stop: an edit field's text selected.
    function focusStop(stop) {
        if (stop.vcFocus) {
            stop.vcFocus();
            return;
        }
        stop.focus({preventScroll : true});
        if (stop.select && stop.vcSelectsOnTab)
            stop.select();
    }

    // Focuses a dialog's first tab stop; false where it has none.
    function enterDialog(container) {
        const stops = enabledStops(container);
        if (stops.length > 0)
            focusStop(stops[0]);
        return stops.length > 0;
    }

    // The dialog manager's part of the keys: Tab and Shift+Tab walk the dialog's tab stops in
    // template order, round and round. A page must not trap the keyboard, or the other pages
    // and the window's own controls are out of its reach: Shift+Tab on its first stop, and Tab
    // on a page without stops, go to its tab, the window's stop that holds it; Tab there enters
    // the page.
    function walkTabStops(container, backwards) {
        const stops = enabledStops(container);
        const focused = stops.findIndex((stop) => stop.contains(document.activeElement));
        const tabs = container.vcTabStrip;
        if (tabs && (stops.length === 0 || (backwards && focused === 0))) {
            focusStop(tabs);
            return;
        }
        const holder = focused >= 0 && !backwards ? stops[focused] : null;
        const page = holder && holder.vcShownPage && holder.vcShownPage();
        if (page && enterDialog(page))
            return;
        if (stops.length === 0)
            return;
        const step = backwards ? -1 : 1;
        const next = focused < 0 ? (backwards ? stops.length - 1 : 0)
                                 : (focused + step + stops.length) % stops.length;
        focusStop(stops[next]);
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

        // One hidden by the next frame is painted when it is shown again.
        container.vcPaintDue = () => {
            if (container.checkVisibility())
                toDialog(host, dialogEvent.repaint);
        };
        const repaint = () => paintSoon(container);
        container.vcRepaint = repaint;
        window.addEventListener('resize', repaint);
        container.vcForget = () => window.removeEventListener('resize', repaint);
        return container;
    }

    function paintSoon(container) { nextFrame(container.vcPaintDue); }

    function destroyDialog(container) {
        forgetNextFrame(container.vcPaintDue);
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

    Object.assign(velkcalcPage, {
        createDialog,
        destroyDialog,
        paintSoon,
        showCentred,
        moveWindow,
        modalEnd,
        endModal,
        capturePointer,
        releasePointer
    });
})();
