#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: MIT
# Installs the Debian packages that building, running and testing need, only those missing.
set -euo pipefail

packages=(
  cmake ninja-build g++
  qt6-base-dev libgl-dev
  googletest libgtest-dev libbenchmark-dev
  fonts-liberation2 fonts-ipafont-gothic
  xvfb xdotool x11-utils imagemagick openbox
  librsvg2-bin desktop-file-utils appstream dpkg-dev file
  strace
  libx11-dev clang-14 libclang-rt-14-dev
)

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
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
