#!/usr/bin/env python3
"""The window's two layouts in the built site: on a phone's screen the compact one, as wide as
the screen, its texts legible and its targets large enough for a finger; turned sideways or
back, the same controls moved with their texts, selections and focus kept, the window whole in
view; and dragged anywhere, still within reach.

    check_layouts.py SITE_FOLDER
"""

import site_page
from site_page import control, page_element, tab

WINDOW = "document.querySelector('.vc-window')"
COMPACT = f"{WINDOW}.classList.contains('vc-compact')"

# In the compact layout: the least size of a text, and of each kind of target.
LEAST_TEXT = 12
MAIN_TARGETS = ("[role=combobox]", ".vc-combo-button", "button", "[role=tab]")
LEAST_MAIN_TARGET = 44
SMALL_TARGETS = ("input.vc-edit",)
LEAST_SMALL_TARGET = 24


class Layouts(site_page.SiteCase):
    def show(self, width, height):
        self.page.browser.emulate_phone(width, height, scale=1)

    def tearDown(self):
        self.page.call("Emulation.clearDeviceMetricsOverride")

    def smallest(self, selectors):
        """The least width and height among the shown elements the selectors find in the
        window."""
        return self.page.evaluate(f"""(() => {{
            const shown = [...{WINDOW}.querySelectorAll({list(selectors)!r}.join(','))]
                .filter((element) => element.checkVisibility());
            const boxes = shown.map((element) => element.getBoundingClientRect());
            return [Math.min(...boxes.map((box) => box.width)),
                    Math.min(...boxes.map((box) => box.height))];
        }})()""")

    def test_a_phone_held_upright_gets_the_compact_layout(self):
        self.show(360, 740)
        self.page.open(self.site.url)
        self.assertTrue(self.page.evaluate(COMPACT))
        self.assertEqual(self.page.evaluate(f"Math.round({WINDOW}.getBoundingClientRect().width)"),
                         360)
        for index in range(4):
            with self.subTest(page=index):
                self.page.click(tab(index))
                least_text = self.page.evaluate(f"""Math.min(...[...{WINDOW}.querySelectorAll('*')]
                    .filter((element) => element.checkVisibility() &&
                        [...element.childNodes].some((node) => node.nodeType === 3 &&
                                                              node.textContent.trim()))
                    .map((element) => parseFloat(getComputedStyle(element).fontSize) *
                                      {WINDOW}.getBoundingClientRect().width /
                                      {WINDOW}.offsetWidth))""")
                self.assertGreaterEqual(least_text, LEAST_TEXT)
                self.assertGreaterEqual(min(self.smallest(MAIN_TARGETS)),
                                        LEAST_MAIN_TARGET)
                if index == 0:
                    self.assertGreaterEqual(min(self.smallest(SMALL_TARGETS)),
                                            LEAST_SMALL_TARGET)

    def test_turning_the_phone_moves_the_same_controls_and_keeps_what_was_entered(self):
        self.show(1280, 800)
        self.page.open(self.site.url)
        box = control(0, "focalLengthBox")
        self.page.type_over(box, "123abc")
        self.page.evaluate(f"{box}.setSelectionRange(1, 4)")
        state = (f"[{box}.value, {box}.selectionStart, {box}.selectionEnd, "
                 "document.activeElement.dataset.name]")
        before = self.page.evaluate(state)
        for width, height, compact in [(360, 740, True), (740, 360, False), (360, 740, True),
                                       (1280, 800, False)]:
            with self.subTest(viewport=f"{width}×{height}"):
                self.show(width, height)
                self.page.wait_until(f"{COMPACT} === {str(compact).lower()}")
                self.assertEqual(self.page.evaluate(state), before)
                self.assertTrue(self.page.evaluate(f"{page_element(0)}.checkVisibility()"))
                # Whole in view: the page scrolls neither way.
                self.assertEqual(self.page.evaluate(
                    "[document.documentElement.scrollWidth, document.documentElement.scrollHeight]"),
                    self.page.evaluate("[document.documentElement.clientWidth, "
                                       "document.documentElement.clientHeight]"))

    def test_a_window_dragged_away_keeps_its_top_edge_in_reach(self):
        self.show(1280, 800)
        self.page.open(self.site.url)
        start = self.page.evaluate(f"(() => {{ const r = {WINDOW}.getBoundingClientRect(); "
                                   "return [r.left + r.width / 2, r.top + 20]; })()")
        for x, y in [(4000, 3000), (-4000, -3000)]:
            with self.subTest(towards=(x, y)):
                self.page.drag(start, (start[0] + x, start[1] + y))
                box = self.page.evaluate(f"(() => {{ const r = {WINDOW}.getBoundingClientRect(); "
                                         "return [r.left, r.top, r.right]; })()")
                self.assertGreaterEqual(box[0], 0)
                self.assertGreaterEqual(box[1], 0)
                self.assertLessEqual(box[2], 1280)
                self.assertLessEqual(box[1], 800 - 48)
                self.assertEqual(self.page.evaluate("document.documentElement.scrollWidth"), 1280)
                start = self.page.evaluate(f"(() => {{ const r = {WINDOW}.getBoundingClientRect(); "
                                           "return [r.left + r.width / 2, r.top + 20]; })()")


if __name__ == "__main__":
    site_page.main()
