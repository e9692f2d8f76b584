// Messages: one modal alert dialog at a time, in the order raised; while any is pending the
// focus the code asks for waits for the last answer.
import {make, newId, pageRoot} from './elements.js';
import {selectsOnTab} from './controls.js';
import {MessageIcon} from './boundary.js';

const iconNames = Object.keys(MessageIcon);

const messages = {queue : [], shown : null, focus : null, returnFocus : null};
const messagePending = () => messages.queue.length > 0 || messages.shown !== null;

// A window not shown yet takes the focus once it shows, in a task of its own: asked for while
// the window is made, the focus would make the page work out the style of a window still being
// made, again and again; taken as it shows, it would add the window's first style to the task
// that made it.
const focusOnShow = new WeakMap();

export function windowShown(window) {
    setTimeout(() => {
        const element = focusOnShow.get(window);
        focusOnShow.delete(window);
        if (element)
            focusControl(element, false);
    }, 0);
}

// Selects the whole text of an edit field, wherever the focus is.
export function selectAll(element) {
    if (element.setSelectionRange)
        element.setSelectionRange(0, element.value.length);
}

// `asTabStop`: as the dialog manager gives it to a tab stop, an edit field's text selected.
// While a message is pending the focus waits for its answer; the field keeps its selection.
export function focusControl(element, asTabStop) {
    if (asTabStop && selectsOnTab.has(element))
        selectAll(element);
    const window = element.closest('.vc-window');
    if (window && (window.classList.contains('vc-unshown') || focusOnShow.has(window))) {
        focusOnShow.set(window, element);
        return;
    }
    if (messagePending()) {
        messages.focus = element;
        return;
    }
    // Within a hidden page the focus cannot move: asking would only make the page lay out
    // the window, as it does for every page made.
    if (element.closest('[hidden]'))
        return;
    element.focus({preventScroll : true});
}

// Where the focus goes once every pending message is answered.
export function focusAfterMessages() {
    if (messages.focus)
        return messages.focus;
    return messages.returnFocus || document.activeElement;
}

export function raiseMessage(text, caption, icon) {
    if (!messagePending()) {
        messages.returnFocus = document.activeElement;
        messages.focus = null;
    }
    messages.queue.push({text, caption, icon});
    if (!messages.shown)
        showNextMessage();
}

function showNextMessage() {
    const next = messages.queue.shift();
    if (!next) {
        const target = focusAfterMessages();
        messages.focus = null;
        messages.returnFocus = null;
        if (target && target.isConnected)
            target.focus({preventScroll : true});
        return;
    }
    const box = make('dialog', 'vc-message', pageRoot());
    box.setAttribute('role', 'alertdialog');
    const captionId = newId('caption');
    const textId = newId('text');
    box.setAttribute('aria-labelledby', captionId);
    box.setAttribute('aria-describedby', textId);
    const title = make('div', 'vc-message-caption', box);
    title.id = captionId;
    title.textContent = next.caption;
    const body = make('div', 'vc-message-body', box);
    const icon = make('img', 'vc-message-icon', body);
    icon.src = `icons/${iconNames[next.icon]}.svg`;
    icon.alt = '';
    const words = make('p', 'vc-message-text', body);
    words.id = textId;
    words.textContent = next.text;
    const buttons = make('div', 'vc-message-buttons', box);
    const ok = make('button', 'vc-message-ok', buttons);
    ok.type = 'button';
    ok.textContent = 'OK';
    let answered = false;
    const answer = () => {
        if (answered)
            return;
        answered = true;
        if (box.open)
            box.close();
        box.remove();
        messages.shown = null;
        showNextMessage();
    };
    ok.addEventListener('click', answer);
    // Escape answers the box, as on the desktop.
    box.addEventListener('close', answer);
    messages.shown = box;
    box.showModal();
    ok.focus({preventScroll : true});
}
