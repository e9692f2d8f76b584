// The page's address keeps a page's inputs in its fragment, so that a link shows them again.

// As the address holds it: the program reads it as outside input.
export const addressFragment = () => location.hash.slice(1);

// Replaces the entry: a change of input is no step for the Back button.
export function replaceAddressFragment(fragment) {
    const address = location.pathname + location.search + (fragment ? `#${fragment}` : '');
    history.replaceState(history.state, '', address);
}
