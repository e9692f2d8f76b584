import {whenIdle} from './page/elements.js';

// The page around the program: offers to start it again once it has ended, and keeps its files
// for use offline.
export function startSite() {
    document.getElementById('restart-button').addEventListener('click', () => location.reload());
    if (!('serviceWorker' in navigator))
        return;
    // Once the page has loaded and is idle: on a first visit the worker fetches every file
    // again, which would otherwise compete with the program's own start.
    const register = () => navigator.serviceWorker.register('sw.js').catch(() => {
        // Without a worker the program still runs; it only needs the network to start.
    });
    if (document.readyState === 'complete')
        whenIdle(register);
    else
        window.addEventListener('load', () => whenIdle(register));
}
