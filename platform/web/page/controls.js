// Push buttons, edit fields, static texts and icons placed by the templates, and what every
// control shares: place, font, text, enabled state and the caption that names it.
(() => {
    const dialogEvent = velkcalcPage.dialogEvent;
    const toDialog = velkcalcPage.toDialog;
    const make = velkcalcPage.make;
    const newId = velkcalcPage.newId;
    const iconUrl = velkcalcPage.iconUrl;

    function place(element, left, top, width, height) {
        const frame = element.vcFrame || element;
        frame.style.left = `${left}px`;
        frame.style.top = `${top}px`;
        if (width >= 0)
            frame.style.width = `${width}px`;
        if (height >= 0)
            frame.style.height = `${height}px`;
    }

    function addTabStop(container, element) { container.vcTabStops.push(element); }

    function createButton(host, container, id, text) {
        const button = make('button', 'vc-control vc-button', container);
        button.type = 'button';
        const label = make('span', 'vc-button-text', button);
        label.textContent = text;
        button.vcLabel = label;
        button.addEventListener('click', () => toDialog(host, dialogEvent.command, id));
        return button;
    }

    function setButtonIcon(button, name, width, height) {
        let image = button.vcIcon;
        if (!image) {
            image = document.createElement('img');
            image.className = 'vc-button-icon';
            image.alt = '';
            button.insertBefore(image, button.firstChild);
            button.vcIcon = image;
        }
        image.src = iconUrl(name);
        image.width = width;
        image.height = height;
    }

    function createEdit(container, readOnly, border) {
        const field = make('input', 'vc-control vc-edit', container);
        field.type = 'text';
        field.autocomplete = 'off';
        field.spellcheck = false;
        field.maxLength = 32767;
        field.readOnly = readOnly;
        field.vcSelectsOnTab = true;
        if (!border)
            field.classList.add('vc-borderless');
        return field;
    }

    function createStatic(container, text, clip) {
        const label = make('div', clip ? 'vc-control vc-static vc-clipped' : 'vc-control vc-static',
                           container);
        label.textContent = text;
        return label;
    }

    function createStaticIcon(container, name, width, height) {
        const image = make('img', 'vc-control vc-static-icon', container);
        image.src = iconUrl(name);
        image.alt = '';
        image.width = width;
        image.height = height;
        return image;
    }

    function setEnabled(element, enabled) {
        element.disabled = !enabled;
        if (element.vcCombo)
            element.vcCombo.setEnabled(enabled);
    }

    function nameBy(caption, element) {
        if (!caption.id)
            caption.id = newId('label');
        element.setAttribute('aria-labelledby', caption.id);
        if (element.vcCombo)
            element.vcCombo.button.setAttribute('aria-labelledby', caption.id);
    }

    function text(element) {
        if ('value' in element && element.tagName === 'INPUT')
            return element.value;
        if (element.vcLabel)
            return element.vcLabel.textContent;
        if (element.classList.contains('vc-dialog'))
            return element.vcTitle || '';
        return element.textContent;
    }

    function setText(element, value) {
        if (element.tagName === 'INPUT')
            element.value = value;
        else if (element.vcLabel)
            element.vcLabel.textContent = value;
        else if (element.classList.contains('vc-dialog')) {
            element.vcTitle = value;
            if (element.classList.contains('vc-window') && value)
                document.title = value;
        } else
            element.textContent = value;
    }

    function setWindowIcon(name) {
        let link = document.querySelector('link[rel="icon"]');
        if (!link) {
            link = make('link', '', document.head);
            link.rel = 'icon';
        }
        link.href = iconUrl(name);
    }

    Object.assign(velkcalcPage, {
        place,
        addTabStop,
        createButton,
        setButtonIcon,
        createEdit,
        createStatic,
        createStaticIcon,
        setEnabled,
        nameBy,
        text,
        setText,
        setWindowIcon
    });
})();
