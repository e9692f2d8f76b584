#!/usr/bin/env bash
# Installs what a fresh Debian 12 lacks to build, run and test the program, and the extra
# packages named as arguments.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  ccache # a build reuses what an earlier one compiled of the same sources
  make # the plain cmake -S . -B build, whose default generator is Unix Makefiles
  qt6-base-dev qt6-svg-dev libqt6svg6 qt6-qpa-plugins libgl-dev
  libxcb-shape0-dev # the window's shape in device pixels on X11
  # The build cuts the program's face from WenQuanYi Micro Hei with fontTools; the desktop
  # tests check that the program draws with it alone, on a DejaVu-only font set too.
  python3-fonttools fonts-wqy-microhei fonts-dejavu-core
  libgtest-dev libbenchmark-dev
  xvfb xauth xdotool x11-utils imagemagick
  libx11-dev # the desktop tests' probe: a backdrop window and the close request
  xcompmgr weston qt6-wayland # the desktop tests' compositing X server and Wayland desktops
  "$@"
)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done

if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi
