#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The command line as a user types it: Qt's options accepted, our commands answered with no
# display, mistakes rejected with exit status 2, wrong values, damaged files and failed
# writes with 1, each failure told in one line.
#   test_linea_ordenes.sh <program> <data file>
set -u
programa=$1
datos=$2
carpeta=$(mktemp -d)
trap 'rm -rf "$carpeta"' EXIT
cd "$carpeta"
cp "$datos" crisolan.dat
cp "$(dirname "$datos")/crisolan-isotopes.dat" "$(dirname "$datos")/crisolan-properties.dat" .
fallos=0
# English unless a check asks for another language: `entorno` holds the variables it sets.
export LC_ALL=C.UTF-8
unset LANGUAGE LC_MESSAGES LANG
entorno=

# corre <expected status> <args...>: runs the program with no display at all.
corre() {
    esperado=$1
    shift
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM $entorno "$programa" "$@" >salida 2>errores
    estado=$?
    if [ "$estado" -ne "$esperado" ]; then
        echo "FAIL: crisolan $* exited $estado, expected $esperado"; cat errores
        fallos=$((fallos + 1))
    fi
}
# tiene <file> <fixed text>: the file holds the text.
tiene() {
    grep -qF -- "$2" "$1" || { echo "FAIL: $1 lacks '$2'"; cat "$1"; fallos=$((fallos + 1)); }
}
lineas() {
    n=$(wc -l <"$1")
    [ "$n" -eq "$2" ] || { echo "FAIL: $1 has $n lines, expected $2"; fallos=$((fallos + 1)); }
}

corre 0 -platform offscreen --version
tiene salida "Crisolan 1.0"
tiene salida "GPL-3.0-or-later"
corre 0 --platform=offscreen -style fusion -reverse --version
tiene salida "Crisolan 1.0"
corre 0 --help
for opcion in --element --rank --list-properties --mass --isotopes --data --version; do tiene salida "$opcion"; done
corre 2 --bogus
tiene errores "Unknown option 'bogus'"
corre 2 --rank
tiene errores "Missing value after '--rank'"
corre 2 stray
corre 2 --element 1 --list-properties

corre 0 --list-properties
lineas salida 31
sed -n 21p salida | grep -qx "Modulus of elasticity" || { echo "FAIL: the finder's 21 do not come first"; fallos=$((fallos + 1)); }
tiene salida "Critical temperature"
# The further properties rank as the finder's do, by their label or their column's name.
corre 0 --rank "van der WAALS radius"
tiene salida "1,1,H,Hydrogen,110,pm,110"
lineas salida 104
corre 0 --rank critical_pressure_MPa
tiene salida "21,80,Hg,Mercury,167,MPa,167"
corre 0 --rank "ATOMIC WEIGHT"
tiene salida "Rank,Atomic number,Symbol,Name,Value,Unit,Value as shown"
tiene salida "1,1,H,Hydrogen,1.008,g/mol,1.008"
corre 1 --rank Colour
tiene errores "'Colour'"
tiene errores "Heat of fusion"
[ -s salida ] && { echo "FAIL: output on a failed --rank"; fallos=$((fallos + 1)); }

corre 0 --element IRON
tiene salida "Symbol:"
tiene salida " Fe"
corre 0 --element 26
tiene salida " Iron"
# The further properties with their units, a missing one as missing, every oxidation state
# with the common ones in brackets.
tiene salida "Electron affinity:            0.151 eV"
tiene salida "Critical pressure:            --"
tiene salida "Oxidation states ([common]):  -4, -2, -1, 0, +1, [+2], [+3], +4, +5, +6, +7"
corre 0 --element He
tiene salida "Electron affinity:            -19.7 eV"
tiene salida "Abundance in sea water:       7e-06 mg/L"
# A damaged file of them is told by line and field, and the rest of the card still printed.
printf '# damaged\natomic_number\telectron_affinity_eV\n' >crisolan-properties.dat
corre 1 --data crisolan.dat --element 1
tiene errores "crisolan: crisolan-properties.dat, line 2: this is not the column line the program reads"
tiene salida "Hydrogen"
cp "$(dirname "$datos")/crisolan-properties.dat" .
corre 1 --element 0
tiene errores "'0'"
# In English, another language's name is no name.
corre 1 --element hierro
tiene errores "'hierro'"

