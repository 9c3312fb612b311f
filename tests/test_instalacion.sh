#!/bin/sh
# Installs the build into a scratch prefix and checks that a desktop user gets a working
# launcher, the data file, the desktop entry and the icons.
set -eu
build=$1
prefijo=$(mktemp -d)
trap 'rm -rf "$prefijo"' EXIT
cmake --install "$build" --prefix "$prefijo" >/dev/null

for f in bin/crisolan libexec/crisolan/crisolan share/crisolan/crisolan.dat \
         share/applications/crisolan.desktop \
         share/icons/hicolor/128x128/apps/crisolan.png share/icons/hicolor/48x48/apps/crisolan.png; do
    [ -e "$prefijo/$f" ] || { echo "missing after install: $f"; exit 1; }
done
grep -q '^Exec=crisolan$' "$prefijo/share/applications/crisolan.desktop"
if command -v desktop-file-validate >/dev/null 2>&1; then
    desktop-file-validate "$prefijo/share/applications/crisolan.desktop"
fi

# The launcher works from any folder and through a link, as a menu or a PATH entry starts it.
cd /
version=$("$prefijo/bin/crisolan" --version)
[ "$version" = "Crisolan 1.0 FreeWare" ] || { echo "unexpected version: $version"; exit 1; }
ln -s "$prefijo/bin/crisolan" "$prefijo/enlace"
"$prefijo/enlace" --help | grep -q "crisolan.dat"

# It starts the program beside the data file: a small stand-in program shows the folder.
cp "$prefijo/libexec/crisolan/crisolan" "$prefijo/libexec/crisolan/crisolan.real"
printf '#!/bin/sh\npwd\n' > "$prefijo/libexec/crisolan/crisolan"
carpeta=$("$prefijo/bin/crisolan")
[ -f "$carpeta/crisolan.dat" ] || { echo "started in $carpeta, which has no crisolan.dat"; exit 1; }
echo "install ok"
