#!/usr/bin/env bash
# Builds everything and runs the tests; needs no display and no sound device. Arguments go to ctest.
set -euo pipefail
source "$(dirname "$0")/scripts/setup.sh"

install_packages
build release build
cd "$root"
ctest --preset release -j "$(nproc)" "$@"
