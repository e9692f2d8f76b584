"""The program's page with no program in it: a lower bound for its start-up.

The site's own index.html, with its style sheet, face, icons and manifest, but without its
scripts and its Content-Security-Policy, and with the window the program builds written into the
body as static HTML, fields with their texts, taken from the live page at the benchmark's
viewport. Its canvases stay blank, so it has less to draw than the program's window: whatever the program does, its page
cannot become usable sooner than this one.
"""

import time

PATIENCE = 60  # seconds for the program to show its window
SHOWN = ("!!document.querySelector('.vc-window:not(.vc-unshown)') && "
         "document.fonts.status === 'loaded'")


def evaluate(browser, expression):
    return browser.call("Runtime.evaluate",
                        {"expression": expression, "returnByValue": True})["result"].get("value")


def shown_window(browser, url):
    """The outer HTML of the window the program shows at url, once it has painted it."""
    browser.open_page_alone(url)
    deadline = time.monotonic() + PATIENCE
    while not evaluate(browser, SHOWN):
        if time.monotonic() > deadline:
            raise TimeoutError(f"the program at {url} showed no window in {PATIENCE} s")
        time.sleep(0.05)
    time.sleep(0.5)  # its paints wait for the next frame
    # A field's text is its value, which its markup does not carry until it is written in.
    return evaluate(browser, "(() => {"
                             "    const shown = document.querySelector('.vc-window');"
                             "    for (const field of shown.querySelectorAll('input'))"
                             "        field.setAttribute('value', field.value);"
                             "    return shown.outerHTML;"
                             "})()")


def cut(text, start, end):
    """text without each part from start up to and including end; fails where there is none."""
    if start not in text:
        raise ValueError(f"the site's index.html has no {start!r}")
    while start in text:
        before, after = text.split(start, 1)
        text = before + after.split(end, 1)[1]
    return text


def page(site, browser, url):
    """The static page of the program's window, from the site's folder and its page at url."""
    window = shown_window(browser, url)
    index = (site / "index.html").read_text()
    index = cut(index, '<meta http-equiv="Content-Security-Policy"', ">\n")
    index = cut(index, "<script ", "</script>\n")
    index = cut(index, '<link rel="preload" href="velkcalc.wasm"', ">\n")
    if "<body>\n" not in index:
        raise ValueError("the site's index.html has no <body>")
    return index.replace("<body>\n", "<body>\n" + window + "\n", 1)
