#!/usr/bin/env python3
"""The built site in WebKit (WebKitGTK's MiniBrowser, Safari's engine) as a new user meets it,
against the same in Chromium: the window's size, a calculation on each calculator page, a
list's item chosen, the message for two results, and the window closed and started again.

    check_engine_webkit.py SITE_FOLDER

MiniBrowser needs a display: the check starts a virtual X server of its own.
"""

import os
import subprocess
import time

from selenium import webdriver
from selenium.webdriver.common.action_chains import ActionChains

import engine_smoke

MINIBROWSER = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser"
VIEWPORT = (1280, 800)


class WebKit:
    def __init__(self):
        # -displayfd picks a free display and tells its number once it listens.
        read, write = os.pipe()
        self._x = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0",
                                    "1600x1200x24", "-nolisten", "tcp"], pass_fds=(write,))
        os.close(write)
        with os.fdopen(read) as pipe:
            display = pipe.readline().strip()
        os.environ["DISPLAY"] = f":{display}"
        options = webdriver.WebKitGTKOptions()
        options.binary_location = MINIBROWSER
        options.add_argument("--automation")
        try:
            self.driver = webdriver.WebKitGTK(options=options)
        except Exception:
            self._x.terminate()
            raise
        self._fit_viewport()

    def _fit_viewport(self):
        """Brings the window to a viewport of VIEWPORT, whatever the browser's frame. MiniBrowser
        may lay out its toolbar after a resize, so the viewport is measured until it holds."""
        size = VIEWPORT
        deadline = time.monotonic() + 20
        while time.monotonic() < deadline:
            self.driver.set_window_size(*size)
            time.sleep(0.3)
            inner = self._inner()
            if inner == VIEWPORT:
                time.sleep(0.3)
                if self._inner() == VIEWPORT:
                    return
                continue
            size = (size[0] + VIEWPORT[0] - inner[0], size[1] + VIEWPORT[1] - inner[1])
        raise RuntimeError(f"MiniBrowser's viewport stays {self._inner()}, not {VIEWPORT}")

    def _inner(self):
        return tuple(self.driver.execute_script("return [innerWidth, innerHeight]"))

    def open(self, url):
        self.driver.get(url)

    def evaluate(self, expression):
        return self.driver.execute_script(f"return ({expression});")

    def click(self, expression):
        element = self.driver.execute_script(f"return ({expression});")
        ActionChains(self.driver).move_to_element(element).click().perform()

    def close(self):
        try:
            self.driver.quit()
        finally:
            self._x.terminate()
            self._x.wait()


class WebKitCase(engine_smoke.EngineCase):
    def engine(self):
        return WebKit()


if __name__ == "__main__":
    engine_smoke.main(WebKitCase)
