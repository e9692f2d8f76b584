// The page around the program: offers to start it again once it has ended, and keeps its files
// for use offline.
document.getElementById('restart-button').addEventListener('click', () => location.reload());

if ('serviceWorker' in navigator) {
    // Once the page has loaded: on a first visit the worker fetches every file again, which
    // would otherwise compete with the program's own start.
    window.addEventListener('load', () => {
        navigator.serviceWorker.register('sw.js').catch(() => {
            // Without a worker the program still runs; it only needs the network to start.
        });
    });
}
