#!/usr/bin/env bash
# Builds every benchmark and runs each in turn, then prints all their ratios in one table.
# Each program measures its two sides in the same run, so the figures hold on any machine that is not
# otherwise busy. A benchmark that fails or misses its target makes the script fail at the end.
#
#     scripts/bench.sh              all of them
#     scripts/bench.sh media text   only these
set -uo pipefail
cd "$(dirname "$0")/.."

[ -f build/build.ninja ] || cmake --preset release >&2 || exit 1
cmake --build build -j3 --target benchmarks >&2 || exit 1

names=("$@")
if [ ${#names[@]} -eq 0 ]; then
    for list in bench/*/CMakeLists.txt; do
        grep -q stagerun_benchmark "$list" && names+=("$(basename "$(dirname "$list")")")
    done
fi

rows=$(mktemp)
trap 'rm -f "$rows" "$rows.out"' EXIT
failed=()
for name in "${names[@]}"; do
    echo "running ${name}_bench" >&2
    # A row is "| what | figure | target | met |", as bench/support/ratios.cpp prints it.
    "build/bin/${name}_bench" >"$rows.out" || failed+=("$name")
    grep -E '^\| .* \| (met|MISSED) +\|$' "$rows.out" | while IFS= read -r row; do
        printf '| %-11s %s\n' "$name" "$row"
    done >>"$rows"
done

printf '| %-11s | %-66s | %11s | %10s | %-6s |\n' benchmark measured figure target result
printf '|-------------|%s|-------------|------------|--------|\n' "$(printf -- '-%.0s' {1..68})"
cat "$rows"

missed=$(grep -c 'MISSED' "$rows")
echo
echo "$(wc -l <"$rows") figures, ${missed} missed; machine: $(nproc) processors," \
    "$(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //'),"\
    "$(awk '/MemTotal/ { printf "%.0f GiB", $2 / 1048576 }' /proc/meminfo)"
[ ${#failed[@]} -eq 0 ] || { echo "failed to run: ${failed[*]}"; exit 1; }
[ "$missed" -eq 0 ]
