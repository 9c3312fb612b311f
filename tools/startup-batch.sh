#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# One interleaved batch of start-ups, as the goals are measured: the bare Qt 6 window, the
# start-up bound (tools/cota), gElemental where it is installed, Crisolan at an earlier commit
# and Crisolan as the tree stands. Each round runs every program once, the order reversed
# every other round, each launch timed by the shared timer to its main window mapped, its
# resident memory read 2 s later, with a settings folder of its own. Prints every run, then
# for each program the median time and memory, the middle half of the runs, and the ratios to
# the bare window.
#
#   tools/startup-batch.sh [-n ROUNDS] [-b REF]
#     -n ROUNDS  measured rounds, after one warm-up round (default 15)
#     -b REF     the commit Crisolan is compared with (default HEAD~1); none with -b ''
#
# Builds, in Release mode, beside the repository's own build folders: build-perf (this tree),
# build-perf-antes (REF's files, taken out with git archive into build-perf-antes/src),
# build-perf-floor (the bare window) and build-perf-cota (the bound). gElemental is not a
# dependency: `apt-get install gelemental` for the batch only; without it the batch runs
# without it. Needs what tools/build.sh installs (cmake, Qt 6, Xvfb, x11-utils, xdotool).
# Run it on a quiet machine: the builds use two cores, the batch one program at a time.
# CRISOLAN_SHARED names the shared folder (default ../shared beside the repository).
set -euo pipefail

rondas=15
referencia=HEAD~1
while getopts ":n:b:h" opcion; do
    case $opcion in
    n) rondas=$OPTARG ;;
    b) referencia=$OPTARG ;;
    h)
        sed -n '2,/^set -euo/p' "$0" | sed '$d; s/^# \{0,1\}//'
        exit 0
        ;;
    *)
        echo "usage: $0 [-n ROUNDS] [-b REF]" >&2
        exit 2
        ;;
    esac
done

raiz=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
compartido=${CRISOLAN_SHARED:-$raiz/../shared}
temporizador=$compartido/bench/startup-bench.sh
[ -r "$temporizador" ] || {
    echo "startup-batch: no timer at $temporizador" >&2
    exit 2
}
for herramienta in cmake git Xvfb; do
    command -v "$herramienta" >/dev/null || {
        echo "startup-batch: $herramienta is missing; tools/build.sh installs it" >&2
        exit 2
    }
done

compilar() { # source folder, build folder, then the target and options, if any
    local fuente=$1 destino=$2 objetivo=${3:-}
    shift 2
    (($# > 0)) && shift
    cmake -S "$fuente" -B "$destino" -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
    cmake --build "$destino" -j2 ${objetivo:+--target "$objetivo"} >/dev/null
}
sin_pruebas=(-DCRISOLAN_TESTS=OFF -DCRISOLAN_BENCHMARKS=OFF)
echo "== building (Release)"
# build-perf is also the in-process benchmarks' folder: its options stay as they are.
compilar "$raiz" "$raiz/build-perf" crisolan
compilar "$compartido/bench/qt6-floor" "$raiz/build-perf-floor"
compilar "$raiz/tools/cota" "$raiz/build-perf-cota"
programas=(floor cota)
declare -A orden
orden[floor]="$raiz/build-perf-floor/qt6-floor"
orden[cota]="$raiz/build-perf-cota/cota"
if command -v gelemental >/dev/null; then
    programas+=(gelemental)
    orden[gelemental]=$(command -v gelemental)
else
    echo "   gElemental is not installed: left out"
fi
if [ -n "$referencia" ]; then
    antes=$raiz/build-perf-antes
    # The commit's files alone: no worktree or checkout touches the repository.
    rm -rf "$antes/src"
    mkdir -p "$antes/src"
    git -C "$raiz" archive "$referencia" | tar -x -C "$antes/src"
    compilar "$antes/src" "$antes/build" crisolan "${sin_pruebas[@]}"
    programas+=(antes)
    orden[antes]="$antes/build/crisolan"
fi
programas+=(despues)
orden[despues]="$raiz/build-perf/crisolan"

registro=$(mktemp -d -t crisolan-batch.XXXXXX)
# -noreset: a server that loses its last client resets, which would slow the next one. The
# display is the first free one, or CRISOLAN_DISPLAY's number.
if [ -n "${CRISOLAN_DISPLAY:-}" ]; then
    echo "$CRISOLAN_DISPLAY" >"$registro/display"
    Xvfb ":$CRISOLAN_DISPLAY" -screen 0 1280x1024x24 -nolisten tcp -noreset \
        2>"$registro/xvfb.log" &
    sleep 1
else
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$registro/display" \
        2>"$registro/xvfb.log" &
fi
xvfb=$!
terminar() {
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
    rm -rf "$registro"
}
trap terminar EXIT
for _ in $(seq 50); do
    [ -s "$registro/display" ] && break
    sleep 0.1
done
DISPLAY=":$(head -n1 "$registro/display")"
export DISPLAY
echo "== Xvfb on $DISPLAY; $rondas rounds after one warm-up round: ${programas[*]}"

# One timed launch: prints "ms rss_mb", or nothing when the run failed. Crisolan and the
# bound are waited for by their main window's title, not their splash's.
una() {
    local programa=$1 ajustes salida
    local titulo=()
    case $programa in
    antes | despues) titulo=(-m 'Crisolan.* - ') ;;
    cota) titulo=(-m '^cota$') ;;
    esac
    ajustes=$(mktemp -d -p "$registro")
    # Crisolan reads crisolan.dat from the folder it starts in: each build folder has a copy.
    salida=$(cd "$(dirname "${orden[$programa]}")" && XDG_CONFIG_HOME=$ajustes LANGUAGE=en \
        LC_ALL=C.UTF-8 "$temporizador" -n 1 -w 0 -g 0 -s 2 "${titulo[@]}" -l "$programa" \
        "${orden[$programa]}" 2>&1) || true
    rm -rf "$ajustes"
    awk '$1 == "run1" && $NF ~ /^event/ { print $2, $3 }' <<<"$salida"
}

