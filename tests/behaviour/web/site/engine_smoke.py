"""A new user's first minutes with the built site, for the smoke checks in browsers other than
Chromium: the same steps run in headless Chromium give the figures the other engine must match.

A driver answers `open(url)`, `evaluate(expression)` (a JavaScript expression's value) and
`click(expression)` (a real left click at the middle of the element the expression gives).
"""

import sys
import unittest

import site_page
from site_page import SHOWN_MESSAGE, control, tab

WINDOW = "document.querySelector('.vc-window')"
SHOWN = site_page.PROGRAM_SHOWN
# The calculator pages by their tab's text, with the box each fills where it shows "Result".
CALCULATIONS = [("Distance", "distanceBox"), ("IFOV and FOV", "fovBox"),
                ("Triangular Theorem", "maxSizeBox")]
NUMBER = r"/^-?\d+(\.\d+)?(e[-+]?\d+)?$/i"


def wait_until(driver, expression):
    """Waits for a JavaScript expression to come true; answers its value. Each driver has
    errors of its own, and any counts as false while the document may be being replaced."""
    return site_page.wait_until(driver.evaluate, expression, 60, Exception)


def tab_index(driver, name):
    return driver.evaluate(f"[...document.querySelectorAll('[role=tab]')]"
                           f".findIndex((tab) => tab.textContent.trim() === {name!r})")


def choose(driver, field, index):
    """Drops a box's list with its button, clicks its item at `index` and answers its text."""
    option = f"{field}.parentElement.querySelectorAll('[role=option]')[{index}]"
    driver.click(f"{field}.parentElement.querySelector('.vc-combo-button')")
    wait_until(driver, f"{option}.checkVisibility()")
    text = driver.evaluate(f"{option}.textContent.trim()")
    driver.click(option)
    return text


def use(driver, url):
    """Does what a new user would and answers what each step showed."""
    seen = {}
    driver.open(url)
    wait_until(driver, SHOWN)
    seen["window"] = driver.evaluate(f"(() => {{ const r = {WINDOW}.getBoundingClientRect(); "
                                     "return [Math.round(r.width), Math.round(r.height)]; })()")

    for name, box in CALCULATIONS:
        index = tab_index(driver, name)
        driver.click(tab(index))
        wait_until(driver, f"{site_page.page_element(index)}.checkVisibility()")
        driver.click(control(index, "calculateButton"))
        seen[name] = wait_until(driver, f"(() => {{ const value = {control(index, box)}.value; "
                                        f"return {NUMBER}.test(value) && value; }})()")

    distance = tab_index(driver, "Distance")
    driver.click(tab(distance))
    field = control(distance, "focalLengthBox")
    chosen = choose(driver, field, 1)
    seen["list"] = [chosen, wait_until(driver, f"{field}.value === {chosen!r} && {field}.value")]

    # The calculation above filled the distance: it asks for its result again, then a second.
    for box in ("distanceBox", "pixelsBox"):
        choose(driver, control(distance, box), 0)
    driver.click(control(distance, "calculateButton"))
    wait_until(driver, SHOWN_MESSAGE)
    message = "document.querySelector('dialog.vc-message[open]')"
    seen["message"] = driver.evaluate(f"{message}.querySelector('.vc-message-text').textContent")
    driver.click(f"{message}.querySelector('.vc-message-ok')")
    seen["message closed"] = wait_until(driver, f"!{SHOWN_MESSAGE}")

    driver.click(f"{WINDOW}.querySelector('[data-name=closeButton]')")
    seen["restart offered"] = wait_until(
        driver, "document.getElementById('restart').checkVisibility()")
    driver.click("document.getElementById('restart-button')")
    wait_until(driver, f"!document.getElementById('restart').checkVisibility() && {SHOWN}")
    seen["window again"] = driver.evaluate(f"{WINDOW}.checkVisibility()")
    return seen


class Chromium:
    """Headless Chromium through site_page, which gives it real input too."""

    def __init__(self):
        self.page = site_page.Page(1280, 800)
        self.evaluate = self.page.evaluate
        self.click = self.page.click

    def open(self, url):
        self.page.call("Page.navigate", {"url": url})

    def close(self):
        self.page.close()


class EngineCase(unittest.TestCase):
    """The steps in one other engine, which `engine()` starts at a 1280 × 800 viewport, against
    the same steps in Chromium."""

    folder = None

    def engine(self):
        raise NotImplementedError

    def test_a_new_user_gets_what_chromium_gives(self):
        site = site_page.Site(self.folder)
        self.addCleanup(site.stop)
        chromium = Chromium()
        try:
            expected = use(chromium, site.url)
        finally:
            chromium.close()
        # What Chromium shows is itself checked where the right answer is known.
        self.assertEqual(expected["Distance"], "0.314")
        self.assertEqual(expected["message"], "Only one result！")
        print(f"chromium: {expected}", flush=True)

        engine = self.engine()
        self.addCleanup(engine.close)
        self.assertEqual(engine.evaluate("[innerWidth, innerHeight]"), [1280, 800])
        seen = use(engine, site.url)
        print(f"{type(engine).__name__.lower()}: {seen}", flush=True)
        for step, value in expected.items():
            with self.subTest(step=step):
                self.assertEqual(seen.get(step), value)


def main(case):
    """Runs a check of the site folder its command line names first."""
    case.folder = sys.argv.pop(1)
    unittest.main(module="__main__", verbosity=2)
