#!/usr/bin/env python3
"""Times the browser program in headless Chromium beside the floor page (floor/).

Start-up: the program's page, the floor page, the program's page with the program's window as
static HTML and no program (static_window.py) and, given WASM_FLOOR, the floor's shape built by
a least wasm program (wasm-floor/, built by scripts/bench-web.sh) are served from 127.0.0.1 by
this process; each load is a fresh navigation in a browser context of its own, so no HTTP cache,
code cache, storage or service worker survives from one load to the next, for any of them,
made from a blank page of that context once the browser has settled after making it. One
warm-up each, then ROUNDS of each in turns. A load lasts from the navigation's start (the page's
time origin) to the usable window as usable.js defines it, measured in the page, added before
any of its scripts. After the timed loads, TRACED_LOADS more of the program's page and of the
static window's, traced, for the longest main-thread task in that time (longest_task.py).

Enter: in one more load of the program, a click in a box of the Distance page, then ROUNDS
presses of Enter as real key input, each timed in the page by enter.js; one warm-up press.

    timing.py SITE ROUNDS [WASM_FLOOR]
"""

import functools
import http.server
import json
import pathlib
import statistics
import sys
import threading
import time

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent.parent / "tests/behaviour/web"))
sys.path.insert(0, str(HERE.parent.parent / "tests/behaviour/web/site"))
import devtools  # noqa: E402
import longest_task  # noqa: E402
import site_page  # noqa: E402
import static_window  # noqa: E402

BINDING = "velkcalcBenchReport"
PATIENCE = 60  # seconds for one load or one press
# Seconds a fresh browser context is left to settle before its navigation: headless Chromium
# makes a new window's own pages meanwhile, a second of processor time across its processes,
# which would otherwise compete with the page on this machine's two cores.
SETTLE = 1.5
START_UP_BUDGET = 1.5
TRACED_LOADS = 5
LONGEST_TASK_AIM = 50  # ms, for the program's median
ENTER = {"key": "Enter", "code": "Enter", "windowsVirtualKeyCode": 13,
         "nativeVirtualKeyCode": 13}


class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def handle_error(self, request, client_address):
        # A page's context may go while its service worker still fetches.
        if not isinstance(sys.exc_info()[1], ConnectionError):
            super().handle_error(request, client_address)


class Handler(http.server.SimpleHTTPRequestHandler):
    """The site at /, the floor page at /floor/, the site with the static window's page at
    /static-window/, the wasm floor's folder at /wasm-floor/ and an empty page at /empty,
    uncompressed."""

    wasm_floor = None
    static_window = None

    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript"}

    def do_GET(self):
        if self.path == "/empty":
            body = b'<!DOCTYPE html><title>empty</title><link rel="icon" href="data:,">'
        elif self.path == "/static-window/" and self.static_window:
            body = self.static_window.encode()
        else:
            super().do_GET()
            return
        self.send_response(200)
        self.send_header("Content-Type", "text/html")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def translate_path(self, path):
        if path.startswith("/floor/"):
            return str(HERE / "floor" / path.removeprefix("/floor/").split("?")[0])
        if path.startswith("/static-window/"):
            return super().translate_path(path.removeprefix("/static-window"))
        if path.startswith("/wasm-floor/") and self.wasm_floor:
            return str(self.wasm_floor / path.removeprefix("/wasm-floor/").split("?")[0])
        return super().translate_path(path)

    def log_message(self, *arguments):
        pass


def report(browser):
    return json.loads(browser.wait_for_event("Runtime.bindingCalled", PATIENCE)["payload"])


def load(browser, base, path):
    """Opens base + path in a fresh page; the milliseconds from navigation to a usable window."""
    # A script added for new documents reaches only those of the renderer that holds the page
    # then, and only with the Page domain on: the page starts at the server's origin, and
    # navigates once the script is in place.
    browser.open_page_alone(base + "/empty")
    while evaluate(browser, "location.pathname + ' ' + document.readyState") != "/empty complete":
        time.sleep(0.01)
    time.sleep(SETTLE)
    browser.call_many([("Page.enable", {}),
                       ("Runtime.enable", {}),
                       ("Runtime.addBinding", {"name": BINDING}),
                       ("Page.addScriptToEvaluateOnNewDocument",
                        {"source": (HERE / "usable.js").read_text()})])
    browser.call("Page.navigate", {"url": base + path})
    return report(browser)["usable"]


def static_window_page(base, site):
    """The static window's page, from the window the program shows at base in a page of its
    own, as each timed load has."""
    page = site_page.Page()
    try:
        page.browser.open_page_alone(base + "/")
        page.wait_for_program()
        window = page.evaluate(static_window.WINDOW)
    finally:
        page.browser.close_page_alone()
        page.close()
    return static_window.page((site / "index.html").read_text(), window)