corre 0 --mass "CuSO4*5H2O"
tiene salida "249.6"
tiene salida "Cu"
# Fluorine counts with F-19's mass: 6 x 18.998 would give 349.032.
corre 0 --mass "[235U]F6"
tiene salida "Molar mass: 349.034 g/mol"
corre 1 --mass "Ca(OH2"
tiene errores "unmatched '(' at 3"
tiene errores "  ^"
[ -s salida ] && { echo "FAIL: output on a failed --mass"; fallos=$((fallos + 1)); }

corre 0 --isotopes Fe
tiene salida "Nuclide,Z,N,A,Atomic mass (u),Mass uncertainty (u),Mass estimated,Natural abundance (%),Half-life (s),Half-life,Decay modes,Spin and parity"
tiene salida "Fe-56,26,30,56,55.934935537,"
tiene salida ",2.62 My,"
lineas salida 33
corre 0 --isotopes cobalt
tiene salida ",5.27 y,β− 100 %,5+"
corre 1 --isotopes Xx
tiene errores "'Xx'"
printf '1\t1\t1.0078\t1e-11\t99.9855\tstable\t\t1/2\t+\n1\t1\t1.0078\t1e-11\t\t\t\t\t\n' >crisolan-isotopes.dat
corre 1 --data crisolan.dat --isotopes H
tiene errores "crisolan-isotopes.dat, line 2: H-1 is there twice (also on line 1)"
grep -q "crisolan\.dat" errores && { echo "FAIL: the data file named for the nuclide file's fault"; fallos=$((fallos + 1)); }
cp "$(dirname "$datos")/crisolan-isotopes.dat" .

# Another data file, named for the commands; a damaged one gives the window's message.
mkdir otra
sed 's/Hydrogen/Hydrogenium/' crisolan.dat >otra/mio.dat
corre 0 --data otra/mio.dat --element 1
tiene salida "Hydrogenium"
# It has no further properties beside it: they are shown missing, and nothing is wrong.
tiene salida "Electron affinity:            --"
[ -s errores ] && { echo "FAIL: a data file alone is told as a fault"; cat errores; fallos=$((fallos + 1)); }
head -n 40 crisolan.dat >corto.dat
corre 1 --rank Density --data corto.dat
tiene errores "crisolan: "
tiene errores "the file ends after 40"

# Failures as a script sees them: the exit status and exactly one line on standard error.
#   caso <status> <the line> <arguments and redirections, as the shell reads them>
caso() {
    esperado=$1
    linea=$2
    shift 2
    eval "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM $entorno timeout 10 \"\$programa\" $* 2>errores"
    estado=$?
    if [ "$estado" -ne "$esperado" ] || [ "$(cat errores)" != "$linea" ]; then
        echo "FAIL: crisolan $* exited $estado (expected $esperado) and said:"
        cat errores
        echo "expected: $linea"
        fallos=$((fallos + 1))
    fi
}
mkdir carpeta
: >vacio.dat
mkfifo tuberia
awk 'BEGIN { while (n++ < 70000) printf "7" }' >larga.dat
truncate -s 1G hueco.dat
# Folders whose data file is whole but whose nuclide file is missing, a FIFO or damaged.
for d in sin tubo vida; do mkdir $d && cp crisolan.dat $d/; done
mkfifo tubo/crisolan-isotopes.dat
printf '1\t1\t1.0078\t1e-11\t99.9855\t1e100\t\t1/2\t+\n' >vida/crisolan-isotopes.dat
awk -F '\t' 'BEGIN { OFS = FS } NR == 1 { $16 = "nan" } { print }' crisolan.dat >nan.dat
awk -F '\t' 'BEGIN { OFS = FS } { $1 = 1; print }' crisolan.dat >uno.dat
printf '\357\273\277' | cat - crisolan.dat | tr -d '\n' >bom-cr.dat
printf '\033[31m1\tHydrogen\tH\t\r\n' >escape.dat
awk -F '\t' 'BEGIN { OFS = FS } NR == 3 { $12 = "two" } { print }' crisolan.dat >campo.dat
fin="of the data file is missing: the file ends after 0 of the 118 element lines"
caso 1 "crisolan: nosuch.dat: No such file or directory" --data nosuch.dat --element 1
caso 1 "crisolan: carpeta: Is a directory" --data carpeta --element 1
caso 1 "crisolan: vacio.dat: Line 1 $fin" --data vacio.dat --element 1
caso 1 "crisolan: hueco.dat: Line 1 of the data file is longer than 65536 bytes" \
    --data hueco.dat --element 1
