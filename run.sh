#!/usr/bin/env bash
# Builds the player and plays TITLE, or the sample title.   Usage: ./run.sh [TITLE]
set -euo pipefail
source "$(dirname "$0")/scripts/setup.sh"

install_packages
build release build stagerun program_files
exec "$root/build/bin/stagerun" "${1:-$root/build/bin/sample/sample.kxr}"
