// Added to each new document before its own scripts: tells the benchmark, through the binding
// velkcalcBenchReport, how long after the navigation began the window became usable. Usable: a
// text field of an editable drop-down (input[list] or role="combobox") and a button named
// Calculate are both shown with a layout box of their own, and the frame that first shows
// them has been painted. Each frame looks once, in its animation-frame callback, where layout
// is due anyway; a task queued there runs after that frame's paint.
(() => {
    const shown = (element) => {
        const box = element.getBoundingClientRect();
        return box.width > 0 && box.height > 0 &&
               element.checkVisibility({opacityProperty : true, visibilityProperty : true});
    };
    const usable = () =>
        [...document.querySelectorAll('input[list], input[role="combobox"]')].some(shown) &&
        [...document.querySelectorAll('button')].some(
            (button) => button.textContent.trim() === 'Calculate' && shown(button));

    const afterPaint = (then) => {
        const channel = new MessageChannel();
        channel.port1.onmessage = then;
        channel.port2.postMessage(null);
    };
    const look = () => {
        if (!usable()) {
            requestAnimationFrame(look);
            return;
        }
        afterPaint(() => velkcalcBenchReport(JSON.stringify({usable : performance.now()})));
    };
    requestAnimationFrame(look);
})();
