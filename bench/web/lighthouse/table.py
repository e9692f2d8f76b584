#!/usr/bin/env python3
"""Prints two Lighthouse JSON reports side by side, the phone's and the desktop's: the four
category scores, four timings, and the audits of legible text and of tap targets; then the
aims and whether they hold. An audit that errored inside Lighthouse shows as errored: with
Chromium 156, six do in Lighthouse 12.2.3, a mismatch of their versions rather than the page's
fault, and the categories still score.

    table.py MOBILE.json DESKTOP.json
"""

import json
import re
import sys

CATEGORIES = {"performance": "performance", "accessibility": "accessibility",
              "best-practices": "best practices", "seo": "SEO"}
TIMINGS = {"total-blocking-time": "total blocking time (ms)",
           "first-contentful-paint": "first contentful paint (ms)",
           "largest-contentful-paint": "largest contentful paint (ms)",
           "speed-index": "speed index (ms)"}
AUDITS = {"font-size": "legible font sizes (font-size)",
          "target-size": "tap targets' size (target-size)"}
ERRORED = "errored"


def score_of(report, category):
    return report["categories"][category]["score"]


def milliseconds_of(report, audit):
    result = report["audits"][audit]
    return None if result["scoreDisplayMode"] == "error" else result.get("numericValue")


def score(report, category):
    value = score_of(report, category)
    return ERRORED if value is None else f"{value:.2f}"


def timing(report, audit):
    value = milliseconds_of(report, audit)
    return ERRORED if value is None else f"{value:.0f}"


def verdict(report, audit):
    result = report["audits"][audit]
    if result["scoreDisplayMode"] == "error":
        return ERRORED
    if result["scoreDisplayMode"] == "notApplicable":
        return "not applicable"
    return "passes" if result["score"] == 1 else "fails"


def aims(mobile, desktop):
    """(aim, whether it holds, what was found) for each aim; an errored figure holds none."""
    def at_least(report, category, aim):
        value = score_of(report, category)
        return value is not None and value >= aim

    blocking = milliseconds_of(mobile, "total-blocking-time")
    rows = [("mobile performance ≥ 0.95", at_least(mobile, "performance", 0.95),
             score(mobile, "performance")),
            ("mobile total blocking time ≤ 150 ms", blocking is not None and blocking <= 150,
             ERRORED if blocking is None else f"{blocking:.0f} ms"),
            ("desktop performance 1.00", at_least(desktop, "performance", 1),
             score(desktop, "performance"))]
    for category in ("accessibility", "best-practices"):
        rows.append((f"{CATEGORIES[category]} 1.00",
                     at_least(mobile, category, 1) and at_least(desktop, category, 1),
                     f"mobile {score(mobile, category)}, desktop {score(desktop, category)}"))
    return rows


def show(mobile_path, desktop_path):
    with open(mobile_path) as mobile_file, open(desktop_path) as desktop_file:
        mobile, desktop = json.load(mobile_file), json.load(desktop_file)
    chromium = re.search(r"Chrome/(\d+)", mobile["environment"]["hostUserAgent"])
    print(f"Lighthouse {mobile['lighthouseVersion']}, Chromium "
          f"{chromium.group(1) if chromium else 'of unknown version'}, "
          f"{mobile['requestedUrl']}; the machine's benchmark index "
          f"{mobile['environment']['benchmarkIndex']:.0f}")
    print(f"{'':<36} {'mobile':>15} {'desktop':>15}")
    rows = ([(key, label, score) for key, label in CATEGORIES.items()]
            + [(key, label, timing) for key, label in TIMINGS.items()]
            + [(key, label, verdict) for key, label in AUDITS.items()])
    for key, label, figure in rows:
        print(f"  {label:<34} {figure(mobile, key):>15} {figure(desktop, key):>15}")
    print("Aims:")
    for aim, holds, found in aims(mobile, desktop):
        print(f"  {aim}: {'holds' if holds else 'does not hold'} ({found})")
    for name, report in (("mobile", mobile), ("desktop", desktop)):
        errored = sorted(audit for audit, result in report["audits"].items()
                         if result["scoreDisplayMode"] == "error")
        if errored:
            print(f"Errored inside Lighthouse, {name}: {', '.join(errored)}")


if __name__ == "__main__":
    show(sys.argv[1], sys.argv[2])
