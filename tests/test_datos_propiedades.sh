#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The further-properties generator's checks: the shipped file passes them; a copy with one
# figure spoilt fails, and the failure names what is wrong.
#   test_datos_propiedades.sh PYTHON GENERATOR SHIPPED_FILE
set -u
python=$1
generador=$2
archivo=$3
temporal=$(mktemp -d)
trap 'rm -rf "$temporal"' EXIT
fallos=0

"$python" "$generador" --check --output "$archivo" >"$temporal/salida" 2>&1 ||
    { echo "FAIL: the shipped file fails its checks:"; cat "$temporal/salida"; fallos=$((fallos + 1)); }

# estropeado <expected message> <awk program>: the copy the program makes of the shipped
# file fails the check, saying so.
estropeado() {
    awk -F '\t' -v OFS='\t' "$2" "$archivo" >"$temporal/copia.dat"
    if cmp -s "$archivo" "$temporal/copia.dat"; then
        echo "FAIL: '$2' changed nothing"
        fallos=$((fallos + 1))
    elif "$python" "$generador" --check --output "$temporal/copia.dat" >"$temporal/salida" 2>&1; then
        echo "FAIL: the check passes a copy changed by '$2'"
        fallos=$((fallos + 1))
    elif ! grep -qF -- "$1" "$temporal/salida"; then
        echo "FAIL: after '$2' the check does not say '$1':"
        cat "$temporal/salida"
        fallos=$((fallos + 1))
    fi
}
# Columns: 1 atomic number, 2 electron affinity, 3 van der Waals radius, 4 crust, 5 sea,
# 6 critical temperature, 7 critical pressure, 8 and 9 triple point, 12 oxidation states.
estropeado "differs from what tools/data/propiedades/ gives" '$1 == 29 { $3 = "141" } 1'
estropeado "not Cl's 3.61" '$1 == 17 { $2 = "3.3" } 1'
estropeado "helium's van der Waals radius is 150.0 pm" '$1 == 2 { $3 = "150" } 1'
estropeado "not oxygen" '$1 == 14 { $4 = "500000" } 1'
estropeado "iron's oxidation states" '$1 == 26 { sub(/\+3\*/, "+3", $12) } 1'
estropeado "Z=80: critical_pressure_MPa 1670.0 outside" '$1 == 80 { $7 = "1670" } 1'
estropeado "Z=10: critical temperature 20 K not above the triple point" '$1 == 10 { $6 = "20" } 1'
estropeado "vdw_radius_pm: 102 values, the source has 103" '$1 == 29 { $3 = "" } 1'
estropeado "Z=6: oxidation states: state 4 twice" '$1 == 6 { $12 = $12 " +4" } 1'
estropeado "the column line is not" '$1 == "atomic_number" { $2 = "electron_affinity" } 1'
estropeado "not elements 1 to 118" '$1 != 118'

[ "$fallos" -eq 0 ] && echo "all generator checks passed"
exit "$fallos"
