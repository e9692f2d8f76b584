// Evaluated in the program once its window is usable: times Enter on the Distance page, from the
// key-down's time stamp to the result box holding the solved value ("written": first seen by a
// task queued at the key-down or by a frame's callback) and to the frame that shows it painted
// ("painted", as in usable.js). The result box is the page's box at "Result" at start; arming
// empties it, so that each Enter writes it anew. Each Enter's figures go to the binding
// velkcalcBenchReport.
(() => {
    const fields = [...document.querySelectorAll('input[role="combobox"]')].filter(
        (field) => field.checkVisibility());
    const result = fields.find((field) => field.value === 'Result');
    const other = fields.find((field) => field !== result);

    const afterPaint = (then) => {
        const channel = new MessageChannel();
        channel.port1.onmessage = then;
        channel.port2.postMessage(null);
    };

    window.velkcalcBenchEnter = {
        // Where a click puts the focus in a box that is not the result's.
        focusPoint() {
            const box = other.getBoundingClientRect();
            return {x : box.left + box.width / 2, y : box.top + box.height / 2};
        },
        arm() {
            result.value = '';
            addEventListener('keydown', (event) => {
                const start = event.timeStamp;
                let written = null;
                const report = () => velkcalcBenchReport(JSON.stringify(
                    {written, painted : performance.now() - start, value : result.value}));
                const look = () => {
                    if (result.value === '') {
                        requestAnimationFrame(look);
                        return;
                    }
                    written ??= performance.now() - start;
                    afterPaint(report);
                };
                afterPaint(() => {
                    if (result.value !== '')
                        written ??= performance.now() - start;
                });
                requestAnimationFrame(look);
            }, {capture : true, once : true});
        },
    };
})();
