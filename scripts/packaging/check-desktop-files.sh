#!/usr/bin/env bash
# Installs a built tree into a staging folder as `cmake --install` does for users and checks
# what a Linux desktop reads there: the desktop entry and the AppStream metadata pass their
# validators, the metadata's newest release is the project's version, and the icon that the
# entry names is there as SVG and as PNGs whose pixel sizes match their folders; the program's
# licence and that of the face it carries are installed.
set -euo pipefail
source "$(dirname "$0")/common.sh"

build=$1
stage=$build/stage
rm -rf "$stage"
cmake --install "$build" --prefix "$stage/usr" >/dev/null
share=$stage/usr/share

desktop=$(echo "$share"/applications/*.desktop)
metainfo=$(echo "$share"/metainfo/*.metainfo.xml)
[ -f "$desktop" ] && [ -f "$metainfo" ] || fail "expected one desktop entry and one metainfo file"

desktop-file-validate "$desktop"
echo "desktop-file-validate $(basename "$desktop"): passed"
appstreamcli validate --no-net "$metainfo"
# The tree check also finds the desktop entry that the metadata's launchable names.
appstreamcli validate-tree --no-net "$stage"

release=$(xmllint --xpath 'string(/component/releases/release[1]/@version)' "$metainfo")
version=$(project_version "$build")
[ "$release" = "$version" ] || fail "newest release in $(basename "$metainfo") is '$release', not $version"
echo "newest AppStream release: $release"

icon=$(sed -n 's/^Icon=//p' "$desktop")
[ -f "$share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "no scalable icon $icon.svg"
sizes=()
for png in "$share"/icons/hicolor/*x*/apps/"$icon".png; do
    folder=$(basename "$(dirname "$(dirname "$png")")")
    size=$(identify -format '%wx%h' "$png")
    [ "$size" = "$folder" ] || fail "$png is $size"
    sizes+=("$size")
done
[ ${#sizes[@]} -gt 0 ] || fail "no PNG icon $icon.png"
echo "icon $icon: scalable SVG and PNGs $(printf '%s\n' "${sizes[@]}" | sort -n | tr '\n' ' ')"

for licence in LICENSE fonts/LICENSE.Apache-2.0 fonts/README.md; do
    [ -f "$share/doc/velkcalc/$licence" ] || fail "no $licence in share/doc/velkcalc"
done
echo "licences: $(xmllint --xpath 'string(/component/project_license)' "$metainfo"), installed"
