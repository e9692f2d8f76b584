#!/usr/bin/env python3
"""Text that is not a number, put into the built site's boxes as a person would: markup typed,
scripts, line breaks and control characters pasted, 100,000 characters. It stays text in its
box: no element made, no script run, nothing fetched, the other boxes as they were, and the page
calculates as before once a number is put back.

    check_bad_input.py SITE_FOLDER
"""


import site_page
from site_page import control

LIMIT = 32767  # the fields' length limit, the desktop's edit control's

# What is put into a box, how, and what the box then holds.
INPUTS = [
    ("markup typed", "type", '<img src=x onerror="window.velkcalcRan=1">',
     '<img src=x onerror="window.velkcalcRan=1">'),
    ("script pasted", "paste", "<script>window.velkcalcRan=2</script><b>5</b>",
     "<script>window.velkcalcRan=2</script><b>5</b>"),
    ("markup with line breaks pasted", "paste",
     '12\n<svg onload="window.velkcalcRan=3">\r\n34\r5\n\n',
     '12 <svg onload="window.velkcalcRan=3"> 34 5'),
    ("100,000 characters pasted", "paste", "&lt;" * 25000, ("&lt;" * 25000)[:LIMIT]),
    ("control characters pasted", "paste", "\t3\x01<\x7f\x1b[31m>\x00",
     "\t3\x01<\x7f\x1b[31m>\x00"),
]
# The boxes it goes into on the Distance page, and a number each takes back.
TARGETS = [("quantity box", "pixelPitchBox", "35"), ("field", "lengthField", "1.65")]
OTHERS = ["focalLengthBox", "featureSizeBox", "pixelPitchBox", "pixelsBox", "distanceBox",
          "lengthField", "widthField"]

WATCH = """(() => {
    window.velkcalcAdded = [];
    new MutationObserver((changes) => changes.forEach((change) => change.addedNodes.forEach(
        (node) => node.nodeType === Node.ELEMENT_NODE && velkcalcAdded.push(node.outerHTML))))
        .observe(document, {childList: true, subtree: true});
})()"""


class BadInput(site_page.SiteCase):
    def values(self, names):
        return {name: self.page.evaluate(f"{control(0, name)}.value") for name in names}

    def test_bad_text_stays_text_and_the_page_keeps_working(self):
        for target_name, target, number in TARGETS:
            for name, way, text, kept in INPUTS:
                with self.subTest(target=target_name, input=name):
                    page = self.page
                    page.open(self.site.url)
                    others = [other for other in OTHERS if other != target]
                    before = self.values(others)
                    page.evaluate(WATCH)
                    page.browser.events.clear()
                    self.site.requested.clear()
                    page.click(control(0, target))
                    page.select_all()
                    getattr(page, way)(text)

                    self.assertEqual(self.values([target])[target], kept)
                    self.assertEqual(page.evaluate("[velkcalcAdded, typeof velkcalcRan]"),
                                     [[], "undefined"])
                    self.assertEqual([path for path in self.site.requested if path == "/x"], [])
                    self.assertEqual(self.values(others), before)
                    self.assertEqual([event["params"]["exceptionDetails"]["text"]
                                      for event in page.browser.events
                                      if event["method"] == "Runtime.exceptionThrown"], [])

                    page.type_over(control(0, target), number)
                    page.press("Enter")
                    self.assertEqual(self.values(["distanceBox"]), {"distanceBox": "0.314"})
                    self.assertFalse(page.evaluate(site_page.SHOWN_MESSAGE))


if __name__ == "__main__":
    site_page.main()
