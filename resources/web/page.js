// The page around the program: offers to start it again once it has ended, and keeps its files
// for use offline.
document.getElementById('restart-button').addEventListener('click', () => location.reload());

if ('serviceWorker' in navigator) {
    navigator.serviceWorker.register('sw.js').catch(
        () => {
            // Without a worker the program still runs; it only needs the network to start.
        });
}
