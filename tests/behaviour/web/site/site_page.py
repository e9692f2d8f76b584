"""The built site served from 127.0.0.1 and opened in headless Chromium, for the checks beside.

Every input is real: the DevTools protocol gives it to the browser's own input pipeline.
"""

import functools
import http.server
import json
import pathlib
import sys
import threading
import time
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1]))
import devtools  # noqa: E402

# Key, code and Windows virtual key of the keys the checks press.
KEYS = {
    "Tab": ("Tab", "Tab", 9),
    "Enter": ("Enter", "Enter", 13),
    "Escape": ("Escape", "Escape", 27),
    "ArrowRight": ("ArrowRight", "ArrowRight", 39),
    "ArrowLeft": ("ArrowLeft", "ArrowLeft", 37),
    "Home": ("Home", "Home", 36),
    "End": ("End", "End", 35),
}
SHIFT = 8
CONTROL = 2


class Site:
    """The folder served as `python3 -m http.server` serves it, on a port of its own; a path in
    `delays` is answered that many seconds late."""

    def __init__(self, folder):
        self.requested = []
        self.delays = {}
        site = self

        class Handler(http.server.SimpleHTTPRequestHandler):
            def do_GET(self):
                time.sleep(site.delays.get(self.path, 0))
                super().do_GET()

            def log_message(self, *args):
                site.requested.append(self.path)

        handler = functools.partial(Handler, directory=str(folder))
        self._server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self._server.daemon_threads = True
        threading.Thread(target=self._server.serve_forever, daemon=True).start()
        self.url = f"http://127.0.0.1:{self._server.server_address[1]}/"

    def stop(self):
        self._server.shutdown()
        self._server.server_close()


class ScriptError(Exception):
    pass


# The program's window shown and whole, every tab with its page (pages the window does not show
# at first come once it is up), with its face loaded.
PROGRAM_SHOWN = ("!!document.querySelector('.vc-window:not(.vc-unshown)') && "
                 "![...document.querySelectorAll('[role=\"tab\"]')]"
                 ".some((tab) => !tab.hasAttribute('aria-controls')) && "
                 "document.fonts.status === 'loaded'")


def wait_until(evaluate, expression, timeout, errors):
    """Waits for a JavaScript expression, as `evaluate` answers it, to come true; answers its
    value. One of `errors` counts as false: the document may be being replaced."""
    deadline = time.monotonic() + timeout
    while True:
        try:
            value = evaluate(expression)
            if value:
                return value
        except errors:
            pass
        if time.monotonic() > deadline:
            raise TimeoutError(f"not true within {timeout} s: {expression}")
        time.sleep(0.05)


