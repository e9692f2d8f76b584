"""Headless Chromium driven through the DevTools protocol over a pipe.

A pipe, not a WebDriver server, carries the commands: each is a write and a read, and a list of
commands goes out at once and is answered in order, so an action costs what the browser's input
pipeline costs and no more.
"""

import json
import os
import select
import subprocess
import tempfile
import threading
import time


class ProtocolError(Exception):
    pass


class Browser:
    """Chromium with one page; `call` runs a command in the page, `call_browser` in the browser."""

    def __init__(self, width=1280, height=800, scale=1, extra_arguments=()):
        self._profile = tempfile.TemporaryDirectory(prefix="velkcalc-chromium-")
        to_browser_read, to_browser_write = os.pipe()
        from_browser_read, from_browser_write = os.pipe()

        def pipe_descriptors():
            # Chromium reads commands on descriptor 3 and writes answers on 4.
            commands, answers = os.dup(to_browser_read), os.dup(from_browser_write)
            os.dup2(commands, 3)
            os.dup2(answers, 4)

        arguments = ["/usr/bin/chromium", "--headless=new", "--no-sandbox",
                     "--remote-debugging-pipe", f"--user-data-dir={self._profile.name}",
                     f"--window-size={width},{height}", f"--force-device-scale-factor={scale}",
                     "--disable-gpu", "--disable-extensions", "--disable-dev-shm-usage",
                     "--hide-scrollbars", "--no-first-run", "--no-default-browser-check",
                     "--disable-background-networking", "--disable-component-update",
                     "--disable-sync", "--disable-default-apps", "--mute-audio",
                     *extra_arguments, "about:blank"]
        self._process = subprocess.Popen(arguments, preexec_fn=pipe_descriptors, close_fds=False,
                                         stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                         stderr=subprocess.DEVNULL)
        os.close(to_browser_read)
        os.close(from_browser_write)
        self._commands = os.fdopen(to_browser_write, "wb", buffering=0)
        self._answers = os.fdopen(from_browser_read, "rb", buffering=0)
        self._unread = b""
        self._next_id = 0
        self._answered = {}
        self._lock = threading.Lock()
        self.events = []
        self._context = None
        page = next(target for target in self.call_browser("Target.getTargets")["targetInfos"]
                    if target["type"] == "page")
        self._session = self.call_browser("Target.attachToTarget",
                                          {"targetId": page["targetId"], "flatten": True})["sessionId"]

    def _send(self, method, params, session):
        self._next_id += 1
        message = {"id": self._next_id, "method": method, "params": params or {}}
        if session:
            message["sessionId"] = session
        self._commands.write(json.dumps(message).encode() + b"\0")
        return self._next_id

    def _read(self):
        """Waits for what the browser sends next and files its answers and events."""
        chunk = self._answers.read(1 << 16)
        if not chunk:
            raise ProtocolError("the browser has gone")
        self._unread += chunk
        while b"\0" in self._unread:
            text, self._unread = self._unread.split(b"\0", 1)
            message = json.loads(text)
            if "id" in message:
                self._answered[message["id"]] = message
            else:
                self.events.append(message)

    def _answer(self, wanted):
        while wanted not in self._answered:
            self._read()
        message = self._answered.pop(wanted)
        if "error" in message:
            raise ProtocolError(message["error"].get("message", str(message["error"])))
        return message.get("result", {})

    def call_many(self, commands, session=True):
        """Sends [(method, params)] at once; answers their results in order."""
        with self._lock:
            ids = [self._send(method, params, self._session if session else None)
                   for method, params in commands]
            return [self._answer(i) for i in ids]

    def call(self, method, params=None):
        return self.call_many([(method, params)])[0]

    def call_browser(self, method, params=None):
        return self.call_many([(method, params)], session=False)[0]

    def emulate_phone(self, width, height, scale=3):
        """From the next load on, a phone's screen of width × height CSS pixels, and touch."""
        self.call_many([
            ("Emulation.setDeviceMetricsOverride",
             {"width": width, "height": height, "deviceScaleFactor": scale, "mobile": True}),
            ("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})])

    def wait_for_event(self, method, timeout, session=True):
        """Takes the page's first event `method` not yet taken, or the browser's if not
        `session`, waiting up to `timeout` seconds for it; the domain that sends it must be
        enabled."""
        deadline = time.monotonic() + timeout
        sender = self._session if session else None
        with self._lock:
            while True:
                for index, event in enumerate(self.events):
                    if event["method"] == method and event.get("sessionId") == sender:
                        return self.events.pop(index)["params"]
                remaining = deadline - time.monotonic()
                if remaining <= 0 or not select.select([self._answers], [], [], remaining)[0]:
                    raise ProtocolError(f"no {method} within {timeout} s")
                self._read()

    def take_events(self, method, session=True):
        """Takes every event `method` of the page, or of the browser if not `session`, that has
        come so far, without waiting."""
        sender = self._session if session else None
        taken, kept = [], []
        with self._lock:
            for event in self.events:
                wanted = event["method"] == method and event.get("sessionId") == sender
                (taken if wanted else kept).append(event)
            self.events = kept
        return [event["params"] for event in taken]

    def open_page_alone(self, url="about:blank", width=1280, height=800):
        """Opens url in a page in a browser context of its own, which shares no cache, storage
        or service worker with any other, and makes it the page `call` speaks to."""
        self.close_page_alone()
        self._context = self.call_browser("Target.createBrowserContext")["browserContextId"]
        target = self.call_browser("Target.createTarget",
                                   {"url": url, "browserContextId": self._context,
                                    "width": width, "height": height})["targetId"]
        self._session = self.call_browser("Target.attachToTarget",
                                          {"targetId": target, "flatten": True})["sessionId"]

    def close_page_alone(self):
        """Closes the page `open_page_alone` opened, with its browser context."""
        if self._context:
            self.call_browser("Target.disposeBrowserContext", {"browserContextId": self._context})
            self._context = None

    def close(self):
        """Ends the browser; safe while a command waits for its answer in another thread."""
        try:
            self._send("Browser.close", None, None)
        except OSError:
            pass
        try:
            self._process.wait(10)
        except subprocess.TimeoutExpired:
            self._process.kill()
            self._process.wait()
        self._profile.cleanup()
