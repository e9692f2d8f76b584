#!/usr/bin/env python3
"""The built site after one visit, with the network off and its server gone: a reload starts
the program from the service worker's copies, and a calculation on every page writes its result.

    check_offline.py SITE_FOLDER
"""


import site_page
from site_page import control, tab

CONTROLLED = """Promise.race([
    new Promise((done) => navigator.serviceWorker.controller ? done(true) :
        navigator.serviceWorker.addEventListener('controllerchange', () => done(true))),
    new Promise((done) => setTimeout(() => done(false), 30000))])"""

# How a person calculates on each page, and the result written. The program starts on the
# Distance page with its Calculate button focused.
CALCULATIONS = [
    ("Enter on the Distance page", 0, None, "distanceBox", "0.314"),
    ("Calculate on the IFOV and FOV page", 1, "calculateButton", "fovBox", "16.0"),
    ("Calculate on the Triangular Theorem page", 2, "calculateButton", "maxSizeBox", "0.28"),
]


class Offline(site_page.SiteCase):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.page.open(cls.site.url)
        cls.controlled = cls.page.evaluate(CONTROLLED)
        cls.page.call("Network.enable")
        cls.page.call("Network.emulateNetworkConditions", {
            "offline": True, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})
        # No request may reach a server: whatever the worker lacks fails to load.
        cls.site.stop()
        cls.requests_online = len(cls.site.requested)
        cls.page.reload()

    def test_the_program_starts_from_the_workers_copies(self):
        self.assertTrue(self.controlled, "no service worker took over the first visit's page")
        self.assertEqual(self.page.evaluate("[navigator.onLine, "
                                            "!!navigator.serviceWorker.controller]"),
                         [False, True])
        self.assertEqual(len(self.site.requested), self.requests_online)

    def test_a_calculation_writes_its_result(self):
        for name, index, button, box, result in CALCULATIONS:
            with self.subTest(calculation=name):
                if index != 0:
                    self.page.click(tab(index))
                if button:
                    self.page.click(control(index, button))
                else:
                    self.page.press("Enter")
                self.assertEqual(self.page.wait_until(f"{control(index, box)}.value !== 'Result' "
                                                      f"&& {control(index, box)}.value"), result)


if __name__ == "__main__":
    site_page.main()
