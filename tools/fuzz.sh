#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the core's fuzz targets for longer than the test command does.
#   tools/fuzz.sh SECONDS [TARGET...]
# Each target (default: all) runs SECONDS seconds from its committed seeds plus what
# earlier runs found, kept in build-fuzz/tests/fuzz/run/<target>/largo. A failing input is
# saved beside it; replay it with build-fuzz/tests/fuzz/<target> <file>.
set -euo pipefail

segundos=${1:?usage: $0 SECONDS [TARGET...]}
shift
raiz=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$raiz/build-fuzz"

CXX=clang++ cmake -S "$raiz" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCRISOLAN_FUZZ=ON -DCRISOLAN_TESTS=OFF -DCRISOLAN_BENCHMARKS=OFF >/dev/null
cmake --build "$build" --target crisolan_fuzz -j2

# The targets and their own options as tests/fuzz/CMakeLists.txt declares them.
declare -A opciones=()
todos=()
while read -r nombre resto; do
    opciones[$nombre]=$resto
    todos+=("$nombre")
done <"$build/tests/fuzz/objetivos.txt"
objetivos=("$@")
[ ${#objetivos[@]} -eq 0 ] && objetivos=("${todos[@]}")
for t in "${objetivos[@]}"; do
    [ -n "${opciones[$t]+x}" ] || { echo "no fuzz target $t (known: ${todos[*]})" >&2; exit 2; }
done
# Under AddressSanitizer the process keeps far more than the fuzzer uses: freed memory
# waits in the quarantine and then stays with its size class, and every distinct stack that
# allocated is kept. fuzz_formula, with 26 MB live, passed libFuzzer's default 2 GB limit on
# resident memory after 7 minutes of this. A smaller quarantine, shorter kept stacks and
# memory handed back to the system slow that down, and the limit on resident memory is
# raised to 4 GB; a single allocation above 2 GB is still reported, as is any leak.
export ASAN_OPTIONS="${ASAN_OPTIONS:-quarantine_size_mb=64:malloc_context_size=8:allocator_release_to_os_interval_ms=1000}"
limites=(-rss_limit_mb=4096 -malloc_limit_mb=2048)
fallidos=()
for t in "${objetivos[@]}"; do
    carpeta="$build/tests/fuzz/run/$t"
    mkdir -p "$carpeta/largo"
    echo "== $t: $segundos s"
    if "$build/tests/fuzz/$t" -max_total_time="$segundos" -timeout=20 -print_final_stats=1 \
        "${limites[@]}" -artifact_prefix="$carpeta/" ${opciones[$t]:-} \
        "$carpeta/largo" "$raiz/tests/fuzz/corpus/$t" 2>"$carpeta/ultimo.log"; then
        grep -E '^stat::(number_of_executed_units|peak_rss_mb)|^Done' "$carpeta/ultimo.log" || true
    else
        tail -40 "$carpeta/ultimo.log"
        fallidos+=("$t")
    fi
done
if [ ${#fallidos[@]} -gt 0 ]; then
    echo "failed: ${fallidos[*]} (logs in $build/tests/fuzz/run/<target>/ultimo.log)" >&2
    exit 1
fi
