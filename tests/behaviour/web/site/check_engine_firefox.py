#!/usr/bin/env python3
"""The built site in Firefox ESR as a new user meets it, against the same in Chromium: the
window's size, a calculation on each calculator page, a list's item chosen, the message for two
results, and the window closed and started again.

    check_engine_firefox.py SITE_FOLDER

The environment names puppeteer-core's folder in VELKCALC_PUPPETEER.
"""

import json
import pathlib
import subprocess

import engine_smoke

DRIVER = pathlib.Path(__file__).with_name("firefox_driver.cjs")


class ScriptError(Exception):
    pass


class Firefox:
    def __init__(self):
        self._node = subprocess.Popen(["node", str(DRIVER)], stdin=subprocess.PIPE,
                                      stdout=subprocess.PIPE, text=True)

    def _ask(self, op, arg):
        self._node.stdin.write(json.dumps({"op": op, "arg": arg}) + "\n")
        self._node.stdin.flush()
        line = self._node.stdout.readline()
        if not line:
            raise RuntimeError("the Firefox driver stopped")
        answer = json.loads(line)
        if "error" in answer:
            raise ScriptError(answer["error"])
        return answer["value"]

    def open(self, url):
        self._ask("open", url)

    def evaluate(self, expression):
        return self._ask("evaluate", expression)

    def click(self, expression):
        self._ask("click", expression)

    def close(self):
        self._node.stdin.close()
        self._node.wait(timeout=60)
        self._node.stdout.close()


class FirefoxCase(engine_smoke.EngineCase):
    def engine(self):
        return Firefox()


if __name__ == "__main__":
    engine_smoke.main(FirefoxCase)
