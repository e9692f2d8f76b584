#!/usr/bin/env python3
"""The Camera page's inputs in the built site's address: a link that holds them opens the Camera
tab with them; a fragment the page cannot read, however made, opens the window as a new visit
does, with nothing run, made, fetched or shown from it; and a changed input replaces the
address's fragment, adding no step to the browser's history.

    check_camera_link.py SITE_FOLDER
"""

import site_page
from site_page import CAMERA, control, tab

INPUTS = ["detectorFormatBox", "pixelPitchBox", "focalLengthBox", "pixelsOnTargetBox"]

# Fragments no link the page writes holds, each with what makes it unreadable.
BAD_FRAGMENTS = [
    ("markup", "camera=<img src=x onerror=alert(1)>"),
    ("an escaped script", "%3Cscript%3Ealert(2)%3C/script%3E"),
    ("a script after the inputs", "camera=640x512/17/40/1.5_6_12<script>alert(3)</script>"),
    ("a script address", "javascript:alert(4)"),
    ("over-long", "camera=640x512/17/40/1.5_6_" + "1" * 300),
    ("an input missing", "camera=640x512/17/40"),
    ("an input too many", "camera=640x512/17/40/1.5_6_12/9"),
    ("no detector", "camera=0x512/17/40/1.5_6_12"),
    ("a negative pitch", "camera=640x512/-17/40/1.5_6_12"),
    ("a blank", "camera=640x512/17/40/1.5%206_12"),
    ("another page's name", "distance=640x512/17/40/1.5_6_12"),
]

# All the page shows and holds: the tab selected, every field's text and every element's, and
# every element outside the window.
PAGE_STATE = """(() => {
    const window = document.querySelector('.vc-window');
    return [[...document.querySelectorAll('[role=tab]')]
                .findIndex((tab) => tab.getAttribute('aria-selected') === 'true'),
            [...window.querySelectorAll('input')].map((field) => field.value),
            window.textContent, document.title,
            [...document.querySelectorAll('*')].filter((element) => !window.contains(element))
                .map((element) => element.outerHTML.slice(0, 80))];
})()"""

# From the first script the page runs: the messages a script would raise.
WATCH = "window.velkcalcAlerts = []; window.alert = (text) => velkcalcAlerts.push(text);"


def inputs():
    return f"[{', '.join(f'{control(CAMERA, name)}.value' for name in INPUTS)}]"


class CameraLink(site_page.SiteCase):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.page.call("Page.addScriptToEvaluateOnNewDocument", {"source": WATCH})

    def visit(self, fragment=""):
        self.page.open_anew(self.site.url + (f"#{fragment}" if fragment else ""))

    def test_a_link_with_inputs_opens_the_camera_tab_with_them(self):
        self.visit("camera=1280x1024/12/25/2_8_16")
        self.assertEqual(self.page.evaluate(f"{tab(CAMERA)}.getAttribute('aria-selected')"),
                         "true")
        self.assertTrue(self.page.evaluate(f"{site_page.page_element(CAMERA)}.checkVisibility()"))
        self.assertEqual(self.page.evaluate(inputs()), ["1280×1024", "12", "25", "2 / 8 / 16"])
        # 12 µm behind 25 mm.
        self.assertEqual(self.page.evaluate(f"{control(CAMERA, 'ifovField')}.value"), "0.480")

    def test_a_fragment_it_cannot_read_opens_the_window_as_a_new_visit_does(self):
        self.visit()
        start = self.page.evaluate(PAGE_STATE)
        self.assertEqual(start[0], 0)
        for name, fragment in BAD_FRAGMENTS:
            with self.subTest(fragment=name):
                self.site.requested.clear()
                self.page.browser.events.clear()
                self.visit(fragment)
                self.assertEqual(self.page.evaluate(PAGE_STATE), start)
                self.assertEqual(self.page.evaluate("velkcalcAlerts"), [])
                self.assertEqual([path for path in self.site.requested if path == "/x"], [])
                self.assertEqual([event["method"] for event in self.page.browser.events
                                  if event["method"] in ("Runtime.exceptionThrown",
                                                         "Page.javascriptDialogOpening")], [])

    def test_a_changed_input_replaces_the_fragment_without_a_step_in_history(self):
        self.visit()
        self.page.click(tab(CAMERA))
        steps = self.page.evaluate("history.length")
        # What is put into a box, how, and the fragment the address then holds.
        changes = [
            ("typed", lambda: self.page.type_over(control(CAMERA, "focalLengthBox"), "25"),
             "#camera=640x512/17/25/1.5_6_12"),
            ("chosen from a list", lambda: self.page.choose(CAMERA, "pixelPitchBox", 0),
             "#camera=640x512/12/25/1.5_6_12"),
            ("unreadable", lambda: self.page.type_over(control(CAMERA, "pixelPitchBox"), "abc"),
             ""),
        ]
        for name, change, fragment in changes:
            with self.subTest(change=name):
                change()
                self.page.wait_until(f"location.hash === {fragment!r}")
                self.assertEqual(self.page.evaluate("history.length"), steps)

if __name__ == "__main__":
    site_page.main()
