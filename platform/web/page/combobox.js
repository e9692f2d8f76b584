// The editable combo box: a text field with a listbox, the WAI-ARIA combobox pattern.
import {make, newId, setFrame, scaleOf} from './elements.js';
import {makeNumberField} from './controls.js';

const combos = new WeakMap();
export const comboOf = (field) => combos.get(field);

class ComboBox {
    // `changed` hears of every text the user gives the box: typed, pasted or chosen.
    constructor(container, changed) {
        this.changed = changed;
        this.frame = make('div', 'vc-control vc-combo', container);
        this.field = makeNumberField('vc-combo-field', this.frame);
        this.button = make('button', 'vc-combo-button', this.frame);
        this.list = make('ul', 'vc-combo-list', this.frame);
        this.items = [];
        this.selection = -1;
        this.active = -1;
        // While the list is open without the field's focus, a press elsewhere closes it.
        this.closeOutside = null;

        const field = this.field;
        field.setAttribute('role', 'combobox');
        field.setAttribute('aria-autocomplete', 'none');
        field.setAttribute('aria-expanded', 'false');
        this.list.id = newId('list');
        this.list.setAttribute('role', 'listbox');
        this.list.hidden = true;
        field.setAttribute('aria-controls', this.list.id);
        combos.set(field, this);
        setFrame(field, this.frame);

        this.button.type = 'button';
        this.button.tabIndex = -1;
        this.button.setAttribute('aria-controls', this.list.id);
        this.button.setAttribute('aria-expanded', 'false');

        // Whatever put the text there, keys, paste, dictation or an input method, a changed
        // text is the user's own and no item is chosen.
        field.addEventListener('input', () => {
            this.selection = -1;
            this.markSelection();
            this.changed();
        });
        field.addEventListener('keydown', (event) => this.onKeyDown(event));
        field.addEventListener('blur', () => this.close());
        this.button.addEventListener('pointerdown', (event) => {
            event.preventDefault();
            if (field.disabled)
                return;
            // A finger on the arrow wants the list, not an on-screen keyboard for the field.
            if (event.pointerType === 'mouse')
                field.focus({preventScroll : true});
            if (this.isOpen())
                this.close();
            else
                this.open();
        });
        this.button.addEventListener('click', (event) => event.preventDefault());
        this.list.addEventListener('pointerdown', (event) => event.preventDefault());
        // A tap is followed by the mouse's events, whose press would take the focus from the
        // field and close the list it opened.
        this.button.addEventListener('mousedown', (event) => event.preventDefault());
        this.list.addEventListener('mousedown', (event) => event.preventDefault());
        this.list.addEventListener('click', (event) => {
            const option = event.target.closest('[role="option"]');
            if (option)
                this.choose(option.vcIndex);
        });
        this.list.addEventListener('pointermove', (event) => {
            const option = event.target.closest('[role="option"]');
            if (option)
                this.setActive(option.vcIndex);
        });
    }

    setEnabled(enabled) {
        this.field.disabled = !enabled;
        this.button.disabled = !enabled;
        if (!enabled)
            this.close();
    }

    insertAt(index, text) {
        const at = index < 0 || index > this.items.length ? this.items.length : index;
        this.items.splice(at, 0, text);
        if (this.selection >= at)
            ++this.selection;
        const option = make('li', 'vc-combo-option');
        option.setAttribute('role', 'option');
        option.textContent = text;
        this.list.insertBefore(option, this.list.children[at] || null);
        this.numberOptions(at);
        this.markSelection();
    }

    setSelection(index) {
        if (index < 0 || index >= this.items.length) {
            this.selection = -1;
            this.field.value = '';
        } else {
            this.selection = index;
            this.field.value = this.items[index];
        }
        this.markSelection();
    }

    setTextWithoutSelection(text) {
        this.selection = -1;
        this.field.value = text;
        this.markSelection();
    }

    // Each option's id and index follow its place in the list.
    numberOptions(from) {
        const options = this.list.children;
        for (let index = from; index < options.length; ++index) {
            options[index].id = `${this.list.id}-${index}`;
            options[index].vcIndex = index;
        }
    }

    markSelection() {
        Array.from(this.list.children).forEach((option, index) => {
            option.setAttribute('aria-selected', index === this.selection ? 'true' : 'false');
        });
    }

    isOpen() { return !this.list.hidden; }