caso 1 "crisolan: tuberia: Not a regular file" --data tuberia --rank Density
caso 1 "crisolan: sin/crisolan-isotopes.dat: No such file or directory" \
    --data sin/crisolan.dat --isotopes H
caso 1 "crisolan: tubo/crisolan-isotopes.dat: Not a regular file" --data tubo/crisolan.dat --isotopes H
caso 1 "crisolan: vida/crisolan-isotopes.dat, line 1: half-life 1e100 s is outside 1e-30 s to 1e+40 s" \
    --data vida/crisolan.dat --isotopes H
caso 1 "crisolan: nan.dat: line 1, field 16: 'nan' is not a finite atomic weight" \
    --data nan.dat --element H
caso 1 "crisolan: uno.dat: Line 2 of the data file holds atomic number 1 again (also line 1)" \
    --data uno.dat --element 26
caso 1 "crisolan: larga.dat: Line 1 of the data file is longer than 65536 bytes" \
    --data larga.dat --element 1
caso 1 "crisolan: escape.dat: line 1, field 1: '\\e[31m1' is not a valid integer value" \
    --data escape.dat --element 1
caso 1 "crisolan: campo.dat: line 3, field 12: 'two' is not a valid integer value" \
    --data campo.dat --mass H2O
# A byte order mark and CR-only line ends, as some editors save the file, change nothing.
corre 0 --data bom-cr.dat --element 1
tiene salida " Hydrogen"
caso 1 "crisolan: write error: No space left on device" --rank Name ">/dev/full"
caso 1 "crisolan: write error: Bad file descriptor" --element 1 ">&-"
caso 1 "crisolan: write error: No space left on device" --help ">/dev/full"
caso 1 "crisolan: cannot open the display; terminal commands are listed by crisolan --help"
caso 2 "crisolan: option '-platform' needs a value" -platform
caso 2 "crisolan: option '--style' needs a value" --data crisolan.dat --style

