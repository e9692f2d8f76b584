#!/usr/bin/env python3
"""Prints what the site's files weigh as a static server sends them compressed: each file
gzip'd at level 9 by Python's gzip module (zlib's deflate, no name in the header), or as it is
where that is no smaller, as a server sends the WOFF2 face, compressed already. Every file of
the folder counts: on the first visit the page's service worker fetches them all. Exits 1 over
budget.

    size.py SITE
"""

import gzip
import pathlib
import sys

BUDGET_KIB = 150


def main():
    site = pathlib.Path(sys.argv[1])
    files = sorted(path for path in site.rglob("*") if path.is_file())
    print("Size as sent: each file gzip'd at level 9 (Python's gzip), or as it is where no smaller")
    print(f"  {'file':<32} {'bytes':>8} {'sent':>8}")
    total = 0
    for path in files:
        data = path.read_bytes()
        sent = min(len(data), len(gzip.compress(data, compresslevel=9, mtime=0)))
        total += sent
        print(f"  {str(path.relative_to(site)):<32} {len(data):8} {sent:8}")
    within = total <= BUDGET_KIB * 1024
    print(f"  {'all ' + str(len(files)) + ' files':<32} {'':>8} {total:8} = {total / 1024:.1f} KiB "
          f"(budget ≤ {BUDGET_KIB} KiB: {'holds' if within else 'does not hold'})")
    return 0 if within else 1


if __name__ == "__main__":
    sys.exit(main())
