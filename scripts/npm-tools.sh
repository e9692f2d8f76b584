#!/usr/bin/env bash
# Installs the npm packages pinned by a folder's package.json and package-lock.json into a
# build folder, exactly as locked (npm ci), and again only when the lock file has changed.
#
#     scripts/npm-tools.sh FOLDER DESTINATION
set -euo pipefail
cd "$(dirname "$0")/.."

from=$1
to=$2
# npm comes with NodeSource's nodejs, and Debian's conflicts with it, so it is asked for only
# where it is missing.
scripts/install-deps.sh nodejs
command -v npm >/dev/null || scripts/install-deps.sh npm
if ! cmp -s "$from/package-lock.json" "$to/package-lock.json" || [ ! -d "$to/node_modules" ]; then
  mkdir -p "$to"
  cp "$from/package.json" "$from/package-lock.json" "$to/"
  (cd "$to" && npm ci --no-audit --no-fund --loglevel=error)
fi
