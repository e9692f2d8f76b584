#!/usr/bin/env python3
"""The window's two layouts in the built site: on a phone's screen the compact one, as wide as
the screen, its texts legible and its targets large enough for a finger; on every touch screen,
phones and tablets upright and sideways, the compact one fitted to the screen, no target covering
another, held upright with the tabs and the whole page shown in view, Calculate and the result
among it; on a desktop zoomed to 200 %, legible within two screens' height; turned sideways or
back, the same controls moved with their texts, selections and focus kept, the window in view;
and dragged anywhere, still within reach.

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
# Touch screens from a small phone to a large tablet, upright and sideways: (width, height).
TOUCH_SCREENS = [(360, 640), (640, 360), (915, 412), (768, 1024), (1024, 1366)]
SMALL_TARGETS = ("input.vc-edit",)
LEAST_SMALL_TARGET = 24
# What a finger aims at, as it grows: a combo box's whole frame, its field and button within it.
TARGET_FRAMES = (".vc-combo", "button", "[role=tab]", "input.vc-edit")


SHOWN_PAGE = "[...document.querySelectorAll('[role=tabpanel]')].find((p) => p.checkVisibility())"
LEAST_TEXT_SHOWN = f"""Math.min(...[...{WINDOW}.querySelectorAll('*')]
    .filter((element) => element.checkVisibility() &&
        [...element.childNodes].some((node) => node.nodeType === 3 && node.textContent.trim()))
    .map((element) => parseFloat(getComputedStyle(element).fontSize) *
                      {WINDOW}.getBoundingClientRect().width / {WINDOW}.offsetWidth))"""
PAGE_COUNT = "document.querySelectorAll('[role=tab]').length"


def rect_of(expression):
    return (f"(() => {{ const r = ({expression}).getBoundingClientRect(); "
            "return [r.left, r.top, r.right, r.bottom]; })()")


class Layouts(site_page.SiteCase):
    def show(self, width, height):
        self.page.browser.emulate_phone(width, height, scale=1)
        self.settle(width, height)

    def show_with_a_mouse(self, width, height, scale=1):
        self.page.call("Emulation.setTouchEmulationEnabled", {"enabled": False})
        self.page.call("Emulation.setDeviceMetricsOverride",
                       {"width": width, "height": height, "deviceScaleFactor": scale,
                        "mobile": False})
        self.settle(width, height)

    def settle(self, width, height):
        """Waits for the page to have heard of the new screen and laid out for it."""
        self.page.wait_until(f"innerWidth === {width} && innerHeight === {height}")
        self.page.evaluate("new Promise((done) => requestAnimationFrame(() => "
                           "requestAnimationFrame(done)))")

    def tearDown(self):
        self.page.call("Emulation.clearDeviceMetricsOverride")
        self.page.call("Emulation.setTouchEmulationEnabled", {"enabled": False})

    def assert_within_width(self, width):
        left, _, right, _ = self.page.evaluate(rect_of(WINDOW))
        self.assertGreaterEqual(left, 0)
        self.assertLessEqual(right, width)
        self.assertEqual(self.page.evaluate("document.documentElement.scrollWidth"), width)

    def test_every_touch_screen_gets_legible_text_and_fingertip_targets(self):
        for width, height in TOUCH_SCREENS:
            self.show(width, height)
            self.page.open(self.site.url)
            for index in range(self.page.evaluate(PAGE_COUNT)):
                with self.subTest(screen=f"{width}×{height}", page=index):
                    self.page.tap(tab(index))
                    self.page.wait_until(f"{page_element(index)}.checkVisibility()")
                    self.assertTrue(self.page.evaluate(COMPACT))
                    self.assertGreaterEqual(self.page.evaluate(LEAST_TEXT_SHOWN), LEAST_TEXT)
                    self.assertGreaterEqual(min(self.smallest(MAIN_TARGETS)), LEAST_MAIN_TARGET)
                    self.assert_within_width(width)
                    self.assert_targets_apart()
                    if height > width:
                        self.assert_the_page_needs_no_scrolling(height)
            with self.subTest(screen=f"{width}×{height}", shown="a list"):
                self.page.tap(tab(0))
                self.page.tap(f"{control(0, 'focalLengthBox')}.parentElement"
                              ".querySelector('.vc-combo-button')")
                self.assertGreaterEqual(min(self.smallest(("[role=option]",))), LEAST_MAIN_TARGET)
                self.page.tap(f"{control(0, 'focalLengthBox')}.parentElement"
                              ".querySelector('.vc-combo-button')")
            with self.subTest(screen=f"{width}×{height}", shown="a message"):
                self.page.evaluate(f"{control(0, 'lengthField')}.scrollIntoView()")
                self.page.enter_a_word_for_the_length()
                ok = self.page.evaluate(rect_of("document.querySelector('.vc-message-ok')"))
                self.assertGreaterEqual(ok[2] - ok[0], LEAST_MAIN_TARGET)
                self.assertGreaterEqual(ok[3] - ok[1], LEAST_MAIN_TARGET)
                self.assertGreaterEqual(self.page.evaluate(
                    "parseFloat(getComputedStyle(document.querySelector('.vc-message-text'))"
                    ".fontSize)"), LEAST_TEXT)
                self.page.tap("document.querySelector('.vc-message-ok')")

    def assert_the_page_needs_no_scrolling(self, height):
        """Every tab and every control of the page shown in view and within the page, the boxes,
        Calculate and the box the result goes to among them, and the page does not scroll."""
        self.assertEqual(self.page.evaluate("document.documentElement.scrollHeight"), height)
        page_top, page_bottom = self.page.evaluate(
            f"(() => {{ const r = {SHOWN_PAGE}.getBoundingClientRect(); "
            "return [r.top, r.bottom]; })()")
        for name, top, bottom in self.page.evaluate(f"""[...{SHOWN_PAGE}.children]
                .filter((control) => control.checkVisibility())
                .map((control) => {{ const r = control.getBoundingClientRect();
                    const named = control.dataset.name ? control
                                                       : control.querySelector('[data-name]');
                    return [named ? named.dataset.name : control.className, r.top, r.bottom];
                }})"""):
            with self.subTest(control=name):
                self.assertGreaterEqual(top, page_top - 0.5)
                self.assertLessEqual(bottom, min(page_bottom, height) + 0.5)
        for top, bottom in self.page.evaluate(
                "[...document.querySelectorAll('[role=tab]')].map((tab) => "
                "{ const r = tab.getBoundingClientRect(); return [r.top, r.bottom]; })"):
            self.assertGreaterEqual(top, 0)
            self.assertLessEqual(bottom, height)

    def assert_targets_apart(self):
        """No target a finger may aim at covers another, as they grow to a fingertip; tabs
        alone overlap by their edges, as drawn."""
        overlaps = self.page.evaluate(f"""(() => {{
            const targets = [...{WINDOW}.querySelectorAll({list(TARGET_FRAMES)!r}.join(','))]
                .filter((target) => target.checkVisibility());
            const boxes = targets.map((target) => target.getBoundingClientRect());
            const name = (target) => (target.closest('.vc-combo') || target)
                .querySelector('[data-name]')?.dataset.name || target.dataset.name ||
                target.textContent;
            const found = [];
            targets.forEach((one, i) => targets.slice(i + 1).forEach((other, j) => {{
                const a = boxes[i], b = boxes[i + 1 + j];
                const apart = Math.min(a.right, b.right) - Math.max(a.left, b.left) <= 0.5 ||
                              Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top) <= 0.5;
                const nested = one.contains(other) || other.contains(one);
                const tabs = one.matches('[role=tab]') && other.matches('[role=tab]');
                if (!apart && !nested && !tabs)
                    found.push([name(one), name(other)]);
            }}));
            return found;
        }})()""")
        self.assertEqual(overlaps, [])

    def test_a_desktop_zoomed_to_twice_the_size_needs_at_most_one_more_screen(self):
        # 1280 × 800 device pixels at 200 % are 640 × 400 CSS pixels.
        self.show_with_a_mouse(640, 400, scale=2)
        self.page.open(self.site.url)
        for index in range(self.page.evaluate(PAGE_COUNT)):
            with self.subTest(page=index):
                self.page.click(tab(index))
                self.page.wait_until(f"{page_element(index)}.checkVisibility()")
                self.assertGreaterEqual(self.page.evaluate(LEAST_TEXT_SHOWN), LEAST_TEXT)
                self.assert_within_width(640)
                self.assertLessEqual(
                    self.page.evaluate("document.documentElement.scrollHeight"), 2 * 400)

    def test_a_desktop_with_a_mouse_keeps_the_window_of_its_template(self):
        self.show_with_a_mouse(1280, 800)
        self.page.open(self.site.url)
        self.assertFalse(self.page.evaluate(COMPACT))
        self.assertEqual(self.page.evaluate(f"{WINDOW}.style.transform"), "")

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
        for index in range(self.page.evaluate(PAGE_COUNT)):
            with self.subTest(page=index):
                self.page.click(tab(index))
                self.assertGreaterEqual(self.page.evaluate(LEAST_TEXT_SHOWN), LEAST_TEXT)
                self.assertGreaterEqual(min(self.smallest(MAIN_TARGETS)),
                                        LEAST_MAIN_TARGET)
                if index == 0:
                    self.assertGreaterEqual(min(self.smallest(SMALL_TARGETS)),
                                            LEAST_SMALL_TARGET)

    def test_turning_the_phone_moves_the_same_controls_and_keeps_what_was_entered(self):
        self.show_with_a_mouse(1280, 800)
        self.page.open(self.site.url)
        box = control(0, "focalLengthBox")
        self.page.type_over(box, "123abc")
        self.page.evaluate(f"{box}.setSelectionRange(1, 4)")
        state = (f"[{box}.value, {box}.selectionStart, {box}.selectionEnd, "
                 "document.activeElement.dataset.name]")
        before = self.page.evaluate(state)
        # A mouse's narrow screen, a finger's upright and sideways, a mouse's desktop.
        for width, height, touch, compact in [(360, 740, False, True), (360, 740, True, True),
                                              (740, 360, True, True), (360, 740, True, True),
                                              (1280, 800, False, False)]:
            with self.subTest(viewport=f"{width}×{height}", touch=touch):
                if touch:
                    self.show(width, height)
                else:
                    self.show_with_a_mouse(width, height)
                self.page.wait_until(f"{COMPACT} === {str(compact).lower()}")
                self.assertEqual(self.page.evaluate(state), before)
                self.assertTrue(self.page.evaluate(f"{page_element(0)}.checkVisibility()"))
                # In view: the page never scrolls sideways, and down by at most another screen.
                self.assertEqual(self.page.evaluate("document.documentElement.scrollWidth"), width)
                self.assertLessEqual(
                    self.page.evaluate("document.documentElement.scrollHeight"), 2 * height)

    def test_a_window_dragged_away_keeps_its_top_edge_in_reach(self):
        self.show_with_a_mouse(1280, 800)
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
