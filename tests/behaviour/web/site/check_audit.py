#!/usr/bin/env python3
"""An audit of the built site by axe-core, a checker independent of this project, with every
rule it has, in every state a person meets: each page, the Camera page with an input it cannot
read, a list open, both messages, the close button's tooltip, and the page once the program
has closed; on a desktop's screen and on a phone's, in the compact layout.

    check_audit.py SITE_FOLDER

The environment variable VELKCALC_AXE names axe-core's axe.min.js (scripts/test-web.sh
installs it).
"""

import os
import pathlib
import unittest

import site_page
from site_page import control, tab

AUDIT = """axe.run(document, {runOnly : {type : 'rule', values : axe.getRules().map((r) => r.ruleId)}})
    .then((result) => result.violations.flatMap((violation) => violation.nodes.map(
        (node) => [violation.id, node.target.join(' '), node.failureSummary])))"""


class Audit(site_page.SiteCase):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.axe = pathlib.Path(os.environ["VELKCALC_AXE"]).read_text()

    def setUp(self):
        self.page.open(self.site.url)

    def violations(self):
        self.page.evaluate(self.axe)
        return [tuple(finding) for finding in self.page.evaluate(AUDIT)]

    def test_every_page(self):
        for index in range(self.page.evaluate("document.querySelectorAll('[role=tab]').length")):
            with self.subTest(page=index):
                self.page.click(tab(index))
                self.assertEqual(self.violations(), [])

    def test_the_camera_page_with_a_bad_input(self):
        self.page.click(tab(site_page.CAMERA))
        self.page.type_over(control(site_page.CAMERA, "pixelPitchBox"), "abc")
        self.page.wait_until(f"{control(site_page.CAMERA, 'statusText')}.textContent !== ''")
        self.assertEqual(self.violations(), [])

    def test_a_list_open(self):
        self.page.click(f"{control(0, 'focalLengthBox')}.parentElement"
                        ".querySelector('.vc-combo-button')")
        self.assertTrue(self.page.evaluate(
            f"{control(0, 'focalLengthBox')}.getAttribute('aria-expanded') === 'true'"))
        self.assertEqual(self.violations(), [])

    def test_each_message(self):
        for raise_message in (site_page.Page.enter_a_word_for_the_length,
                              site_page.Page.ask_for_two_results):
            with self.subTest(message=raise_message.__name__):
                raise_message(self.page)
                self.assertEqual(self.violations(), [])
                self.page.press("Enter")
                self.page.wait_until(f"!{site_page.SHOWN_MESSAGE}")

    def test_the_close_buttons_tooltip(self):
        self.page.hover("document.querySelector('[data-name=closeButton]')")
        self.page.wait_until("!!document.querySelector('[role=tooltip]:not([hidden])')")
        self.assertEqual(self.violations(), [])

    def test_the_page_once_the_program_has_closed(self):
        self.page.click("document.querySelector('[data-name=closeButton]')")
        self.page.wait_until("!document.getElementById('restart').hidden")
        self.assertEqual(self.violations(), [])


class PhoneAudit(Audit):
    """The same states on a phone held upright, 360 × 740 CSS pixels with touch."""

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.page.browser.emulate_phone(360, 740)

    def setUp(self):
        super().setUp()
        self.assertTrue(self.page.evaluate(
            "document.querySelector('.vc-window').classList.contains('vc-compact')"))

    @unittest.skip("a tooltip follows the mouse alone: a phone has none")
    def test_the_close_buttons_tooltip(self):
        pass


if __name__ == "__main__":
    site_page.main()
