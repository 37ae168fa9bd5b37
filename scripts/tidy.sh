#!/usr/bin/env bash
# Runs clang-tidy with the project's settings over the given sources, or over all of the project's own.
# The release build's compile commands carry options that only GCC knows; clang reads a copy without them.
set -euo pipefail
cd "$(dirname "$0")/.."

[ -f build/compile_commands.json ] || cmake --preset release >/dev/null
mkdir -p build/tidy
sed -E 's/ -(fno-ipa-modref|fvect-cost-model=[a-z]+|Wno-restrict|Wno-maybe-uninitialized|Wno-stringop-overflow)//g' \
    build/compile_commands.json >build/tidy/compile_commands.json

if [ $# -eq 0 ]; then
    mapfile -t sources < <(git ls-files 'src/*.cpp' 'tools/*.cpp' 'fuzz/*.cpp' 'bench/*.cpp' 'tests/*.cpp')
    set -- "${sources[@]}"
fi
run-clang-tidy -quiet -p build/tidy -j "$(nproc)" "$@"
