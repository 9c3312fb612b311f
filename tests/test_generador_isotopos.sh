#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The nuclide file is checked against NUBASE2020 and AME2020 themselves: the shipped file
# passes, and each copy carrying one of the faults an earlier file had (a lost power of ten,
# a delayed mode read as direct, a lost half of a spin, a stable nuclide read as radioactive,
# an estimate shown as a measurement, a range's midpoint swapped for another figure) fails,
# naming the nuclide.
# usage: test_generador_isotopos.sh PYTHON GENERATOR DATA_FILE
set -eu
python=$1
generador=$2
archivo=$3
temporal=$(mktemp -d)
trap 'rm -rf "$temporal"' EXIT
falla() {
    echo "FAIL: $*"
    exit 1
}

"$python" "$generador" --check --output "$archivo" >/dev/null || falla "the shipped file fails"

# Z A FIELD NEW-VALUE EXPECTED-MESSAGE
while IFS='|' read -r z a campo valor mensaje; do
    copia="$temporal/$z-$a-$campo.dat"
    awk -F'\t' -v OFS='\t' -v z="$z" -v a="$a" -v c="$campo" -v v="$valor" \
        '!/^#/ && $1 == z && $2 == a { $c = v } { print }' "$archivo" >"$copia"
    ! cmp -s "$archivo" "$copia" || falla "Z=$z A=$a: field $campo was not changed"
    if "$python" "$generador" --check --output "$copia" >"$temporal/salida" 2>&1; then
        falla "Z=$z A=$a: '$valor' in field $campo passes"
    fi
    grep -qF "$mensaje" "$temporal/salida" || {
        cat "$temporal/salida"
        falla "Z=$z A=$a: the failure does not say '$mensaje'"
    }
done <<'CASOS'
94|241|7|B-~100;A=0.00245;SF<2.4|Z=94 A=241: no SF<2.4e-14
25|54|7|EC=100;B-=0.93;e+=1.28e-07|Z=25 A=54: decay modes
3|11|7|B-=100;B-n=86.3;2n=4.1;3n=1.9;B-A=1.7;B-d=0.013;B-t=0.0093|Z=3 A=11: no B-2n=4.1
90|232|7|A=100;SF=1.1e-09;26Ne<2.78e-10;2B-?|Z=90 A=232: no 24Ne+26Ne
38|93|8|2|Z=38 A=93: spin 2+, expected 5/2+
77|192|9|-|Z=77 A=192: spin 4-, expected 4+
52|123|6||Z=52 A=123: half-life
26|45|3|45.015467|Z=26 A=45: mass 45.015467
1|6|8|2|Z=1 A=6: spin 2-
3|6|5|7.589|Z=3 A=6: abundance 7.589
CASOS
echo "nuclide file ok: checked against NUBASE2020 and AME2020"
