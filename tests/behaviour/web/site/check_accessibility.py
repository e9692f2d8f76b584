#!/usr/bin/env python3
"""What assistive technology and the keyboard meet in the built site, in headless Chromium:
every control named in the accessibility tree by its caption or its text, the tabs, both
messages as alert dialogs, the Camera page's status line a polite live region, the Tab key's one cycle through the window both ways, and the keys
of the tab strip.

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
    ("Camera", [
        ("detectorFormatBox", "combobox", "Detector Format (pixels)"),
        ("pixelPitchBox", "combobox", "Pixel Pitch"),
        ("focalLengthBox", "combobox", "Focal Length"),
        ("pixelsOnTargetBox", "combobox", "Pixels on Target (D / R / I)"),
        *[(f"{target.lower()}{criterion}Field", "textbox",
           f"{target}, {criterion.lower()} distance, km")
          for target in ("Human", "Vehicle", "Vessel")
          for criterion in ("Detection", "Recognition", "Identification")],
        *[(f"{axis.lower()}FovField", "textbox", f"{axis} field of view, degrees")
          for axis in ("Horizontal", "Vertical", "Diagonal")],
        ("ifovField", "textbox", "IFOV, mrad"),
        ("copyButton", "button", "Copy"),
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

    def test_the_camera_pages_status_line_is_announced_as_it_changes(self):
        self.page.click(tab(site_page.CAMERA))
        self.page.type_over(control(site_page.CAMERA, "pixelPitchBox"), "abc")
        status = control(site_page.CAMERA, "statusText")
        self.page.wait_until(f"{status}.textContent.startsWith('Pixel pitch')")
        node = next(node for node in self.page.accessibility_tree()
                    if node.get("backendDOMNodeId") == self.page.backend_ids(f"[{status}]")[0])
        live = {item["name"]: item["value"].get("value") for item in node.get("properties", [])}
        self.assertEqual((site_page.role_and_name(node)[0], live.get("live")),
                         ("status", "polite"))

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

    def focused(self):
        """Template name and what the accessibility tree says of the focused control; a tab
        has no template name."""
        return (self.page.evaluate("document.activeElement.dataset.name || ''"),
                *self.page.focused_node())

    def walk(self, steps, modifiers=0):
        """Where the focus is now and after each of `steps` presses of Tab."""
        visited = [self.focused()]
        for _ in range(steps):
            self.page.press("Tab", modifiers)
            visited.append(self.focused())
        return visited

    def test_tab_walks_one_cycle_through_the_window_and_shift_tab_walks_it_back(self):
        for index, (tab_name, stops) in enumerate(PAGES):
            with self.subTest(page=tab_name):
                self.page.click(tab(index))
                self.page.evaluate(f"{tab(index)}.focus()")
                cycle = [("", "tab", tab_name)] + stops + [("closeButton", *CLOSE_BUTTON)]
                self.assertEqual(self.walk(len(cycle) - 1), cycle)
                self.assertEqual(self.walk(len(cycle) - 1, SHIFT), cycle[::-1])
                # Past either end the focus leaves the window, as it leaves any web page.
                self.page.press("Tab", SHIFT)
                self.assertFalse(self.page.evaluate(
                    "!!document.activeElement.closest('.vc-window')"))

    def look_of_focused(self, margin=4):
        """A picture of the focused element and a margin around it, and where it was taken."""
        left, top, width, height = self.page.evaluate(
            "(() => { const r = document.activeElement.getBoundingClientRect(); "
            "return [r.left, r.top, r.width, r.height]; })()")
        clip = {"x": left - margin, "y": top - margin, "width": width + 2 * margin,
                "height": height + 2 * margin, "scale": 1}
        return self.page.call("Page.captureScreenshot", {"clip": clip})["data"], clip

    def test_every_stop_looks_different_while_it_has_the_focus(self):
        for index, (tab_name, stops) in enumerate(PAGES):
            self.page.click(tab(index))
            # Onto the tab by the keyboard, whose focus it shows, unlike the pointer's.
            self.page.press("Tab")
            self.page.press("Tab", SHIFT)
            for name in [tab_name] + [name for name, _, _ in stops] + ["closeButton"]:
                with self.subTest(page=tab_name, stop=name):
                    focused, clip = self.look_of_focused()
                    self.page.press("Tab")
                    unfocused = self.page.call("Page.captureScreenshot", {"clip": clip})["data"]
                    self.assertNotEqual(focused, unfocused)

    def test_keys_in_the_tab_strip_show_the_pages_and_keep_the_focus_on_the_tabs(self):
        names = [name for name, _ in PAGES]
        last = len(PAGES) - 1
        self.page.evaluate(f"{tab(0)}.focus()")
        for key, expected in [("ArrowRight", 1), ("ArrowRight", 2), ("End", last),
                              ("ArrowRight", 0), ("ArrowLeft", last), ("Home", 0)]:
            with self.subTest(key=key):
                self.page.press(key)
                self.assertEqual(self.page.focused_node(), ("tab", names[expected]))
                self.assertTrue(self.page.evaluate(
                    f"{page_element(expected)}.checkVisibility()"))


if __name__ == "__main__":
    site_page.main()