    open() {
        if (this.isOpen() || this.field.disabled)
            return;
        this.list.hidden = false;
        this.fitList();
        this.field.setAttribute('aria-expanded', 'true');
        this.button.setAttribute('aria-expanded', 'true');
        this.setActive(this.selection >= 0 ? this.selection : 0);
        // Without the focus the field's blur cannot close the list: a press elsewhere does.
        if (document.activeElement !== this.field) {
            this.closeOutside = (event) => {
                if (!this.frame.contains(event.target))
                    this.close();
            };
            document.addEventListener('pointerdown', this.closeOutside, true);
        }
    }

    // The list drops below its box, or above it where there is more room there, and no further
    // than the viewport: the page itself never scrolls for it.
    fitList() {
        const box = this.frame.getBoundingClientRect();
        const below = window.innerHeight - box.bottom;
        const above = box.top;
        const scale = scaleOf(this.frame);
        this.list.style.maxHeight = '';
        const upwards = below < this.list.offsetHeight * scale && above > below;
        this.list.classList.toggle('vc-upwards', upwards);
        const room = (upwards ? above : below) / scale - 2;
        if (this.list.offsetHeight > room)
            this.list.style.maxHeight = `${Math.max(room, 0)}px`;
    }

    // Scrolls the list alone, not the page around it, to show the option.
    scrollToOption(option) {
        const list = this.list;
        if (option.offsetTop < list.scrollTop)
            list.scrollTop = option.offsetTop;
        else if (option.offsetTop + option.offsetHeight > list.scrollTop + list.clientHeight)
            list.scrollTop = option.offsetTop + option.offsetHeight - list.clientHeight;
    }

    close() {
        if (!this.isOpen())
            return;
        this.list.hidden = true;
        this.field.setAttribute('aria-expanded', 'false');
        this.button.setAttribute('aria-expanded', 'false');
        this.setActive(-1);
        if (this.closeOutside) {
            document.removeEventListener('pointerdown', this.closeOutside, true);
            this.closeOutside = null;
        }
    }

    setActive(index) {
        const options = this.list.children;
        if (this.active >= 0 && options[this.active])
            options[this.active].classList.remove('vc-active');
        this.active = index;
        if (index >= 0 && options[index]) {
            options[index].classList.add('vc-active');
            this.field.setAttribute('aria-activedescendant', options[index].id);
            this.scrollToOption(options[index]);
        } else {
            this.field.removeAttribute('aria-activedescendant');
        }
    }

    // The chosen text is selected as on the desktop; but a finger's pick leaves the focus where it
    // was, as taking it would bring up the on-screen keyboard after every pick.
    choose(index) {
        this.close();
        this.setSelection(index);
        this.changed();
        if (document.activeElement === this.field)
            this.field.select();
        else
            this.field.setSelectionRange(0, this.field.value.length);
    }

    // While the list is open, Enter and Escape are the list's: the dialog does not see them.
    ownsKey(event) {
        return this.isOpen() && (event.key === 'Escape' || event.key === 'Enter');
    }

    onKeyDown(event) {
        if (this.field.disabled)
            return;
        const toggles =
            (event.key === 'F4' && !event.altKey) ||
            (event.altKey && (event.key === 'ArrowDown' || event.key === 'ArrowUp'));
        if (toggles) {
            event.preventDefault();
            if (this.isOpen())
                this.close();
            else
                this.open();
            return;
        }
        const step = event.key === 'ArrowDown' ? 1 : event.key === 'ArrowUp' ? -1 : 0;
        if (this.isOpen()) {
            if (step !== 0) {
                event.preventDefault();
                const last = this.items.length - 1;
                this.setActive(Math.min(last, Math.max(0, this.active + step)));
            } else if (event.key === 'Enter') {
                event.preventDefault();
                if (this.active >= 0)
                    this.choose(this.active);
                else
                    this.close();
            } else if (event.key === 'Escape') {
                event.preventDefault();
                this.close();
            } else if (event.key === 'Tab') {
                this.close();
            }
            return;
        }
        if (step !== 0 && this.items.length > 0) {
            // A closed list walks its items in place, as the desktop's drop-down does.
            event.preventDefault();
            const from =
                this.selection < 0 ? (step > 0 ? -1 : this.items.length) : this.selection;
            const next = Math.min(this.items.length - 1, Math.max(0, from + step));
            this.setSelection(next);
            this.field.select();
            this.changed();
        }
    }
}

export function createComboBox(container, changed) {
    return new ComboBox(container, changed).field;
}

export function insertItem(field, index, text) { comboOf(field).insertAt(index, text); }
export const itemCount = (field) => comboOf(field).items.length;
export const itemText = (field, index) => comboOf(field).items[index] ?? '';
export const setSelection = (field, index) => comboOf(field).setSelection(index);
export const selection = (field) => comboOf(field).selection;
export const setTextWithoutSelection = (field, text) => comboOf(field).setTextWithoutSelection(text);