def evaluate(browser, expression):
    return browser.call("Runtime.evaluate",
                        {"expression": expression, "returnByValue": True})["result"].get("value")


def press_enter(browser):
    evaluate(browser, "velkcalcBenchEnter.arm()")
    browser.call_many([("Input.dispatchKeyEvent", {"type": "keyDown", "text": "\r", **ENTER}),
                       ("Input.dispatchKeyEvent", {"type": "keyUp", **ENTER})])
    return report(browser)


def print_table(heading, rows):
    """Prints each of rows {name: values} as its min, median and max under heading."""
    print(f"{heading:<32} {'min':>8} {'median':>8} {'max':>8}")
    for name, values in rows.items():
        print(f"  {name:<30} {min(values):8.1f} {statistics.median(values):8.1f}"
              f" {max(values):8.1f}")


def in_turns(pages, rounds, measure):
    """{name: [measure(path) of each round]} for pages {name: path}, measured in turns."""
    figures = {name: [] for name in pages}
    for _ in range(rounds):
        for name, path in pages.items():
            figures[name].append(measure(path))
    return figures


def start_up(browser, base, rounds):
    pages = {"velkcalc": "/", "floor": "/floor/", "static window": "/static-window/"}
    if Handler.wasm_floor:
        pages["wasm floor"] = "/wasm-floor/"
    for path in pages.values():
        load(browser, base, path)
    times = in_turns(pages, rounds, lambda path: load(browser, base, path))
    ratio = statistics.median(times["velkcalc"]) / statistics.median(times["floor"])
    holds = "holds" if ratio <= START_UP_BUDGET else "does not hold"
    print(f"Start-up: {rounds} rounds, in turns after one warm-up each, each load a fresh "
          "browser context")
    print_table("Navigation to usable window (ms)", times)
    print(f"  ratio of medians velkcalc ÷ floor: {ratio:.2f} "
          f"(budget ≤ {START_UP_BUDGET}: {holds})")
    floor = statistics.median(times["floor"])
    for name in ("static window", "wasm floor"):
        if name in times:
            reference = statistics.median(times[name])
            print(f"  for reference, {name} ÷ floor: {reference / floor:.2f}, "
                  f"velkcalc ÷ {name}: {statistics.median(times['velkcalc']) / reference:.2f}")


def longest_tasks(browser, base):
    pages = {"velkcalc": "/", "static window": "/static-window/"}
    longest = in_turns(pages, TRACED_LOADS, lambda path: longest_task.traced(
        browser, base + path, functools.partial(load, browser, base, path)))
    median = statistics.median(longest["velkcalc"])
    holds = "holds" if median <= LONGEST_TASK_AIM else "does not hold"
    print(f"Longest main-thread task from navigation to usable window: {TRACED_LOADS} traced "
          "loads each, after the timed ones")
    print_table("Longest task (ms)", longest)
    print(f"  velkcalc's median: {median:.1f} ms (aim ≤ {LONGEST_TASK_AIM} ms: {holds})")


def enter_to_result(browser, base, presses):
    load(browser, base, "/")
    evaluate(browser, (HERE / "enter.js").read_text())
    point = evaluate(browser, "velkcalcBenchEnter.focusPoint()")
    browser.call_many([("Input.dispatchMouseEvent", {"type": kind, "button": "left",
                                                     "clickCount": 1, **point})
                       for kind in ("mousePressed", "mouseReleased")])
    solved = press_enter(browser)["value"]
    float(solved)  # fails unless the box shows a number
    figures = [press_enter(browser) for _ in range(presses)]
    if any(figure["value"] != solved for figure in figures):
        raise RuntimeError("an Enter showed another result than " + solved)
    print(f"Enter to result on the Distance page: {presses} presses after one warm-up, "
          f"each showing {solved}")
    print_table("From the key-down (ms)",
                {"result written": [figure["written"] for figure in figures],
                 "result painted": [figure["painted"] for figure in figures]})


def main():
    site, rounds = pathlib.Path(sys.argv[1]).resolve(), int(sys.argv[2])
    if len(sys.argv) > 3:
        Handler.wasm_floor = pathlib.Path(sys.argv[3]).resolve()
    server = Server(("127.0.0.1", 0), functools.partial(Handler, directory=str(site)))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    base = f"http://127.0.0.1:{server.server_port}"
    Handler.static_window = static_window_page(base, site)
    browser = devtools.Browser()
    try:
        start_up(browser, base, rounds)
        print()
        longest_tasks(browser, base)
        print()
        enter_to_result(browser, base, rounds)
    finally:
        browser.close_page_alone()
        browser.close()
        server.shutdown()


if __name__ == "__main__":
    main()
