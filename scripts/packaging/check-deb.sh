#!/usr/bin/env bash
# Makes the Debian package of a built tree with CPack, checks that it depends on no font package
# (the program carries its face) and holds the licences, installs it with apt as a user would,
# runs the installed program on a virtual X server and on a headless Wayland compositor, and
# removes the package again.
set -euo pipefail
source "$(dirname "$0")/common.sh"

build=$1
rm -f "$build"/velkcalc_*.deb
(cd "$build" && cpack -G DEB)
deb=$(realpath "$build"/velkcalc_*.deb)
dpkg-deb --info "$deb"

depends=$(dpkg-deb -f "$deb" Depends)
fonts=$(tr ',|' '\n\n' <<<"$depends" | sed 's/^ *//; s/ .*//' | grep -E '^(fonts|ttf|otf|xfonts)-' || true)
[ -z "$fonts" ] || fail "the package depends on font packages: $fonts"
echo "Depends names no font package"
contents=$(dpkg-deb --contents "$deb")
for licence in LICENSE fonts/LICENSE.Apache-2.0 fonts/README.md; do
    grep -q "/usr/share/doc/velkcalc/$licence\$" <<<"$contents" || fail "no $licence in the package"
done

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --reinstall "$deb"

xvfb-run --auto-servernum --server-args="-screen 0 1280x800x24" \
    "$(dirname "$0")/run-installed.sh" x11
"$(dirname "$0")/with-weston.sh" "$(dirname "$0")/run-installed.sh" wayland

DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get remove -y velkcalc
