// The tab control: a tab list over a framed pane that holds the pages.
(() => {
    const dialogEvent = velkcalcPage.dialogEvent;
    const toDialog = velkcalcPage.toDialog;
    const make = velkcalcPage.make;
    const newId = velkcalcPage.newId;
    const nextFrame = velkcalcPage.nextFrame;

    function createTabControl(host, container, id) {
        const frame = make('div', 'vc-control vc-tabcontrol', container);
        const strip = make('div', 'vc-tablist', frame);
        strip.setAttribute('role', 'tablist');
        strip.vcFrame = frame;
        make('div', 'vc-tabpane', frame);
        // The pane starts where the strip ends; the selected tab covers its edge.
        frame.vcPlacePane = () => frame.style.setProperty(
            '--vc-strip-height', `${strip.offsetTop + strip.offsetHeight}px`);
        frame.vcPages = [];
        frame.vcCurrent = -1;
        // The strip is the window's tab stop where the tab control stands: the selected tab
        // takes the focus there, and Tab on it enters the page shown.
        strip.vcFocus = () => {
            const selected = strip.children[frame.vcCurrent];
            if (selected)
                selected.focus({preventScroll : true});
        };
        strip.vcShownPage = () => frame.vcPages[frame.vcCurrent];
        container.vcTabStops.push(strip);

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
        // Measured once for the next frame, not for every tab added, each time laying out the
        // window.
        nextFrame(frame.vcPlacePane);
    }

    // A dialog made as a child of a tab control is the page of the tab of its own rank.
    function adoptPage(strip, page) {
        const frame = strip.vcFrame;
        page.setAttribute('role', 'tabpanel');
        page.vcTabStrip = strip;
        frame.vcPages.push(page);
        markTabs(frame);
    }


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

    Object.assign(velkcalcPage,
                  {createTabControl, insertTab, adoptPage, currentTab, tabRect});
})();
