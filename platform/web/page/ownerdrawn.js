// Owner-drawn buttons: a surface over the button that its owner draws on, the pointer and focus
// changes it hears of, and its tooltip.
import {toButtonEvents} from './boundary.js';
import {make, newId, nextFrame, pageRoot} from './elements.js';
import {addSurface} from './painting.js';

const owned = new WeakMap();

let tooltip = null;
let tooltipTimer = 0;

function hideTooltip() {
    clearTimeout(tooltipTimer);
    if (tooltip)
        tooltip.hidden = true;
}

export function attachTooltip(element, text) {
    if (!tooltip) {
        tooltip = make('div', 'vc-tooltip', pageRoot());
        tooltip.setAttribute('role', 'tooltip');
        tooltip.id = newId('tooltip');
        tooltip.hidden = true;
    }
    element.vcTooltip = text;
    element.setAttribute('aria-describedby', tooltip.id);
    // A button that shows no text is known by its tooltip.
    if (!element.textContent.trim())
        element.setAttribute('aria-label', text);
    if (element.vcTooltipAttached)
        return;
    element.vcTooltipAttached = true;
    element.addEventListener('pointerenter', (event) => {
        if (event.pointerType !== 'mouse')
            return;
        clearTimeout(tooltipTimer);
        tooltipTimer = setTimeout(() => {
            tooltip.textContent = element.vcTooltip;
            tooltip.hidden = false;
            const rect = element.getBoundingClientRect();
            const left = Math.min(event.clientX, window.innerWidth - tooltip.offsetWidth - 2);
            tooltip.style.left = `${Math.max(0, left)}px`;
            tooltip.style.top = `${rect.bottom + 4}px`;
        }, 500);
    });
    element.addEventListener('pointerleave', hideTooltip);
    element.addEventListener('pointerdown', hideTooltip);
}

export function ownerDraw(button, events) {
    button.classList.add('vc-owner-drawn');
    // Removing the window takes the focus from a focused button after its owner has gone:
    // no event reaches the owner once it has let the button go.
    const state = {owned : true, pressed : false};
    const toOwner = (report, ...fields) => {
        if (state.owned)
            report(events, ...fields);
    };
    const paintDue = () => toOwner(toButtonEvents.paint);
    const paint = () => nextFrame(paintDue);
    addSurface(button, 'vc-button-surface');
    const press = (pressed) => {
        if (state.pressed === pressed)
            return;
        state.pressed = pressed;
        paint();
    };
    button.addEventListener(
        'pointerenter',
        (event) => toOwner(toButtonEvents.pointerEnter, {buttonHeld : (event.buttons & 1) !== 0}));
    button.addEventListener('pointerleave', () => {
        press(false);
        toOwner(toButtonEvents.pointerLeave);
    });
    button.addEventListener('pointerdown', (event) => {
        if (event.button === 0)
            press(true);
    });
    button.addEventListener('pointerup', () => press(false));
    button.addEventListener('pointercancel', () => press(false));
    button.addEventListener('keydown', (event) => {
        if (event.key === ' ')
            press(true);
    });
    button.addEventListener('keyup', (event) => {
        if (event.key === ' ')
            press(false);
    });
    button.addEventListener('blur', () => {
        press(false);
        toOwner(toButtonEvents.focusLost);
    });
    window.addEventListener('resize', paint);
    state.paint = paint;
    state.forget = () => {
        state.owned = false;
        window.removeEventListener('resize', paint);
    };
    owned.set(button, state);
}

export const paintButtonSoon = (button) => owned.get(button).paint();

export function releaseOwnerDraw(button) {
    const state = owned.get(button);
    if (state)
        state.forget();
}

// [pressed, focused]
export function buttonState(button) {
    return [ owned.get(button).pressed ? 1 : 0, document.activeElement === button ? 1 : 0 ];
}
