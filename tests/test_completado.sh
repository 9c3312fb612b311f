#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Drives bash's completion of crisolan as the shell does on Tab: the line so far in
# COMP_WORDS and COMP_CWORD, the completion function called, the offers read from COMPREPLY.
# usage: test_completado.sh PROGRAM COMPLETION_FILE
set -u
programa=$1
completado=$2
temporal=$(mktemp -d)
trap 'rm -rf "$temporal"' EXIT
fallos=0
falla() {
    echo "FAIL: $*"
    fallos=1
}

bash_completion=/usr/share/bash-completion/bash_completion
[ -r "$bash_completion" ] || { echo "FAIL: bash-completion is missing (tools/build.sh installs it)"; exit 1; }
# The program by the name the user types, found on PATH.
mkdir "$temporal/bin"
ln -s "$programa" "$temporal/bin/crisolan"
PATH="$temporal/bin:$PATH"
# shellcheck disable=SC1090
. "$bash_completion"
# shellcheck disable=SC1090
. "$completado"
cd "$temporal" || exit 1

# ofrece WORD... : the offers for the last word, one a line, sorted. As bash does, "=" is a
# word of its own, with no space around it on the line.
ofrece() {
    COMP_WORDS=(crisolan "$@")
    COMP_CWORD=$#
    COMP_LINE="crisolan $*"
    COMP_LINE=${COMP_LINE// = /=}
    COMP_POINT=${#COMP_LINE}
    COMPREPLY=()
    _crisolan crisolan "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    printf '%s\n' "${COMPREPLY[@]}" | sort
}

# Options, from the program's own help.
[ "$(ofrece --li)" = "--list-properties" ] || falla "--li offers: $(ofrece --li)"
ofrece -- | grep -qx -- --isotopes || falla "-- does not offer --isotopes"
ofrece -- | grep -qx -- --help-all || falla "-- does not offer --help-all"
# A property name with spaces comes out as one word: escaped, or inside the quote begun.
# A unit after each comma, the ones before it kept.
[ "$(ofrece --units K,kJ)" = "K,kJ/mol" ] || falla "--units K,kJ offers: $(ofrece --units K,kJ)"
[ "$(ofrece --units n)" = "nm" ] || falla "--units n offers: $(ofrece --units n)"
[ "$(ofrece --units '' | wc -l)" -eq 9 ] || falla "--units offers: $(ofrece --units '')"
[ "$(ofrece --rank Melt)" = 'Melting\ point' ] || falla "--rank Melt offers: $(ofrece --rank Melt)"
[ "$(ofrece --rank '"melt')" = 'Melting point' ] || falla "--rank \"melt offers: $(ofrece --rank '"melt')"
# Every property the program lists, no more and no less.
propiedades=$("$programa" --list-properties | wc -l)
[ "$propiedades" -gt 21 ] || falla "--list-properties lists $propiedades properties"
[ "$(ofrece --rank '' | wc -l)" -eq "$propiedades" ] ||
    falla "--rank offers $(ofrece --rank '' | wc -l) of $propiedades properties"
[ "$(ofrece --rank Electron\ a)" = 'Electron\ affinity' ] ||
    falla "--rank Electron\ a offers: $(ofrece --rank Electron\ a)"
# Symbols, exactly as the program spells them.
[ "$(ofrece --element F | tr '\n' ' ')" = "F Fe Fl Fm Fr " ] ||
    falla "--element F offers: $(ofrece --element F | tr '\n' ' ')"
[ "$(ofrece --isotopes O | tr '\n' ' ')" = "O Og Os " ] ||
    falla "--isotopes O offers: $(ofrece --isotopes O | tr '\n' ' ')"
[ "$(ofrece --element '' | wc -l)" -eq 118 ] || falla "--element offers $(ofrece --element '' | wc -l) symbols"
# File names after --data, also after --data=.
touch "mis datos.dat" otro.txt
[ "$(ofrece --data mis)" = "mis datos.dat" ] || falla "--data mis offers: $(ofrece --data mis)"
[ "$(ofrece --data = mis)" = "mis datos.dat" ] || falla "--data=mis offers: $(ofrece --data= mis)"
# Nothing is made up for a formula.
[ -z "$(ofrece --mass Fe)" ] || falla "--mass offers: $(ofrece --mass Fe)"
exit $fallos
