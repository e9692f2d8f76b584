// The least Emscripten program of the floor page's shape: its wasm builds a tab strip over four
// pages of five editable drop-downs and a button, in one call into the page. Beside it the
// start-up benchmark shows what a window built by wasm costs on its own.
#include <emscripten.h>

EM_JS(void, buildWindow, (), {
    const items = document.createElement('datalist');
    items.id = 'items';
    for (const value of ['Result', '15', '25']) {
        const option = document.createElement('option');
        option.value = value;
        items.appendChild(option);
    }
    const strip = document.createElement('div');
    strip.setAttribute('role', 'tablist');
    document.body.append(strip, items);
    const tabs = [];
    for (let page = 1; page <= 4; ++page) {
        const tab = document.createElement('button');
        tab.type = 'button';
        tab.setAttribute('role', 'tab');
        tab.setAttribute('aria-selected', String(page === 1));
        tab.textContent = `Page ${page}`;
        strip.appendChild(tab);
        const panel = document.createElement('div');
        panel.setAttribute('role', 'tabpanel');
        panel.hidden = page !== 1;
        for (let box = 1; box <= 5; ++box) {
            const field = document.createElement('input');
            field.setAttribute('list', 'items');
            field.value = 'Result';
            field.setAttribute('aria-label', `Box ${box}`);
            panel.appendChild(field);
        }
        const button = document.createElement('button');
        button.type = 'button';
        button.textContent = 'Calculate';
        panel.appendChild(button);
        document.body.insertBefore(panel, items);
        tabs.push({tab : tab, panel : panel});
    }
    tabs.forEach(function(chosen) {
        chosen.tab.addEventListener('click', function() {
            tabs.forEach(function(other) {
                other.tab.setAttribute('aria-selected', String(other === chosen));
                other.panel.hidden = other !== chosen;
            });
        });
    });
});

int main() {
    buildWindow();
    return 0;
}
