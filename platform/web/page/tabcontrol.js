// The tab control: a tab list over a framed pane that holds the pages.
import {make, newId, setFrame} from './elements.js';

// Of each tab list: its box, the pages made as its children and which tab is selected.
const tabControls = new WeakMap();

// A dialog's tab stop that holds a page: the selected tab takes the focus there, and Tab on it
// enters the page shown.
export const pageHolders = new WeakMap();

export function createTabControl(container, onChanging, onChanged) {
    const frame = make('div', 'vc-control vc-tabcontrol', container);
    const strip = make('div', 'vc-tablist', frame);
    strip.setAttribute('role', 'tablist');
    setFrame(strip, frame);
    make('div', 'vc-tabpane', frame);
    const control = {frame, strip, pages : [], current : -1};
    tabControls.set(strip, control);
    pageHolders.set(strip, {
        focus : () => {
            const selected = strip.children[control.current];
            if (selected)
                selected.focus({preventScroll : true});
        },
        shownPage : () => control.pages[control.current],
    });

    const select = (index) => {
        if (index === control.current || index < 0 || index >= strip.children.length)
            return;
        if (control.current >= 0)
            onChanging();
        control.current = index;
        markTabs(control);
        onChanged();
    };
    // The tabs pattern: the arrow keys, Home and End show the tab they reach, and the focus
    // stays on the tabs, as it does after a tap, which must not raise an on-screen keyboard.
    // A mouse click leaves it where the page puts it, as on the desktop.
    // Its ring is for the keyboard's keys alone, not for a pointer's press.
    const selectKeepingFocus = (index, byKeys) => {
        select(index);
        strip.children[control.current].focus({preventScroll : true, focusVisible : byKeys});
    };
    strip.addEventListener('pointerdown', (event) => {
        const tab = event.target.closest('[role="tab"]');
        if (!tab || event.button !== 0)
            return;
        event.preventDefault();
        tab.focus({preventScroll : true, focusVisible : false});
        const index = Array.prototype.indexOf.call(strip.children, tab);
        if (event.pointerType === 'mouse')
            select(index);
        else
            selectKeepingFocus(index, false);
    });
    strip.addEventListener('keydown', (event) => {
        if (event.altKey || event.ctrlKey || event.metaKey)
            return;
        const count = strip.children.length;
        const target = {
            ArrowRight : (control.current + 1) % count,
            ArrowLeft : (control.current - 1 + count) % count,
            Home : 0,
            End : count - 1,
        }[event.key];
        if (target === undefined)
            return;
        event.preventDefault();
        selectKeepingFocus(target, true);
    });
    return strip;
}

function markTabs(control) {
    Array.from(control.strip.children).forEach((tab, index) => {
        const selected = index === control.current;
        tab.setAttribute('aria-selected', selected ? 'true' : 'false');
        tab.tabIndex = selected ? 0 : -1;
        const page = control.pages[index];
        if (page) {
            tab.setAttribute('aria-controls', page.id);
            page.setAttribute('aria-labelledby', tab.id);
        }
    });
}

export function insertTab(strip, index, text) {
    const control = tabControls.get(strip);
    const tab = document.createElement('div');
    tab.className = 'vc-tab';
    tab.id = newId('tab');
    tab.setAttribute('role', 'tab');
    tab.textContent = text;
    strip.insertBefore(tab, strip.children[index] || null);
    if (control.current < 0)
        control.current = 0;
    else if (index <= control.current && strip.children.length > 1)
        ++control.current;
    markTabs(control);
}

// A tab's text on one line, or on two with its first `firstLineWords` words above the rest.
function setLines(tab, text, firstLineWords) {
    if (!firstLineWords) {
        tab.textContent = text;
        return;
    }
    const words = text.split(' ');
    const line = (part) => {
        const span = document.createElement('span');
        span.className = 'vc-tab-line';
        span.textContent = part;
        return span;
    };
    // The space between them keeps the tab's text, and so its name, whole.
    tab.replaceChildren(line(words.slice(0, firstLineWords).join(' ')), ' ',
                        line(words.slice(firstLineWords).join(' ')));
}

// Each tab at its [left, top, width, height] in the tab control, its text on the lines given;
// the pane starts where the tabs end, and the selected tab covers its edge.
export function placeTabs(strip, tabs) {
    let bottom = 0;
    Array.from(strip.children).forEach((tab, index) => {
        const [left, top, width, height, firstLineWords] = tabs.subarray(5 * index, 5 * index + 5);
        Object.assign(tab.style,
                      {left : `${left}px`, top : `${top}px`, width : `${width}px`,
                       height : `${height}px`});
        tab.style.setProperty('--vc-height', tab.style.height);
        setLines(tab, tab.textContent, firstLineWords);
        bottom = Math.max(bottom, top + height);
    });
    tabControls.get(strip).frame.style.setProperty('--vc-strip-height', `${bottom}px`);
}

// The tab list a page belongs to.
export const stripOfPage = new WeakMap();

// A dialog made as a child of a tab control is the page of the tab of its own rank.
export function adoptPage(strip, page) {
    const control = tabControls.get(strip);
    page.setAttribute('role', 'tabpanel');
    stripOfPage.set(page, strip);
    control.pages.push(page);
    markTabs(control);
}

export const currentTab = (strip) => tabControls.get(strip).current;

export function selectTab(strip, index) {
    const control = tabControls.get(strip);
    if (index < 0 || index >= strip.children.length)
        return;
    control.current = index;
    markTabs(control);
}
