#!/usr/bin/env python3
"""Audits the site with Lighthouse in headless Chromium, as a phone (Lighthouse's default:
emulated screen and network, a processor four times slower) and with its desktop preset.

The site is served from 127.0.0.1 by this process, as a plain static server sends it: no
compression, no cache lifetime. Each JSON report is kept in OUT; table.py prints both. Fails only
if Lighthouse cannot audit the page.

    run.py SITE LIGHTHOUSE OUT
"""

import os
import pathlib
import subprocess
import sys

import table

ROOT = pathlib.Path(__file__).resolve().parents[3]
sys.path.insert(0, str(ROOT / "tests/behaviour/web"))
sys.path.insert(0, str(ROOT / "tests/behaviour/web/site"))
import site_page  # noqa: E402

FORMS = {"mobile": [], "desktop": ["--preset=desktop"]}


def audit(lighthouse, url, arguments, report):
    subprocess.run([lighthouse, url, *arguments, "--quiet", "--output=json",
                    f"--output-path={report}",
                    "--chrome-flags=--headless=new --no-sandbox"],
                   env={**os.environ, "CHROME_PATH": "/usr/bin/chromium"}, check=True)


def main():
    site, lighthouse, out = (pathlib.Path(argument).resolve() for argument in sys.argv[1:4])
    server = site_page.Site(site)
    try:
        reports = {}
        for form, arguments in FORMS.items():
            reports[form] = out / f"{form}.json"
            audit(lighthouse, server.url, arguments, reports[form])
    finally:
        server.stop()
    table.show(reports["mobile"], reports["desktop"])


if __name__ == "__main__":
    main()