class Page:
    """One page of headless Chromium with the program in it."""

    def __init__(self, width=1280, height=800):
        self.browser = devtools.Browser(width, height)
        self.call = self.browser.call
        for domain in ("Page", "Runtime", "DOM", "CSS", "Accessibility"):
            self.call(f"{domain}.enable")
        # The page has the focus as in a window in front, though headless Chromium shows none.
        self.call("Emulation.setFocusEmulationEnabled", {"enabled": True})

    def close(self):
        self.browser.close()

    def open(self, url):
        self.call("Page.navigate", {"url": url})
        self.wait_for_program()

    def open_anew(self, url):
        """Opens the address as a new visit: a whole load, even where it differs from the
        page's own in its fragment alone."""
        self.call("Page.navigate", {"url": "about:blank"})
        self.wait_until("location.href === 'about:blank'")
        self.open(url)

    def reload(self):
        self.call("Page.reload", {"ignoreCache": False})
        self.wait_for_program()

    def wait_for_program(self):
        """Waits for the program's window shown with its face loaded."""
        try:
            self.wait_until(PROGRAM_SHOWN, timeout=60)
        except TimeoutError:
            raise TimeoutError("the program did not show its window within 60 s") from None

    def wait_until(self, expression, timeout=10):
        """Waits for a JavaScript expression to come true; answers its value."""
        return wait_until(self.evaluate, expression, timeout, (ScriptError, devtools.ProtocolError))

    def evaluate(self, expression):
        """The value of a JavaScript expression in the page, promises awaited."""
        answer = self.call("Runtime.evaluate", {"expression": expression, "returnByValue": True,
                                                "awaitPromise": True})
        if "exceptionDetails" in answer:
            raise ScriptError(json.dumps(answer["exceptionDetails"])[:500])
        return answer["result"].get("value")

    def objects(self, expression):
        """The remote objects of the elements an expression's array holds, in order."""
        array = self.call("Runtime.evaluate", {"expression": expression})["result"]["objectId"]
        properties = self.call("Runtime.getProperties",
                               {"objectId": array, "ownProperties": True})["result"]
        indexed = [item for item in properties if item["name"].isdigit()]
        return [item["value"]["objectId"] for item in sorted(indexed, key=lambda i: int(i["name"]))]

    def backend_ids(self, expression):
        return [self.call("DOM.describeNode", {"objectId": element})["node"]["backendNodeId"]
                for element in self.objects(expression)]

    def accessibility_tree(self):
        """The nodes of Chromium's accessibility tree that assistive technology is given."""
        return [node for node in self.call("Accessibility.getFullAXTree")["nodes"]
                if not node.get("ignored")]

    def focused_node(self):
        """Role and name of the node the accessibility tree says has the focus, within the
        document, which has it too."""
        for node in self.accessibility_tree():
            focused = any(item["name"] == "focused" and item["value"].get("value")
                          for item in node.get("properties", []))
            if focused and role_and_name(node)[0] != "RootWebArea":
                return role_and_name(node)
        return None

    def press(self, name, modifiers=0):
        key, code, virtual_key = KEYS[name]
        typed = {"text": "\r"} if name == "Enter" else {}
        common = {"key": key, "code": code, "windowsVirtualKeyCode": virtual_key,
                  "nativeVirtualKeyCode": virtual_key, "modifiers": modifiers}
        self.browser.call_many([
            ("Input.dispatchKeyEvent", {"type": "keyDown" if typed else "rawKeyDown",
                                        **common, **typed}),
            ("Input.dispatchKeyEvent", {"type": "keyUp", **common})])

    def type(self, text):
        """Types each character as a key of its own."""
        self.browser.call_many([
            ("Input.dispatchKeyEvent", {"type": kind, "key": c, "text": c, "unmodifiedText": c})
            for c in text for kind in ("keyDown", "keyUp")])

    def paste(self, text):
        self.call("Input.insertText", {"text": text})

    def select_all(self):
        """Ctrl+A."""
        common = {"key": "a", "code": "KeyA", "windowsVirtualKeyCode": 65, "modifiers": CONTROL}
        self.browser.call_many([
            ("Input.dispatchKeyEvent", {"type": "rawKeyDown", "commands": ["selectAll"],
                                        **common}),
            ("Input.dispatchKeyEvent", {"type": "keyUp", **common})])

    def click(self, expression):
        """A left click at the middle of the element an expression gives."""
        x, y = self.evaluate(f"(() => {{ const r = ({expression}).getBoundingClientRect(); "
                             "return [r.left + r.width / 2, r.top + r.height / 2]; })()")
        press = {"x": x, "y": y, "button": "left", "clickCount": 1}
        self.browser.call_many([
            ("Input.dispatchMouseEvent", {"type": "mouseMoved", "x": x, "y": y}),
            ("Input.dispatchMouseEvent", {"type": "mousePressed", "buttons": 1, **press}),
            ("Input.dispatchMouseEvent", {"type": "mouseReleased", **press})])

    def tap(self, expression):
        """A finger's tap at the middle of the element an expression gives."""
        x, y = self.evaluate(f"(() => {{ const r = ({expression}).getBoundingClientRect(); "
                             "return [r.left + r.width / 2, r.top + r.height / 2]; })()")
        self.browser.call_many([
            ("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": [{"x": x, "y": y}]}),
            ("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})])

    def drag(self, start, end):
        """A left-button drag with the mouse from one point to another."""
        (x, y), (to_x, to_y) = start, end
        self.browser.call_many([
            ("Input.dispatchMouseEvent", {"type": "mouseMoved", "x": x, "y": y}),
            ("Input.dispatchMouseEvent", {"type": "mousePressed", "x": x, "y": y,
                                          "button": "left", "buttons": 1, "clickCount": 1}),
            ("Input.dispatchMouseEvent", {"type": "mouseMoved", "x": (x + to_x) / 2,
                                          "y": (y + to_y) / 2, "button": "left", "buttons": 1}),
            ("Input.dispatchMouseEvent", {"type": "mouseMoved", "x": to_x, "y": to_y,
                                          "button": "left", "buttons": 1}),
            ("Input.dispatchMouseEvent", {"type": "mouseReleased", "x": to_x, "y": to_y,
                                          "button": "left", "clickCount": 1})])

    def hover(self, expression):
        """The mouse moved onto the middle of the element an expression gives."""
        x, y = self.evaluate(f"(() => {{ const r = ({expression}).getBoundingClientRect(); "
                             "return [r.left + r.width / 2, r.top + r.height / 2]; })()")
        self.call("Input.dispatchMouseEvent", {"type": "mouseMoved", "x": x, "y": y})

    def type_over(self, expression, text):
        """Clicks into a field, selects its text and types over it."""
        self.click(expression)
        self.select_all()
        self.type(text)

    def choose(self, page, box, index):
        """Drops a quantity box's list with its button and clicks one of its items."""
        self.click(f"{control(page, box)}.parentElement.querySelector('.vc-combo-button')")
        self.click(f"{control(page, box)}.parentElement.querySelector('[role=listbox]')"
                   f".children[{index}]")

    # The two messages, each raised as a person would on the Distance page.
    def enter_a_word_for_the_length(self):
        self.type_over(control(0, "lengthField"), "abc")
        self.press("Enter")
        self.wait_until(SHOWN_MESSAGE)

    def ask_for_two_results(self):
        self.choose(0, "pixelsBox", 0)
        self.click(control(0, "calculateButton"))
        self.wait_until(SHOWN_MESSAGE)


def role_and_name(node):
    return node.get("role", {}).get("value"), node.get("name", {}).get("value", "")


# Expressions for the program's elements: the pages in tab order, a control by its template
# name, the message shown.
def page_element(index):
    return f"document.querySelectorAll('[role=tabpanel]')[{index}]"


def control(page, name):
    return f"{page_element(page)}.querySelector('[data-name={name}]')"


def tab(index):
    return f"document.querySelectorAll('[role=tab]')[{index}]"


# The Camera page's rank among the tabs.
CAMERA = 3


SHOWN_MESSAGE = "!!document.querySelector('dialog.vc-message[open]')"


class SiteCase(unittest.TestCase):
    """A check of the site folder that `main` takes from the command line: the site served and
    one page for all of the check's tests."""

    folder = None

    @classmethod
    def setUpClass(cls):
        cls.site = Site(cls.folder)
        cls.page = Page()

    @classmethod
    def tearDownClass(cls):
        cls.page.close()
        cls.site.stop()


def main():
    """Runs the calling check's tests on the site folder its command line names first."""
    SiteCase.folder = sys.argv.pop(1)
    unittest.main(module="__main__", verbosity=2)
