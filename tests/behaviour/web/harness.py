#!/usr/bin/env python3
"""Runs a test program built for the browser in headless Chromium and gives it real input.

The program runs in a page served from 127.0.0.1. Each of its driver's actions is a list of
DevTools protocol input commands that the page posts to /act; the harness sends them at once
into the browser's own input pipeline, which takes them in order, and answers once the browser
has taken them all. The program's
output comes with its requests and is printed here; the harness exits with its status.

    harness.py [--serve DIR]... [--timeout SECONDS] PROGRAM.js [PROGRAM ARGUMENTS]
"""

import argparse
import http.server
import json
import os
import pathlib
import signal
import sys
import threading
import time
import urllib.parse

import devtools

HERE = pathlib.Path(__file__).resolve().parent
PAGE = HERE / "harness.html"


class Run:
    """What the page has told so far, shared by the server's threads and the main thread."""

    def __init__(self, browser, verbose):
        self.browser = browser
        self.verbose = verbose
        self.status = None
        self.ended = threading.Event()
        self.heard = threading.Event()
        # One action at a time: the driver sends the next only once the last is answered, but a
        # late request of a page that ended must not interleave with the quit.
        self.lock = threading.Lock()
        # The commands in the browser's hands and since when: the browser answers at once
        # unless something beyond the page, such as a key of its own, has taken the input.
        self.command = None
        self.since = 0.0

    def print_output(self, lines):
        for line in lines:
            sys.stdout.write(line + "\n")
        sys.stdout.flush()

    def act(self, commands):
        with self.lock:
            if self.verbose:
                for command in commands:
                    print("harness:", json.dumps(command)[:200], file=sys.stderr, flush=True)
            self.command, self.since = commands, time.monotonic()
            results = self.browser.call_many([(command["method"], command.get("params", {}))
                                              for command in commands])
            self.command = None
        return results

    def stuck_command(self, patience):
        command = self.command
        return command if command and time.monotonic() - self.since > patience else None

    def end(self, status):
        self.status = status
        self.ended.set()


class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def handle_error(self, request, client_address):
        # The page's last requests may find the harness gone with the browser.
        if not isinstance(sys.exc_info()[1], ConnectionError):
            super().handle_error(request, client_address)


def handler_for(run, roots):
    class Handler(http.server.BaseHTTPRequestHandler):
        def log_message(self, *args):
            pass

        def answer(self, code, body, content_type):
            self.send_response(code)
            self.send_header("Content-Type", content_type)
            self.send_header("Content-Length", str(len(body)))
            self.send_header("Cache-Control", "no-store")
            self.end_headers()
            self.wfile.write(body)

        def do_GET(self):
            run.heard.set()
            path = urllib.parse.urlparse(self.path).path
            name = "harness.html" if path == "/" else urllib.parse.unquote(path.lstrip("/"))
            for root in roots:
                file = (root / name).resolve()
                if file.is_file() and root in file.parents:
                    types = {".html": "text/html; charset=utf-8", ".js": "text/javascript",
                             ".wasm": "application/wasm", ".css": "text/css",
                             ".woff2": "font/woff2", ".svg": "image/svg+xml",
                             ".json": "application/json"}
                    self.answer(200, file.read_bytes(),
                                types.get(file.suffix, "application/octet-stream"))
                    return
            self.answer(404, b"", "text/plain")

        def do_POST(self):
            length = int(self.headers.get("Content-Length", "0"))
            request = json.loads(self.rfile.read(length) or b"{}")
            run.print_output(request.get("output", []))
            path = urllib.parse.urlparse(self.path).path
            if path == "/act":
                try:
                    reply = {"results": run.act(request.get("commands", []))}
                except Exception as error:  # the page learns of it and fails the action
                    reply = {"error": str(error)}
            elif path == "/end":
                run.end(int(request.get("status", 1)))
                reply = {}
            else:
                reply = {}
            self.answer(200, json.dumps(reply).encode(), "application/json")

    return Handler


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--serve", type=pathlib.Path, action="append", default=[],
                        help="a further folder of files the page loads")
    parser.add_argument("--timeout", type=float, default=1800)
    parser.add_argument("--verbose", action="store_true", help="print every input command")
    parser.add_argument("--phone", action="store_true",
                        help="a phone held upright, 360 × 740 CSS pixels, tapped instead of clicked")
    parser.add_argument("program", type=pathlib.Path)
    parser.add_argument("arguments", nargs=argparse.REMAINDER)
    options = parser.parse_args()

    program = options.program.resolve()
    roots = [HERE, program.parent] + [folder.resolve() for folder in options.serve]
    # Pointer input waits for the next frame: frames come as soon as they are due, not at the
    # display's 60 Hz, and each action is over sooner.
    browser = devtools.Browser(extra_arguments=("--disable-frame-rate-limit",
                                                "--disable-gpu-vsync"))
    if options.phone:
        browser.emulate_phone(360, 740)
        os.environ["VELKCALC_TOUCH"] = "1"
    # ctest ends a test that runs too long with SIGTERM: the browser goes with it.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(124))
    try:
        run = Run(browser, options.verbose)
        server = Server(("127.0.0.1", 0), handler_for(run, roots))
        threading.Thread(target=server.serve_forever, daemon=True).start()
        # The program's environment in the page: what the harness has of the project's own.
        environment = [("env", f"{name}={value}") for name, value in os.environ.items()
                       if name.startswith("VELKCALC_")]
        query = urllib.parse.urlencode([("program", program.stem)] + environment +
                                       [("arg", argument) for argument in options.arguments])
        browser.call("Page.navigate",
                      {"url": f"http://127.0.0.1:{server.server_address[1]}/?{query}"})
        if not run.heard.wait(60):
            print("harness: the page did not load", file=sys.stderr)
            return 1
        deadline = time.monotonic() + options.timeout
        while not run.ended.wait(1):
            stuck = run.stuck_command(30)
            if stuck:
                print(f"harness: the browser does not answer {json.dumps(stuck)}", file=sys.stderr)
                return 1
            if time.monotonic() > deadline:
                print(f"harness: the program did not end within {options.timeout:.0f} s",
                      file=sys.stderr)
                return 124
        return run.status
    finally:
        browser.close()


if __name__ == "__main__":
    sys.exit(main())
