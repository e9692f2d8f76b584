#!/usr/bin/env python3
"""What a finger does on a phone held upright: a pick from a list brings up no on-screen
keyboard, a tapped tab shows no focus ring, which the keyboard's keys show, and as the on-screen
keyboard comes up the box typed into stays in view.

    check_touch.py SITE_FOLDER
"""

import site_page
from site_page import control, tab

ACTIVE_NAME = "document.activeElement.dataset.name || document.activeElement.getAttribute('role')"


class Touch(site_page.SiteCase):
    def setUp(self):
        self.page.browser.emulate_phone(360, 640, scale=1)
        self.page.open(self.site.url)

    def tearDown(self):
        self.page.call("Emulation.clearDeviceMetricsOverride")
        self.page.call("Emulation.setTouchEmulationEnabled", {"enabled": False})

    def show(self, width, height):
        self.page.browser.emulate_phone(width, height, scale=1)
        self.page.wait_until(f"innerWidth === {width} && innerHeight === {height}")
        self.page.evaluate("new Promise((done) => requestAnimationFrame(() => "
                           "requestAnimationFrame(done)))")

    def test_a_tapped_pick_leaves_the_focus_where_it_was_with_the_text_chosen(self):
        box = control(0, "pixelPitchBox")
        self.page.tap(tab(0))
        before = self.page.evaluate(ACTIVE_NAME)
        self.page.tap(f"{box}.parentElement.querySelector('.vc-combo-button')")
        option = f"{box}.parentElement.querySelectorAll('[role=option]')[2]"
        self.page.wait_until(f"{option}.checkVisibility()")
        text = self.page.evaluate(f"{option}.textContent")
        self.page.tap(option)
        self.page.wait_until(f"!{option}.checkVisibility()")
        self.assertEqual(self.page.evaluate(ACTIVE_NAME), before)
        self.assertEqual(self.page.evaluate(f"[{box}.value, {box}.selectionStart, {box}.selectionEnd]"),
                         [text, 0, len(text)])

    def test_a_tab_shows_its_focus_for_the_keyboard_alone(self):
        ring = "document.activeElement.matches(':focus-visible')"
        self.page.tap(tab(1))
        self.page.wait_until(f"document.activeElement === {tab(1)}")
        self.assertFalse(self.page.evaluate(ring))
        self.page.press("ArrowRight")
        self.page.wait_until(f"document.activeElement === {tab(2)}")
        self.assertTrue(self.page.evaluate(ring))

    def test_the_box_typed_into_stays_in_view_with_the_keyboard_up(self):
        for name in ("focalLengthBox", "pixelsBox", "distanceBox"):
            with self.subTest(box=name):
                self.page.tap(tab(0))
                self.page.tap(control(0, name))
                self.page.wait_until(f"document.activeElement === {control(0, name)}")
                # The keyboard takes the lower part of the screen.
                self.show(360, 400)
                top, bottom = self.page.evaluate(
                    f"(() => {{ const r = {control(0, name)}.parentElement"
                    ".getBoundingClientRect(); const v = visualViewport; "
                    "return [r.top - v.offsetTop, r.bottom - v.offsetTop]; })()")
                self.assertGreaterEqual(top, 0)
                self.assertLessEqual(bottom, self.page.evaluate("visualViewport.height"))
                self.show(360, 640)


if __name__ == "__main__":
    site_page.main()
