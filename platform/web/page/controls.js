// Push buttons, edit fields, static texts and icons placed by the templates, and what every
// control shares: place, font, text and the window's icon.
import {make, iconUrl, showIcon, frameOf, setFontOf} from './elements.js';

// A button's label, and a dialog's title, which no element shows.
const labels = new WeakMap();
const titles = new WeakMap();

// The least size of a target a finger or a shaky hand can hit.
const leastTarget = 24;

export function place(element, left, top, width, height) {
    // A field the template makes lower than that grows up to it, clear above its border: it
    // looks as the template draws it, and takes a press just above it too.
    // Two pixels more leave room for a neighbour that touches its edge.
    const grows = element.classList.contains('vc-edit') && height >= 0 && height < leastTarget;
    const grown = leastTarget + 2;
    element.classList.toggle('vc-grown', grows);
    element.style.borderTopWidth = grows ? `${grown - height}px` : '';
    if (grows) {
        top -= grown - height;
        height = grown;
    }
    const frame = frameOf(element);
    const style = frame.style;
    style.left = `${left}px`;
    style.top = `${top}px`;
    // A length of -1 is the page's own: a combo box's closed height follows its font.
    style.width = width >= 0 ? `${width}px` : '';
    style.height = height >= 0 ? `${height}px` : '';
    // A target on a touch screen grows about its middle from these, to a fingertip.
    if (frame.classList.contains('vc-button') || frame.classList.contains('vc-combo')) {
        style.setProperty('--vc-width', style.width);
        style.setProperty('--vc-height', style.height);
    }
}

export function setShown(element, shown) { frameOf(element).hidden = !shown; }

// The control's size as laid out: [width, height].
export function clientSize(element) {
    const frame = frameOf(element);
    return [ frame.offsetWidth, frame.offsetHeight ];
}

export function createButton(container, text, onCommand) {
    const button = make('button', 'vc-control vc-button', container);
    button.type = 'button';
    const label = make('span', 'vc-button-text', button);
    label.textContent = text;
    labels.set(button, label);
    button.addEventListener('click', onCommand);
    return button;
}

export function setButtonIcon(button, icon, width, height) {
    let image = button.querySelector('.vc-button-icon');
    if (!image) {
        image = document.createElement('img');
        image.className = 'vc-button-icon';
        image.alt = '';
        button.insertBefore(image, button.firstChild);
    }
    showIcon(image, icon);
    image.width = width;
    image.height = height;
}

// As the dialog manager gives the focus to a tab stop, an edit field's text is selected.
export const selectsOnTab = new WeakSet();

// A field for a number: the keyboard a phone offers for one, no suggestions, the desktop's
// length limit, and its text selected as the Tab key gives it the focus.
export function makeNumberField(className, parent) {
    const field = make('input', className, parent);
    field.type = 'text';
    field.autocomplete = 'off';
    field.spellcheck = false;
    field.maxLength = 32767;
    field.inputMode = 'decimal';
    selectsOnTab.add(field);
    return field;
}

export function createEdit(container, readOnly, border) {
    const field = makeNumberField('vc-control vc-edit', container);
    field.readOnly = readOnly;
    if (!border)
        field.classList.add('vc-borderless');
    return field;
}

// A live text is a polite status: assistive tools read each new text once the user pauses.
export function createStatic(container, text, clip, live) {
    const label = make('div', clip ? 'vc-control vc-static vc-clipped' : 'vc-control vc-static',
                       container);
    if (live)
        label.setAttribute('role', 'status');
    label.textContent = text;
    return label;
}

export function createStaticIcon(container, icon, width, height) {
    const image = make('img', 'vc-control vc-static-icon', container);
    showIcon(image, icon);
    image.alt = '';
    image.width = width;
    image.height = height;
    return image;
}

export function text(element) {
    if (element.tagName === 'INPUT')
        return element.value;
    if (labels.has(element))
        return labels.get(element).textContent;
    if (element.classList.contains('vc-dialog'))
        return titles.get(element) || '';
    return element.textContent;
}

export function setText(element, value) {
    if (element.tagName === 'INPUT')
        element.value = value;
    else if (labels.has(element))
        labels.get(element).textContent = value;
    else if (element.classList.contains('vc-dialog')) {
        titles.set(element, value);
        if (element.classList.contains('vc-window') && value)
            document.title = value;
    } else
        element.textContent = value;
}

export function setFont(element, pixelSize, weight) {
    setFontOf(frameOf(element), pixelSize, weight);
}

export function setWindowIcon(icon) {
    let link = document.querySelector('link[rel="icon"]');
    if (!link) {
        link = make('link', '', document.head);
        link.rel = 'icon';
    }
    link.href = iconUrl(icon);
}
