#!/usr/bin/env bash
# Lets the monkey play the sample title for long, under AddressSanitizer and UBSan: random clicks,
# drags, keys and waits, on the headless display and its virtual clock. It fails on any sanitizer report,
# any message box, and any growth of the heap, bitmaps, windows, open files or media once warm.
#
#     scripts/monkey.sh [ACTIONS [SEED]]     by default 100000 actions of seed 1
set -euo pipefail
cd "$(dirname "$0")/.."

[ -f build/sanitize/build.ninja ] || cmake --preset sanitize >/dev/null
cmake --build build/sanitize -j3 --target app_tests

export LSAN_OPTIONS="suppressions=$PWD/tests/leaks.supp:print_suppressions=0"
export ASAN_OPTIONS=intercept_tls_get_addr=0
STAGERUN_MONKEY_ACTIONS=${1:-100000} STAGERUN_MONKEY_SEED=${2:-1} \
    build/sanitize/bin/app_tests --gtest_filter='Monkey.*'
