#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: MIT
# Installs the Debian packages that are missing, and only those: install-deps.sh play for what
# building and playing the game need, install-deps.sh (or all) for testing and measuring too.
# install-deps.sh --list [play|all] prints the set, one package a line, and installs nothing.
set -euo pipefail
list=""
if [ "${1:-}" = --list ]; then
  list=yes
  shift
fi
set_name=${1:-all}

# Building and playing: the compiler and Qt, the fonts the game's faces resolve to, the tools
# that render the icon, Qt's Wayland platform so that the game runs natively there; the
# translations: Qt's tools that compile the program's own, gettext and AppStream's rules for
# those of the desktop entry and metainfo, po4a for the manual page's, Qt's own texts
# translated, and the Chinese glyphs that Debian 12's default fonts lack. The build's
# configuration looks for every one of these tools, so the game alone needs them too.
play_packages=(
  cmake ninja-build g++
  qt6-base-dev libgl-dev
  fonts-liberation2 fonts-ipafont-gothic
  librsvg2-bin imagemagick
  qt6-wayland
  qt6-l10n-tools qt6-tools-dev gettext appstream po4a qt6-translations-l10n fonts-wqy-microhei
)

# Testing, fuzzing, sanitizers and benchmarks; the licence check; building the Debian package
# and checking it (hardening-check comes with devscripts; the reproducibility check shows
# differences with diffoscope when that is installed); the icon loaders of GTK desktops; the
# screen reader, its bus and an AT-SPI client for the accessibility tests; the Arabic, Hebrew and
# Ukrainian glyphs that the translation tests find in DejaVu; man, which the install test asks
# to find and check each translated manual page; python3, which the install checks run; and what
# the package's own tests (debian/tests/control) ask for, so that they need no archive.
test_packages=(
  googletest libgtest-dev libbenchmark-dev
  fonts-dejavu-core
  xvfb xauth xdotool x11-utils x11-xkb-utils openbox
  weston
  desktop-file-utils appstream-compose dpkg-dev file groff-base man-db python3
  librsvg2-common gir1.2-gdkpixbuf-2.0
  build-essential reuse debhelper lintian devscripts autopkgtest
  strace
  libx11-dev clang libclang-rt-dev llvm
  orca python3-pyatspi at-spi2-core dbus-daemon dbus-bin libglib2.0-bin
)

case $set_name in
  play) packages=("${play_packages[@]}") ;;
  all) packages=("${play_packages[@]}" "${test_packages[@]}") ;;
  *) echo "usage: $0 [play|all]" >&2; exit 2 ;;
esac
if [ -n "$list" ]; then
  printf '%s\n' "${packages[@]}"
  exit 0
fi

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q '^install ok installed$'; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
# Another package manager may be at work (a desktop's updater): wait for it rather than fail.
apt_get=("${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600)
"${apt_get[@]}" update -qq
"${apt_get[@]}" install -y -qq --no-install-recommends "${missing[@]}"
