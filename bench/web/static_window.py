"""The program's page with no program in it: a lower bound for its start-up.

The site's own index.html, with its style sheet, face, icons and manifest, but without its
scripts and its Content-Security-Policy, and with the window the program builds written into
the body as static HTML, fields with their texts and surfaces with their drawings, taken from
the live page at the benchmark's viewport: whatever the program does, its page cannot become
usable sooner than this one.
"""

# The shown window's outer HTML, once the work its making left for the next frame is done. A
# field's text is its value, which its markup does not carry until it is written in.
WINDOW = """new Promise(requestAnimationFrame).then(() => {
    const shown = document.querySelector('.vc-window');
    for (const field of shown.querySelectorAll('input'))
        field.setAttribute('value', field.value);
    return shown.outerHTML;
})"""


def cut(text, start, end):
    """text without each part from start up to and including end; fails where there is none."""
    if start not in text:
        raise ValueError(f"the site's index.html has no {start!r}")
    while start in text:
        before, after = text.split(start, 1)
        text = before + after.split(end, 1)[1]
    return text


def page(index, window):
    """The static page: the site's index.html with the window's outer HTML in its body."""
    index = cut(index, '<meta http-equiv="Content-Security-Policy"', ">\n")
    index = cut(index, "<script ", "</script>\n")
    index = cut(index, '<link rel="preload" href="velkcalc.wasm"', ">\n")
    index = cut(index, '<link rel="modulepreload"', ">\n")
    if "<main>\n" not in index:
        raise ValueError("the site's index.html has no <main>")
    return index.replace("<main>\n", "<main>\n" + window + "\n", 1)
