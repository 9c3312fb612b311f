#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a scratch prefix whose path holds a space and checks that a
# desktop user gets a working launcher, the data file, the desktop entry, the metadata, the
# manual pages, the completion and the icons, and that nothing only Debian wants is there.
# usage: test_instalacion.sh BUILD_FOLDER LIST_OF_INSTALLED_FILES LIST_OF_DEBIAN_FILES
#        VERSION_LINE
# VERSION_LINE is what `crisolan --version` prints, from the project's version.
set -eu
build=$1
lista=$2
lista_debian=$3
version_esperada=$4
temporal=$(mktemp -d)
trap 'rm -rf "$temporal"' EXIT
prefijo="$temporal/con espacio"
cmake --install "$build" --prefix "$prefijo" >/dev/null

grep -v '^#' "$lista" | while read -r f; do
    [ -e "$prefijo/$f" ] || { echo "missing after install: $f"; exit 1; }
done
# What only the Debian package carries is added by its packing step alone.
grep -v '^#' "$lista_debian" | while read -r f; do
    [ ! -e "$prefijo/$f" ] || { echo "a plain install holds Debian's $f"; exit 1; }
done
# Every language's texts file the build put beside its data file is installed beside it too.
for f in "$build"/crisolan-*.dat; do
    [ -e "$prefijo/share/crisolan/$(basename "$f")" ] || { echo "not installed: $f"; exit 1; }
done
debian=$(find "$prefijo" \( -name '*Debian*' -o -name lintian \) -print)
[ -z "$debian" ] || { echo "a plain install holds Debian's files: $debian"; exit 1; }

# Each option the help lists is in each manual page, as troff writes it (\-\-data), and each
# page gives examples and every exit status.
LC_ALL=C "$prefijo/bin/crisolan" --help | sed -n '/^Options:/,$p' |
    grep -o -- '^ *-[a-z]\{1,\}\(, --[a-z-]*\)\{0,1\}\|^ *--[a-z-]*' | tr ',' '\n' |
    tr -d ' ' | grep . >"$temporal/opciones"
[ "$(wc -l <"$temporal/opciones")" -ge 8 ] || { echo "too few options read from --help"; exit 1; }
for pagina in man1/crisolan.1.gz es/man1/crisolan.1.gz; do
    zcat "$prefijo/share/man/$pagina" >"$temporal/pagina"
    while read -r opcion; do
        grep -qF -- "$(echo "$opcion" | sed 's/-/\\-/g')" "$temporal/pagina" ||
            { echo "$pagina lacks $opcion"; exit 1; }
    done <"$temporal/opciones"
    grep -q '^\.SH \(EXAMPLES\|EJEMPLOS\)$' "$temporal/pagina" || { echo "$pagina has no examples"; exit 1; }
    for estado in 0 1 2; do
        sed -n '/^\.SH "\{0,1\}\(EXIT STATUS\|ESTADO DE SALIDA\)/,/^\.SH /p' "$temporal/pagina" |
            grep -qx "\.B $estado" || { echo "$pagina lacks exit status $estado"; exit 1; }
    done
done

escritorio="$prefijo/share/applications/org.debichem.crisolan.desktop"
grep -q '^Exec=crisolan$' "$escritorio"
if command -v desktop-file-validate >/dev/null 2>&1; then
    desktop-file-validate "$escritorio"
fi

# The launcher works from any folder and through a link, as a menu or a PATH entry starts it.
cd /
version=$("$prefijo/bin/crisolan" --version | head -n 1)
[ "$version" = "$version_esperada" ] || { echo "unexpected version: $version"; exit 1; }
"$prefijo/bin/crisolan" --version | grep -q "GPL-3.0-or-later" || { echo "--version names no licence"; exit 1; }
ln -s "$prefijo/bin/crisolan" "$temporal/enlace"
"$temporal/enlace" --help | grep -q "crisolan.dat"

# A data file named with --data is read from the folder the user is in, in both spellings,
# from a folder that has no crisolan.dat; the commands answer with no display, and without
# --data the program finds the installed file from its own place.
mkdir "$temporal/mis datos" "$temporal/otra"
sed 's/Hydrogen/Hydrogenium/' "$prefijo/share/crisolan/crisolan.dat" >"$temporal/mis datos/otro.dat"
cd "$temporal/otra"
env -u DISPLAY -u WAYLAND_DISPLAY "$prefijo/bin/crisolan" --data "../mis datos/otro.dat" --element 1 |
    grep -q Hydrogenium
env -u DISPLAY -u WAYLAND_DISPLAY "$prefijo/bin/crisolan" --element 1 --data="../mis datos/otro.dat" |
    grep -q Hydrogenium
"$prefijo/bin/crisolan" --rank Density | grep -q '^1,1,H,Hydrogen,'
"$prefijo/bin/crisolan" --help | grep -qF "$prefijo/share/crisolan/crisolan.dat"
"$prefijo/bin/crisolan" --help | head -n 1 | grep -qx 'Usage: crisolan \[options\]'

# The launcher starts the program in the user's folder, with the arguments as given: a small
# stand-in program shows both.
printf '#!/bin/sh\npwd\nprintf "%%s\\n" "$@"\n' >"$prefijo/libexec/crisolan/crisolan"
"$prefijo/bin/crisolan" --data "mis datos/x.dat" >"$temporal/visto"
cd /
printf '%s\n' "$temporal/otra" --data "mis datos/x.dat" | cmp -s - "$temporal/visto" ||
    { echo "the launcher changed the folder or the arguments:"; cat "$temporal/visto"; exit 1; }
echo "install ok"
