#!/usr/bin/env bash
# Installs the build into a fresh stage folder: stage.sh BUILD STAGE.
set -euo pipefail
build=$1
stage=$2
rm -rf "$stage"
cmake --install "$build" --prefix "$stage"
