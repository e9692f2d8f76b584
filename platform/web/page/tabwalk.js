// The dialog manager's Tab walk through a dialog's tab stops, and through a window that holds
// pages as one cycle.
import {frameOf} from './elements.js';
import {selectsOnTab} from './controls.js';
import {pageHolders, stripOfPage} from './tabcontrol.js';
import {dialogs} from './dialogstate.js';

const enabledStops = (container) => dialogs.get(container).tabStops.filter(
    (element) => !element.disabled && frameOf(element).offsetParent !== null);

// As the dialog manager gives the focus to a tab stop: an edit field's text selected.
function focusStop(stop) {
    const holder = pageHolders.get(stop);
    if (holder) {
        holder.focus();
        return;
    }
    stop.focus({preventScroll : true});
    if (stop.select && selectsOnTab.has(stop))
        stop.select();
}

// The stops Tab walks through a window that holds pages: its own in template order, a tab list
// standing for its selected tab and then the stops of the page it shows.
function cycleOf(window) {
    const cycle = [];
    for (const stop of enabledStops(window)) {
        cycle.push(stop);
        const holder = pageHolders.get(stop);
        const page = holder && holder.shownPage();
        if (page)
            cycle.push(...enabledStops(page));
    }
    return cycle;
}

const holdsPages = (container) => dialogs.get(container).tabStops.some((stop) => pageHolders.has(stop));

// The dialog manager's part of the keys: Tab and Shift+Tab walk the dialog's tab stops in
// template order, round and round. A window that holds pages is one cycle, the same both ways,
// that ends as a web page's does: past its last stop, or before its first, the browser takes
// the focus on. Answers whether the key was the window's.
export function walkTabStops(container, backwards) {
    const page = stripOfPage.has(container);
    const window = page ? container.closest('.vc-window') : container;
    if (window && holdsPages(window)) {
        const cycle = cycleOf(window);
        const focused = cycle.findIndex((stop) => stop.contains(document.activeElement));
        const next = focused < 0 ? (backwards ? cycle.length - 1 : 0)
                                 : focused + (backwards ? -1 : 1);
        if (next < 0 || next >= cycle.length)
            return false;
        focusStop(cycle[next]);
        return true;
    }
    const stops = enabledStops(container);
    if (stops.length === 0)
        return true;
    const focused = stops.findIndex((stop) => stop.contains(document.activeElement));
    const step = backwards ? -1 : 1;
    const next = focused < 0 ? (backwards ? stops.length - 1 : 0)
                             : (focused + step + stops.length) % stops.length;
    focusStop(stops[next]);
    return true;
}