# Nothing from outside reaches the terminal raw: no control character but the line break,
# no C1 control (UTF-8 C2 80..9F), no byte of invalid UTF-8 (a lone E9), wherever the text
# is quoted: a value, an unknown option, a stray argument, a file's name or field.
# sincrudo <status> <args...>: so it is, and the text is shown, escaped.
sincrudo() {
    corre "$@"
    for archivo in salida errores; do
        if od -An -v -tx1 "$archivo" | tr -d '\n' |
            grep -Eq ' (0[0-9b-f]|1[0-9a-f]|7f|c2 [89][0-9a-f]|e9)( |$)'; then
            echo "FAIL: raw control bytes in $archivo after crisolan $*"; od -c "$archivo" | head -n 5
            fallos=$((fallos + 1))
        fi
    done
    cat salida errores | grep -qF ']0;PWNED\x07' ||
        { echo "FAIL: crisolan $* did not show the text"; cat errores; fallos=$((fallos + 1)); }
}
hostil=$(printf '\033]0;PWNED\007\302\23331m\351')
sed "s/Hydrogen/Hy${hostil}drogen/" crisolan.dat >hostil.dat
sincrudo 1 --element "$hostil"
sincrudo 1 --rank "$hostil"
sincrudo 1 --isotopes "$hostil"
sincrudo 1 --mass "$hostil"
sincrudo 1 --data "$hostil" --element 1
sincrudo 2 "--$hostil"
sincrudo 2 --element 1 "$hostil"
sincrudo 0 --data hostil.dat --element 1
sincrudo 0 --data hostil.dat --rank Name
# Arguments of any length are quoted in a line, cut with an ellipsis.
largo=$(head -c 100000 /dev/zero | tr '\0' F)
# acotado <status> <args...>
acotado() {
    corre "$@"
    n=$(wc -c <errores)
    [ "$n" -lt 1000 ] || { echo "FAIL: a long argument after $(printf %.20s "$2") gave $n bytes"; fallos=$((fallos + 1)); }
    tiene errores "FFF … FFF"
}
acotado 1 --element "$largo"
acotado 1 --rank "$largo"
acotado 1 --isotopes "$largo"
acotado 1 --data "$largo" --element 1
acotado 2 "--$largo"
acotado 2 --element 1 "$largo"

# File names are bytes: one that is not UTF-8 opens, and is told escaped.
latin=$(printf 'lat\351n.dat')
cp crisolan.dat "$latin"
corre 0 --data "$latin" --element 1
tiene salida "Hydrogen"
corre 0 "--data=$latin" --element 26
tiene salida "Iron"
caso 1 'crisolan: no\xE9.dat: No such file or directory' --data "$(printf 'no\351.dat')" --element 1

