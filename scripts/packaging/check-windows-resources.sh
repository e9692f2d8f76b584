#!/usr/bin/env bash
# Compiles the configured Windows resource script with mingw-w64's windres, as a Windows build
# does, and reads the result back: the application icon holds every size drawn for the
# hicolor theme, the version record gives the project's version, and the embedded manifest is
# well-formed XML that asks for common controls 6.0.0.0.
set -euo pipefail
source "$(dirname "$0")/common.sh"

build=$1
windows=$build/windows
version=$(project_version "$build")

x86_64-w64-mingw32-windres --input "$windows/velkcalc.rc" \
    --output-format coff --output "$windows/velkcalc.res.o"
echo "windres compiled $windows/velkcalc.rc"
resources=$(x86_64-w64-mingw32-windres --input-format coff --input "$windows/velkcalc.res.o" \
    --output-format rc)

drawn=$(cd "$build/icons/hicolor" && ls -d *x* | sort -n | tr '\n' ' ')
in_ico=$(identify -format '%wx%h ' "$build/icons/velkcalc.ico" | tr ' ' '\n' | sort -n | tr '\n' ' ')
[ "$in_ico" = "$drawn" ] || fail "velkcalc.ico holds $in_ico, not $drawn"
grep -q '^128 14 /\* RT_GROUP_ICON \*/' <<<"$resources" || fail "no icon group 128"
entries=$(grep -c 'Element no' <<<"$resources")
[ "$entries" -eq "$(wc -w <<<"$drawn")" ] || fail "icon group 128 has $entries images"
echo "icon 128: $drawn"

numbers=${version//./, }
for line in "FILEVERSION $numbers" "PRODUCTVERSION $numbers" \
    "VALUE \"FileVersion\", \"$version\"" "VALUE \"ProductVersion\", \"$version\""; do
    grep -qF "$line" <<<"$resources" || fail "version record lacks: $line"
done
echo "version record: $version"

manifest=$windows/velkcalc.manifest
xmllint --noout "$manifest"
controls=$(xmllint --xpath "string(//*[local-name()='assemblyIdentity']\
[@name='Microsoft.Windows.Common-Controls']/@version)" "$manifest")
[ "$controls" = 6.0.0.0 ] || fail "manifest asks for common controls '$controls'"
grep -q '^1 24 /\* RT_MANIFEST \*/' <<<"$resources" || fail "manifest not embedded"
echo "manifest: embedded, common controls $controls"
