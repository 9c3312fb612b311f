#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The languages' texts generator: every shipped texts file is what its sources build; a copy
# of the sources with one fault fails, and the failure names the file, the line and the
# fault. The copy is a tree of its own (the generator finds the data file and the table of
# languages from its own place), so nothing of the checkout is written.
#   test_generador_textos.sh PYTHON SOURCE_FOLDER
set -u
python=$1
fuentes=$2
temporal=$(mktemp -d)
trap 'rm -rf "$temporal"' EXIT
fallos=0

"$python" "$fuentes/tools/data/make_textos.py" --check >"$temporal/salida" 2>&1 ||
    { echo "FAIL: a shipped texts file fails its checks:"; cat "$temporal/salida"; fallos=$((fallos + 1)); }

arbol="$temporal/arbol"
mkdir -p "$arbol/tools/data" "$arbol/data" "$arbol/traducciones"
cp "$fuentes/tools/data/make_textos.py" "$arbol/tools/data/"
cp "$fuentes/data/crisolan.dat" "$fuentes/data/crisolan-es.dat" "$arbol/data/"
cp "$fuentes/traducciones/idiomas.tsv" "$arbol/traducciones/"
generador="$arbol/tools/data/make_textos.py"

# estropeado <expected message> <sed program> <source file>: the Spanish sources with that
# file changed fail to build, saying so.
estropeado() {
    rm -rf "$arbol/tools/data/texts-es"
    cp -r "$fuentes/tools/data/texts-es" "$arbol/tools/data/"
    sed -i "$2" "$arbol/tools/data/texts-es/$3"
    if cmp -s "$fuentes/tools/data/texts-es/$3" "$arbol/tools/data/texts-es/$3"; then
        echo "FAIL: '$2' changed nothing"
        fallos=$((fallos + 1))
    elif "$python" "$generador" es >"$temporal/salida" 2>&1; then
        echo "FAIL: the generator takes sources changed by '$2'"
        fallos=$((fallos + 1))
    elif ! grep -qF -- "$1" "$temporal/salida"; then
        echo "FAIL: after '$2' the generator does not say '$1':"
        cat "$temporal/salida"
        fallos=$((fallos + 1))
    fi
}
primero=elementos-001-030.txt
estropeado "element 26 is Fe, not Fi" 's/^## 26 Fe /## 26 Fi /' $primero
estropeado "second block for element 26" 's/^## 27 Co .*/## 26 Fe Hierro/' $primero
estropeado "element 5 B: no 'uses'" '/^## 5 B /,/^## 6 /{/^uses:/d}' $primero
estropeado "'description' is the English text" \
    '/^## 1 H /,/^## 2 /s/^description: .*/description: The lightest element, a colourless, odourless and highly flammable gas made of H2 molecules. It is the most abundant element in the universe and burns in air to form water./' $primero
estropeado "'name' has 15 characters, more than the 13" 's/^## 26 Fe Hierro$/## 26 Fe Hierromagnetico/' $primero
estropeado "an empty name in 'also'" 's/^also: zinc$/also: zinc; /' $primero
estropeado "second 'also' line" 's/^also: zinc$/also: zinc\nalso: cink/' $primero
estropeado "expected '## Z Symbol Name' or one of" 's/^uses: /usos: /' $primero
estropeado "element 118 Og: no block" '/^## 118 Og /,$d' elementos-091-118.txt

# A file edited by hand, or sources changed without a rebuild, fail the check.
rm -rf "$arbol/tools/data/texts-es"
cp -r "$fuentes/tools/data/texts-es" "$arbol/tools/data/"
sed -i 's/^26\t\(.*\)\tHierro\t/26\t\1\tHierros\t/' "$arbol/data/crisolan-es.dat"
if "$python" "$generador" --check es >"$temporal/salida" 2>&1 ||
    ! grep -qF "is not what the sources build" "$temporal/salida"; then
    echo "FAIL: --check passes a texts file edited by hand:"; cat "$temporal/salida"
    fallos=$((fallos + 1))
fi
# Built again, the file is the shipped one, byte for byte.
"$python" "$generador" es >/dev/null 2>&1 && cmp -s "$arbol/data/crisolan-es.dat" "$fuentes/data/crisolan-es.dat" ||
    { echo "FAIL: the sources do not build the shipped file again"; fallos=$((fallos + 1)); }

[ "$fallos" -eq 0 ] && echo "the generator's checks hold"
exit "$fallos"
