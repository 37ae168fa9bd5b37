#!/usr/bin/env bash
# Runs one fuzz target: scripts/fuzz.sh TARGET [SECONDS] [libFuzzer option...]
# It builds the fuzz preset first. The corpus grows in build/fuzz/corpus/TARGET from the seeds that the
# build makes, with the words of fuzz/TARGET.dict where there is one. An input that shows a fault is
# written to build/fuzz/findings/TARGET/, and belongs, once mended, in fuzz/regressions/TARGET/. The
# run's report is build/fuzz/findings/TARGET.log.
set -euo pipefail
source "$(dirname "$0")/setup.sh"

[ $# -ge 1 ] || { echo "usage: scripts/fuzz.sh TARGET [SECONDS] [libFuzzer option...]" >&2; exit 2; }
target=$1
seconds=${2:-600}
shift $(($# < 2 ? $# : 2))

install_packages
build fuzz build/fuzz fuzzers
folder=$root/build/fuzz
mkdir -p "$folder/corpus/$target" "$folder/findings/$target"

export ASAN_OPTIONS=intercept_tls_get_addr=0:allocator_may_return_null=0
export ASAN_SYMBOLIZER_PATH=$(command -v llvm-symbolizer || true)
export LSAN_OPTIONS=suppressions=$root/tests/leaks.supp:print_suppressions=0
options=()
# A target's words, where it has them, help the fuzzer past its parser.
[ ! -f "$root/fuzz/$target.dict" ] || options+=(-dict="$root/fuzz/$target.dict")
# From the program folder, as the program runs, so that it finds its fonts and tables.
cd "$folder/bin"
exec "./fuzz_$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$folder/findings/$target/" "${options[@]}" "$@" "$folder/corpus/$target" "$folder/fuzz_seeds/$target" \
    >"$folder/findings/$target.log" 2>&1
