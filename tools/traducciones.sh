#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Brings the translation sources (traducciones/*.ts) up to date with the code, through the
# build's lupdate targets; with --check, leaves them as they are and fails when the code has
# texts they lack or they keep texts the code dropped, or when a text is left untranslated.
#   tools/traducciones.sh [--check] [BUILD_FOLDER]   (the folder defaults to build/)
set -eu
cd "$(dirname "$0")/.."
comprobar=false
[ "${1:-}" = "--check" ] && { comprobar=true; shift; }
build=${1:-build}
[ -f "$build/CMakeCache.txt" ] || cmake -S . -B "$build" >/dev/null

actualizar() {
    cmake --build "$build" --target crisolan_ui_lupdate crisolan_lupdate >/dev/null
}

if ! $comprobar; then
    actualizar
    exit 0
fi

# The sources are put back as they were, times included: a newer time would have the next
# build make the catalogues and link the binaries again, under tests that run them.
copia=$(mktemp -d)
trap 'cp -p "$copia"/*.ts traducciones/; rm -rf "$copia"' EXIT
cp -p traducciones/*.ts "$copia"/
actualizar
fallos=0
for ts in traducciones/*.ts; do
    if ! cmp -s "$ts" "$copia/$(basename "$ts")"; then
        echo "$ts is not up to date with the code (run tools/traducciones.sh):"
        diff -u "$copia/$(basename "$ts")" "$ts" | head -n 40
        fallos=1
    fi
    for tipo in unfinished vanished obsolete; do
        if grep -q "type=\"$tipo\"" "$ts"; then
            echo "$ts has $tipo entries:"
            grep -c "type=\"$tipo\"" "$ts"
            fallos=1
        fi
    done
done
exit $fallos
