#!/usr/bin/env bash
# Reads the Win32 program built in the folder $1 as Windows would load it: one file of at most
# 1 MiB that imports only DLLs every Windows has, carrying icons 128, 133 and 134, the version
# record and a manifest that asks for common controls 6.0.0.0 and declares awareness of each
# screen's resolution. Then checks the zip that cpack made of it: the program file alone.
set -euo pipefail
source "$(dirname "$0")/common.sh"

build=$1
program=$build/app/velkcalc.exe
version=$(project_version "$build")
max_bytes=$((1024 * 1024))

bytes=$(stat -c %s "$program")
[ "$bytes" -le "$max_bytes" ] || fail "velkcalc.exe has $bytes bytes, more than 1 MiB"
echo "velkcalc.exe: $bytes bytes"

system_dlls='^(kernel32|user32|gdi32|comctl32|advapi32|shell32|ole32|msvcrt|ucrtbase|api-ms-win-.*)\.dll$'
imports=$(x86_64-w64-mingw32-objdump -p "$program" | sed -n 's/^\s*DLL Name: //p')
while read -r dll; do
    grep -qiE "$system_dlls" <<<"$dll" || fail "velkcalc.exe needs $dll, which Windows lacks"
done <<<"$imports"
echo "imports: $(tr '\n' ' ' <<<"$imports")"

resources=$(x86_64-w64-mingw32-windres --input-format coff --input "$program" --output-format rc)
for icon in 128 133 134; do
    grep -q "^$icon 14 /\* RT_GROUP_ICON \*/" <<<"$resources" || fail "no icon $icon"
done
grep -qF "FILEVERSION ${version//./, }" <<<"$resources" || fail "the version record is not $version"
for wanted in 'name=""Microsoft.Windows.Common-Controls"" version=""6.0.0.0""' \
    '>PerMonitorV2, PerMonitor</dpiAwareness>'; do
    grep -qF "$wanted" <<<"$resources" || fail "the manifest lacks $wanted"
done
echo "resources: icons 128, 133 and 134, version $version, manifest"

archive=$build/velkcalc-$version-win64.zip
[ "$(unzip -Z1 "$archive")" = velkcalc.exe ] || fail "$archive holds $(unzip -Z1 "$archive")"
echo "$archive: velkcalc.exe"