# A count is a whole number without leading zeros, told at its place under a caret.
for caso_masa in "Cu1.8S|decimal count at 3|  ^" "H2.5O|decimal count at 2| ^" \
    "Fe0.95O|decimal count at 3|  ^" "007B|count with a leading zero at 1|^"; do
    formula=${caso_masa%%|*}
    resto=${caso_masa#*|}
    corre 1 --mass "$formula"
    [ "$(cat errores)" = "$(printf 'crisolan: %s\n%s\n%s' "${resto%%|*}" "$formula" "${resto#*|}")" ] ||
        { echo "FAIL: --mass $formula said:"; cat errores; fallos=$((fallos + 1)); }
    [ -s salida ] && { echo "FAIL: output on --mass $formula"; fallos=$((fallos + 1)); }
done
corre 0 --mass "CuSO4.5H2O"
tiene salida "249.6"

# The usage line names the program as users type it; --help-all, which --help lists, works
# and adds Qt's options.
corre 0 --help
head -n 1 salida | grep -qx 'Usage: crisolan \[options\]' ||
    { echo "FAIL: usage line: $(head -n 1 salida)"; fallos=$((fallos + 1)); }
corre 0 --help-all
tiene salida "-platform VALUE"
tiene salida "--list-properties"

# Every label --element prints for a property names it for --rank, in any case, with or
# without the degree sign and blanks around; the other spellings of names find elements.
for nombre in "1st Ionization Potential" "1° ionization potential" "1 IONIZATION POTENTIAL" \
    "Density " "  specific heat capacity"; do
    corre 0 --rank "$nombre"
    tiene salida "Rank,Atomic number"
done
for nombre in aluminum Cesium SULPHUR; do
    corre 0 --element "$nombre"
    tiene salida "Atomic number:"
done
corre 1 --mass "Ca(OH2"
head -n 1 errores | grep -qx "crisolan: unmatched '(' at 3" ||
    { echo "FAIL: --mass message: $(head -n 1 errores)"; fallos=$((fallos + 1)); }

# In Spanish: the help, the mistakes and the messages, the data file's failures too, follow
# the locale variables; what scripts read does not.
# igual <args...>: the output is the same in English and in Spanish, asked for either way.
igual() {
    entorno=
    corre 0 "$@"
    mv salida ingles
    for variables in "LC_ALL=es_ES.UTF-8" "-u LC_ALL LANGUAGE=es:en LANG=es_ES.UTF-8"; do
        entorno=$variables
        corre 0 "$@"
        cmp -s ingles salida ||
            { echo "FAIL: crisolan $* differs under $entorno"; diff ingles salida | head -n 5; fallos=$((fallos + 1)); }
    done
}
igual --rank Density
igual --rank "ATOMIC WEIGHT"
igual --rank "Critical pressure"
igual --isotopes Fe
igual --list-properties
entorno="LC_ALL=es_ES.UTF-8"
corre 0 --help
tiene salida "La línea de órdenes habla el idioma del sistema"
tiene salida "Muestra la masa molar de FÓRMULA"
tiene salida "--data <ARCHIVO>"
corre 0 --help-all
tiene salida "Opciones de Qt, que recoge la ventana:"
tiene salida "-platform VALOR"
corre 0 --version
tiene salida "Crisolan 1.0"
tiene salida "Licencia: GNU General Public License"
corre 2 --element 1 --list-properties
tiene errores "crisolan: indique una sola orden cada vez (--element y --list-properties)"
tiene errores "Para más información, ejecute «crisolan --help»."
corre 2 stray
tiene errores "crisolan: argumento inesperado «stray»"
corre 1 --element Xx
tiene errores "crisolan: ningún elemento se llama «Xx»: indique un número atómico del 1 al 118"
corre 1 --mass "Ca(OH2"
tiene errores "crisolan: «(» sin pareja en la posición 3"
corre 1 --mass "Cu1.8S"
tiene errores "crisolan: subíndice decimal en la posición 3"
corre 0 --mass "CuSO4*5H2O"
tiene salida "Masa molar: "
# The element's card for people: labels, name and coded words in Spanish, figures as shown;
# a Spanish name, with or without its accent, finds its element, and so does the English one.
corre 0 --element "Níquel"
tiene salida " Níquel"
corre 0 --element niquel
tiene salida " Níquel"
corre 0 --element Nickel
tiene salida " Níquel"
corre 0 --element hierro
tiene salida "Nombre:"
tiene salida "Hierro"
tiene salida "Metal de transición"
tiene salida "Estructura cristalina:"
tiene salida "55,845 g/mol"
tiene salida "Afinidad electrónica:              0,151 eV"
tiene salida "Estados de oxidación ([comunes]):  -4, -2, -1, 0, +1, [+2], [+3], +4, +5, +6, +7"
caso 1 "crisolan: campo.dat: línea 3, campo 12: 'two' no es un número entero válido" \
    --data campo.dat --mass H2O
caso 1 "crisolan: vacio.dat: Falta la línea 1 del archivo de datos: el archivo termina tras 0 de las 118 líneas de elementos" \
    --data vacio.dat --element 1
caso 2 "crisolan: la opción «-platform» necesita un valor" -platform
caso 1 "crisolan: no se puede abrir la pantalla; crisolan --help enumera las órdenes de terminal"
# LANGUAGE comes first, whatever the locale, unless that is C.
entorno="-u LC_ALL LANGUAGE=es:en LANG=en_US.UTF-8"
corre 2 stray
tiene errores "crisolan: argumento inesperado «stray»"
entorno="LANGUAGE=es"
corre 2 stray
tiene errores "crisolan: unexpected argument 'stray'"
entorno=

# The data file is found from the program's place, not from the folder it starts in.
mkdir vacia
(cd vacia && env -u DISPLAY "$programa" --element 1 >../salida 2>../errores) ||
    { echo "FAIL: --element 1 from a folder without crisolan.dat"; cat errores; fallos=$((fallos + 1)); }
tiene salida "Hydrogen"

[ "$fallos" -eq 0 ] && echo "all command-line checks passed"
exit "$fallos"
