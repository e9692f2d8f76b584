#!/usr/bin/env python3
"""Which font files Chromium drew the built site's texts with: the program's own face alone,
for every text of every page, every quantity box's list, both messages and the close button's
tooltip.

    check_fonts.py SITE_FOLDER
"""


import site_page
from site_page import control, tab

FACE = "VelkCalc Sans"

# Each element shown that holds text of its own: text nodes' parents, and fields with text.
SHOWN_TEXT_HOLDERS = """(() => {
    const shown = (element) => element.checkVisibility({opacityProperty: true,
                                                        visibilityProperty: true});
    const holders = new Set();
    const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
    for (let text = walker.nextNode(); text; text = walker.nextNode())
        if (text.data.trim() && shown(text.parentElement))
            holders.add(text.parentElement);
    for (const field of document.querySelectorAll('input'))
        if (field.value.trim() && shown(field))
            holders.add(field);
    return [...holders];
})()"""


def show_page(index):
    return lambda page: page.click(tab(index))


def hover_close_button(page):
    page.click(tab(0))
    x, y = page.evaluate("(() => { const r = document.querySelector('[data-name=closeButton]')"
                         ".getBoundingClientRect(); return [r.left + r.width / 2, r.top + 4]; })()")
    page.call("Input.dispatchMouseEvent", {"type": "mouseMoved", "x": x, "y": y})
    page.wait_until("document.querySelector('[role=tooltip]')?.checkVisibility()")


def unreadable_pixel_pitch(page):
    page.click(tab(site_page.CAMERA))
    page.type_over(control(site_page.CAMERA, "pixelPitchBox"), "?")
    page.wait_until(f"{control(site_page.CAMERA, 'statusText')}.textContent !== ''")


# What is shown, how a person shows it, and texts it must hold, so no scene passes empty.
SCENES = [
    ("Distance page", show_page(0),
     ["Focal Length", "Get Feature size↓",
      "（Detection 1~2;Recognition 6~8;\nIdentification 12）", "───────────────────────────",
      "1.65Human"]),
    ("IFOV and FOV page", show_page(1), ["3.14÷180X1000", "°", "mrad", "17.45"]),
    ("Triangular Theorem page", show_page(2),
     ["tan(FOV÷2)  *  Target DistanceX2  =  Max Size in FOV", "Max Size in FOV"]),
    ("Camera page", show_page(site_page.CAMERA),
     ["Detector Format (pixels)", "640×512", "Pixels on Target (D / R / I)", "1.5 / 6 / 12",
      "Lens-geometry FOV, °", "0.425"]),
    ("Camera page with an input it cannot read", unreadable_pixel_pitch,
     ["—", "Pixel pitch: enter a number greater than 0."]),
    ("About page", show_page(4),
     ["VelkCalc v1.7 en",
      "Made by the VelkCalc makers. Its figures are estimates, not guarantees."]),
    ("message for a word", site_page.Page.enter_a_word_for_the_length,
     ["velkcalc", "Please enter a number.", "OK"]),
    ("message for two results", site_page.Page.ask_for_two_results,
     ["Attention", "Only one result！", "OK"]),
    ("close button's tooltip", hover_close_button, ["Close"]),
]


class Fonts(site_page.SiteCase):
    def drawn_with(self):
        """Each shown text, with the families of the font files that drew it."""
        page = self.page
        page.call("DOM.getDocument", {"depth": 0})
        drawn = []
        for holder in page.objects(SHOWN_TEXT_HOLDERS):
            text = page.call("Runtime.callFunctionOn", {
                "objectId": holder, "returnByValue": True,
                "functionDeclaration": "function () { return this.tagName === 'INPUT' ? "
                                       "this.value : this.textContent; }"})["result"]["value"]
            node = page.call("DOM.requestNode", {"objectId": holder})["nodeId"]
            fonts = page.call("CSS.getPlatformFontsForNode", {"nodeId": node})["fonts"]
            drawn.append((text, sorted({(font["familyName"], font["isCustomFont"])
                                        for font in fonts})))
        return drawn

    def assert_drawn_with_the_face_alone(self, drawn):
        self.assertEqual([(text, families) for text, families in drawn
                          if families != [(FACE, True)]], [])

    def test_every_text_is_drawn_with_the_programs_own_face_alone(self):
        for scene, show, landmarks in SCENES:
            with self.subTest(scene=scene):
                self.page.open(self.site.url)
                show(self.page)
                drawn = self.drawn_with()
                shown = {text for text, _ in drawn}
                self.assertEqual([text for text in landmarks if text not in shown], [])
                self.assert_drawn_with_the_face_alone(drawn)

    def test_every_list_is_drawn_with_the_programs_own_face_alone(self):
        self.page.open(self.site.url)
        for index, name in enumerate(["Distance", "IFOV and FOV", "Triangular Theorem",
                                      "Camera"]):
            self.page.click(tab(index))
            boxes = self.page.evaluate(
                f"[...{site_page.page_element(index)}.querySelectorAll("
                "'[role=combobox]:not(:disabled)')].map((box) => box.dataset.name)")
            for box in boxes:
                with self.subTest(page=name, box=box):
                    list_of_box = f"{control(index, box)}.parentElement"
                    self.page.click(f"{list_of_box}.querySelector('.vc-combo-button')")
                    items = self.page.evaluate(f"[...{list_of_box}.querySelectorAll("
                                               "'[role=option]')].map((item) => item.textContent)")
                    drawn = self.drawn_with()
                    self.assertEqual([item for item in items
                                      if item not in {text for text, _ in drawn}], [])
                    self.assert_drawn_with_the_face_alone(drawn)
                    # The list closes, or it covers the boxes below it.
                    self.page.press("Escape")

    def test_the_window_waits_for_a_late_style_sheet(self):
        # Its face and the controls' looks come with the style sheet: a window built before it
        # came would keep sizes measured in another font, and places worked out without them.
        self.site.delays["/velkcalc.css"] = 1.0
        page = site_page.Page()  # a profile of its own: no service worker answers from its cache
        try:
            page.open(self.site.url)
            outside = page.evaluate("""(() => {
                const window = document.querySelector('.vc-window').getBoundingClientRect();
                const inside = (box) => box.left >= window.left && box.right <= window.right &&
                                        box.top >= window.top && box.bottom <= window.bottom;
                return [...document.querySelectorAll('.vc-window [data-name]')]
                    .filter((element) => element.checkVisibility())
                    .filter((element) => !inside(element.getBoundingClientRect()))
                    .map((element) => element.dataset.name);
            })()""")
            self.assertEqual(outside, [])
            self.assertTrue(page.evaluate(f"document.fonts.check('12px \"{FACE}\"')"))
        finally:
            del self.site.delays["/velkcalc.css"]
            page.close()


if __name__ == "__main__":
    site_page.main()
