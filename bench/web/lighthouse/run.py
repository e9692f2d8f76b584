#!/usr/bin/env python3
"""Audits the site with Lighthouse in headless Chromium, as a phone (Lighthouse's default:
emulated screen and network, a processor four times slower) and with its desktop preset.

The site is served from 127.0.0.1 by this process, as a plain static server sends it: no
compression, no cache lifetime. Each JSON report is kept in OUT; table.py prints both. Fails only
if Lighthouse cannot audit the page.

    run.py SITE LIGHTHOUSE OUT
"""

import functools
import http.server
import os
import pathlib
import subprocess
import sys
import threading

import table

FORMS = {"mobile": [], "desktop": ["--preset=desktop"]}


class Handler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *arguments):
        pass


def audit(lighthouse, url, arguments, report):
    subprocess.run([lighthouse, url, *arguments, "--quiet", "--output=json",
                    f"--output-path={report}",
                    "--chrome-flags=--headless=new --no-sandbox"],
                   env={**os.environ, "CHROME_PATH": "/usr/bin/chromium"}, check=True)


def main():
    site, lighthouse, out = (pathlib.Path(argument).resolve() for argument in sys.argv[1:4])
    server = http.server.ThreadingHTTPServer(
        ("127.0.0.1", 0), functools.partial(Handler, directory=str(site)))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    url = f"http://127.0.0.1:{server.server_port}/"
    try:
        reports = {}
        for form, arguments in FORMS.items():
            reports[form] = out / f"{form}.json"
            audit(lighthouse, url, arguments, reports[form])
    finally:
        server.shutdown()
    table.show(reports["mobile"], reports["desktop"])


if __name__ == "__main__":
    main()
