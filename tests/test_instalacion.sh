#!/bin/sh
# Installs the build into a scratch prefix whose path holds a space and checks that a
# desktop user gets a working launcher, the data file, the desktop entry, the metadata, the
# manual page and the icons.
# usage: test_instalacion.sh BUILD_FOLDER LIST_OF_INSTALLED_FILES
set -eu
build=$1
lista=$2
temporal=$(mktemp -d)
trap 'rm -rf "$temporal"' EXIT
prefijo="$temporal/con espacio"
cmake --install "$build" --prefix "$prefijo" >/dev/null

grep -v '^#' "$lista" | while read -r f; do
    [ -e "$prefijo/$f" ] || { echo "missing after install: $f"; exit 1; }
done
escritorio="$prefijo/share/applications/org.debichem.crisolan.desktop"
grep -q '^Exec=crisolan$' "$escritorio"
if command -v desktop-file-validate >/dev/null 2>&1; then
    desktop-file-validate "$escritorio"
fi

# The launcher works from any folder and through a link, as a menu or a PATH entry starts it.
cd /
version=$("$prefijo/bin/crisolan" --version)
[ "$version" = "Crisolan 1.0 FreeWare" ] || { echo "unexpected version: $version"; exit 1; }
ln -s "$prefijo/bin/crisolan" "$temporal/enlace"
"$temporal/enlace" --help | grep -q "crisolan.dat"

# It starts the program beside the data file: a small stand-in program shows the folder.
printf '#!/bin/sh\npwd\n' > "$prefijo/libexec/crisolan/crisolan"
carpeta=$("$prefijo/bin/crisolan")
[ -f "$carpeta/crisolan.dat" ] || { echo "started in $carpeta, which has no crisolan.dat"; exit 1; }
[ "$carpeta" = "$prefijo/share/crisolan" ] || { echo "started in $carpeta"; exit 1; }
echo "install ok"
