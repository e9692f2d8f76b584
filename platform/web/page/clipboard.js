// The system's clipboard, for a person's copy of what a page computed.

// Without the asynchronous clipboard (an insecure origin, an older engine) a selected field's
// text is copied the old way.
function copyBySelection(text) {
    const field = document.createElement('textarea');
    field.value = text;
    field.setAttribute('readonly', '');
    field.style.position = 'fixed';
    field.style.opacity = '0';
    const focused = document.activeElement;
    document.body.append(field);
    field.select();
    document.execCommand('copy');
    field.remove();
    focused?.focus({preventScroll : true});
}

export function copyText(text) {
    if (navigator.clipboard?.writeText)
        navigator.clipboard.writeText(text).catch(() => copyBySelection(text));
    else
        copyBySelection(text);
}