printf '%-8s %-11s %9s %9s\n' run program ms rss_mb
for ((r = 0; r <= rondas; r++)); do
    etiqueta=warmup
    ((r > 0)) && etiqueta=run$r
    secuencia=("${programas[@]}")
    if ((r % 2 == 1)); then
        secuencia=()
        for ((i = ${#programas[@]} - 1; i >= 0; i--)); do secuencia+=("${programas[i]}"); done
    fi
    for programa in "${secuencia[@]}"; do
        linea=$(una "$programa")
        if [ -z "$linea" ]; then
            printf '%-8s %-11s %9s %9s\n' "$etiqueta" "$programa" FAILED -
            continue
        fi
        read -r ms rss <<<"$linea"
        printf '%-8s %-11s %9s %9s\n' "$etiqueta" "$programa" "$ms" "$rss"
        ((r > 0)) && echo "$ms $rss" >>"$registro/$programa"
        sleep 1
    done
done

# The median and the middle half (quartiles) of column $1 of file $2.
cuartiles() {
    awk -v c="$1" '{ print $c }' "$2" | sort -g | awk '{ v[NR] = $1 } END {
        if (NR == 0) { print "- - -"; exit }
        m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
        q1 = v[int((NR + 3) / 4)]; q3 = v[int((3 * NR + 3) / 4)]
        print m, q1, q3 }'
}
echo
printf '%-11s %5s %26s %6s %24s %6s\n' program runs "ms to main window" ratio \
    "rss_mb 2 s later" ratio
read -r ms_suelo _ _ < <(cuartiles 1 "$registro/floor")
read -r rss_suelo _ _ < <(cuartiles 2 "$registro/floor")
for programa in "${programas[@]}"; do
    [ -s "$registro/$programa" ] || continue
    read -r ms q1 q3 < <(cuartiles 1 "$registro/$programa")
    read -r rss r1 r3 < <(cuartiles 2 "$registro/$programa")
    awk -v p="$programa" -v n="$(wc -l <"$registro/$programa")" -v ms="$ms" -v q1="$q1" \
        -v q3="$q3" -v rss="$rss" -v r1="$r1" -v r3="$r3" -v a="$ms_suelo" -v b="$rss_suelo" \
        'BEGIN { printf "%-11s %5d %8.2f (%6.2f to %6.2f) %5.2fx %7.2f (%6.2f to %6.2f) %5.2fx\n",
                 p, n, ms, q1, q3, ms / a, rss, r1, r3, rss / b }'
done
echo "goals: the main window within 1.45x the bare window's time, at most 1.40x its memory"
