#!/usr/bin/env python3
"""What assistive technology and the keyboard meet in the built site, in headless Chromium:
every control named in the accessibility tree by its caption or its text, the tabs, both
messages as alert dialogs, and the Tab key's walk through every page in template order.

    check_accessibility.py SITE_FOLDER
"""


import site_page
from site_page import SHIFT, control, page_element, tab

# Each page: its tab, and its tab stops in template order as the accessibility tree gives
# them: (template name, role, name).
PAGES = [
    ("Distance", [
        ("calculateButton", "button", "Calculate"),
        ("focalLengthBox", "combobox", "Focal Length"),
        ("featureSizeBox", "combobox", "Target Feature Size"),
        ("pixelPitchBox", "combobox", "Pixel Pitch"),
        ("pixelsBox", "combobox", "Effective Pixels"),
        ("distanceBox", "combobox", "Result Distance"),
        ("lengthField", "textbox", "Length"),
        ("widthField", "textbox", "Width"),
        ("getFeatureSizeButton", "button", "Get Feature size↓"),
    ]),
    ("IFOV and FOV", [
        ("pixelPitchBox", "combobox", "Pixel Pitch"),
        ("focalLengthBox", "combobox", "Focal Length"),
        ("pixelsBox", "combobox", "Pixels"),
        ("fovBox", "combobox", "FOV"),
        ("calculateButton", "button", "Calculate"),
        ("constantField", "textbox", "3.14÷180X1000"),
    ]),
    ("Triangular Theorem", [
        ("fovBox", "combobox", "FOV"),
        ("targetDistanceBox", "combobox", "Target Distance"),
        ("maxSizeBox", "combobox", "Max Size in FOV"),
        ("calculateButton", "button", "Calculate"),
    ]),
    ("About", []),
]
# Named too, though out of the Tab walk while they are disabled.
DISABLED = {1: [("firstIfovBox", "combobox", "IFOV"), ("secondIfovBox", "combobox", "IFOV")]}
CLOSE_BUTTON = ("button", "Close")
# Roles of what a person acts on: none of them may go unnamed.
ACTED_ON = {"button", "combobox", "textbox", "tab", "listbox", "option", "alertdialog", "dialog"}

MESSAGES = [
    ("a word for the length", site_page.Page.enter_a_word_for_the_length, "velkcalc",
     "Please enter a number."),
    ("two results", site_page.Page.ask_for_two_results, "Attention", "Only one result！"),
]


class Accessibility(site_page.SiteCase):
    def setUp(self):
        self.page.open(self.site.url)

    def nodes_of(self, expression):
        """Role and name of each element of an expression's array, by the accessibility tree."""
        by_element = {node.get("backendDOMNodeId"): node for node in self.page.accessibility_tree()}
        return [site_page.role_and_name(by_element[element]) if element in by_element else None
                for element in self.page.backend_ids(expression)]

    def test_controls_are_named_by_their_captions_or_texts(self):
        for index, (tab_name, stops) in enumerate(PAGES):
            with self.subTest(page=tab_name):
                self.page.click(tab(index))
                self.page.wait_until(f"!{page_element(index)}.hidden")
                controls = stops + DISABLED.get(index, [])
                names = ", ".join(control(index, name) for name, _, _ in controls)
                self.assertEqual(self.nodes_of(f"[{names}]"),
                                 [(role, name) for _, role, name in controls])
                unnamed = [site_page.role_and_name(node)
                           for node in self.page.accessibility_tree()
                           if site_page.role_and_name(node)[0] in ACTED_ON
                           and not site_page.role_and_name(node)[1].strip()]
                self.assertEqual(unnamed, [])

    def test_tabs_are_tabs_named_as_the_pages(self):
        self.assertEqual(self.nodes_of("[...document.querySelectorAll('.vc-tablist > *')]"),
                         [("tab", tab_name) for tab_name, _ in PAGES])
        self.assertEqual(self.nodes_of("[document.querySelector('[data-name=closeButton]')]"),
                         [CLOSE_BUTTON])

    def test_messages_are_alert_dialogs_named_by_their_captions(self):
        for name, raise_message, caption, text in MESSAGES:
            with self.subTest(message=name):
                self.page.open(self.site.url)
                raise_message(self.page)
                dialogs = [node for node in self.page.accessibility_tree()
                           if site_page.role_and_name(node)[0] == "alertdialog"]
                self.assertEqual([(site_page.role_and_name(node),
                                   node.get("description", {}).get("value")) for node in dialogs],
                                 [(("alertdialog", caption), text)])
                self.assertEqual(self.page.focused_node(), ("button", "OK"))
                self.page.press("Enter")
                self.page.wait_until(f"!{site_page.SHOWN_MESSAGE}")

    def focus_in_order(self, stops):
        """Where Tab takes the focus from the page's first stop, once round: template names and
        what the accessibility tree says of each."""
        visited = []
        for _ in range(len(stops) + 1):
            visited.append((self.page.evaluate("document.activeElement.dataset.name"),
                            *self.page.focused_node()))
            self.page.press("Tab")
        return visited

    def test_the_keyboard_alone_reaches_every_control_of_every_page(self):
        for index, (tab_name, stops) in enumerate(PAGES):
            with self.subTest(page=tab_name):
                if stops:
                    self.assertEqual(self.focus_in_order(stops), stops + stops[:1])
                    # Back to the first stop, then out of the page to its tab.
                    self.page.press("Tab", SHIFT)
                self.page.press("Tab", SHIFT)
                self.assertEqual(self.page.focused_node(), ("tab", tab_name))
                self.page.press("Tab", SHIFT)
                self.assertEqual(self.page.focused_node(), CLOSE_BUTTON)
                self.page.press("Tab")
                self.assertEqual(self.page.focused_node(), ("tab", tab_name))
                self.page.press("ArrowRight")


if __name__ == "__main__":
    site_page.main()
