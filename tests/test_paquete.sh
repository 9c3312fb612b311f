#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package as `tools/build.sh package` does, twice, from two copies of the
# sources in two folders with different checkout times, and checks that the two packages are
# the same byte for byte; then checks the package as a Debian machine would take it: every
# installed file under /usr, the dependencies, icons of the size their folder names, a desktop
# entry and AppStream metadata that validate, manual pages that man shows, the licences,
# lintian, and a launcher that starts.
# usage: test_paquete.sh SOURCE_FOLDER LIST_OF_INSTALLED_FILES LIST_OF_DEBIAN_FILES VERSION_LINE
# VERSION_LINE is what `crisolan --version` prints, from the project's version.
set -eu
fuentes=$1
lista=$2
lista_debian=$3
version_esperada=$4
temporal=$(mktemp -d)
trap 'rm -rf "$temporal"' EXIT
falla() {
    echo "FAIL: $*"
    exit 1
}

for herramienta in cmake cpack dpkg-deb dpkg-shlibdeps desktop-file-validate appstreamcli \
    appstream-util man lintian reuse; do
    command -v "$herramienta" >/dev/null 2>&1 ||
        falla "$herramienta is missing (tools/build.sh installs it)"
done

# The commit's date. The copies have no git to read it from, so the configuration is given
# it, and only the configuration: the build and cpack must date what they write by it
# without the caller's help.
epoca=${SOURCE_DATE_EPOCH:-$(git -C "$fuentes" log -1 --format=%ct 2>/dev/null || date -u +%s)}
unset SOURCE_DATE_EPOCH
# The compiler itself, not a cache that could hand the second build the first one's objects.
export CCACHE_DISABLE=1

# copiar DESTINATION: the sources as a checkout holds them (what git tracks, and new files).
copiar() {
    mkdir -p "$1"
    if git -C "$fuentes" rev-parse --git-dir >/dev/null 2>&1; then
        (cd "$fuentes" && git ls-files -z --cached --others --exclude-standard |
            xargs -0 sh -c 'for f; do [ -e "$f" ] && printf "%s\n" "$f"; done' sh |
            tar -cf - -T -) | tar -xf - -C "$1"
    else
        (cd "$fuentes" && tar -cf - --exclude='./build' --exclude='./build-*' .) | tar -xf - -C "$1"
    fi
}

# construir FOLDER: the package preset configured once and compiled once, then packed.
construir() {
    (cd "$1" && SOURCE_DATE_EPOCH=$epoca cmake --preset package >"$1.configure.log" 2>&1 &&
        cmake --build --preset package -j"${CRISOLAN_JOBS:-3}" >"$1.build.log" 2>&1 &&
        cd build-package && cpack -G DEB >"$1.cpack.log" 2>&1) ||
        { tail -n 40 "$1".*.log; falla "building the package in $1"; }
}

uno="$temporal/uno/crisolan"
otro="$temporal/otra carpeta más larga/fuentes"
copiar "$uno"
copiar "$otro"
# The second checkout made at another time.
find "$otro" -exec touch -d '2024-05-06 07:08:09' {} +
construir "$uno"
construir "$otro"
arquitectura=$(dpkg --print-architecture)
deb=$(ls "$uno"/build-package/paquete/crisolan_*_"$arquitectura".deb)
[ "$(echo "$deb" | wc -l)" -eq 1 ] || falla "expected one package, got: $deb"
deb_otro="$otro/build-package/paquete/$(basename "$deb")"
if ! cmp -s "$deb" "$deb_otro"; then
    mkdir "$temporal/a" "$temporal/b"
    dpkg-deb -R "$deb" "$temporal/a"
    dpkg-deb -R "$deb_otro" "$temporal/b"
    diff -r "$temporal/a" "$temporal/b" || true
    falla "the two folders give different packages"
fi

# Debian's optimisation level, not the build type's.
grep -q -- ' -O2 ' "$uno/build-package/compile_commands.json" || falla "not built at -O2"
! grep -q -- ' -O3 ' "$uno/build-package/compile_commands.json" || falla "built at -O3"
# The screenshot is drawn from the window.
captura="$uno/build-package/captura/crisolan.png"
[ "$(od -An -c -j1 -N3 "$captura" | tr -d ' ')" = PNG ] || falla "no screenshot drawn"

# Contents: every file of the install under /usr (NEWS under the name Debian gives the
# upstream changes), what the Debian package adds, and nothing outside /usr.
dpkg-deb -c "$deb" | awk '{ print $6 }' >"$temporal/contenido"
grep -hv '^#' "$lista" "$lista_debian" | sed 's|doc/crisolan/NEWS$|doc/crisolan/changelog.gz|' |
    while read -r f; do
        grep -qx "\./usr/$f" "$temporal/contenido" || falla "missing from the package: /usr/$f"
    done
fuera=$(grep -v '^\./usr/' "$temporal/contenido" | grep -vx '\./' || true)
[ -z "$fuera" ] || falla "outside /usr: $fuera"
dpkg-deb -c "$deb" | awk '$2 != "root/root" { print }' | grep . && falla "files not owned by root"
# Packed with xz.
ar t "$deb" | grep -qx 'data.tar.xz' || falla "data not packed with xz: $(ar t "$deb" | tr '\n' ' ')"

# Control fields: the libraries the program links, found by dpkg-shlibdeps, what Qt loads by
# name at run time, and what makes Qt's dialogs Spanish and opens the home page.
[ "$(dpkg-deb -f "$deb" Package)" = crisolan ] || falla "package name"
depende=$(dpkg-deb -f "$deb" Depends)
for d in libc6 libqt6widgets6 libqt6charts6 libjpeg62-turbo qt6-qpa-plugins fonts-liberation; do
    echo "$depende" | grep -q "\b$d\b" || falla "Depends lacks $d: $depende"
done
recomienda=$(dpkg-deb -f "$deb" Recommends)
for d in qt6-translations-l10n fonts-noto-cjk xdg-utils; do
    echo "$recomienda" | grep -q "\b$d\b" || falla "Recommends lacks $d: $recomienda"
done

dpkg-deb -x "$deb" "$temporal/raiz"
usr="$temporal/raiz/usr"

# Each bitmap icon has the size of its folder (the PNG header holds width and height).
for icono in "$usr"/share/icons/hicolor/*x*/apps/crisolan.png; do
    tamano=$(basename "$(dirname "$(dirname "$icono")")")
    lados=$(od -An -tu1 -j16 -N8 "$icono" | awk '{ print $3 * 256 + $4 "x" $7 * 256 + $8 }')
    [ "$lados" = "$tamano" ] || falla "$icono is $lados"
done
grep -q '<svg' "$usr/share/icons/hicolor/scalable/apps/crisolan.svg" || falla "SVG icon"

# Hints count too: two main categories, for one, put the program twice in the menu.
avisos=$(desktop-file-validate "$usr/share/applications/org.debichem.crisolan.desktop") ||
    falla "desktop-file-validate: $avisos"
[ -z "$avisos" ] || falla "desktop-file-validate: $avisos"
metainfo="$usr/share/metainfo/org.debichem.crisolan.metainfo.xml"
appstreamcli validate --no-net --pedantic "$metainfo" || falla "appstreamcli validate"
# The whole tree: the metadata's launchable names the desktop entry that is installed.
appstreamcli validate-tree --no-net --pedantic "$temporal/raiz" || falla "appstreamcli validate-tree"
# Fedora's validator, which bounds the caption's length among others.
appstream-util validate-relax --nonet "$metainfo" || falla "appstream-util validate-relax"
# The release is the project's, dated as NEWS dates it.
fecha_version=$(sed -n 's/^Crisolan [0-9.]* (\(.*\))$/\1/p' "$uno/NEWS" | head -n 1)
grep -q "<release version=\"$(dpkg-deb -f "$deb" Version | cut -d- -f1)\" date=\"$fecha_version\"/>" \
    "$metainfo" || falla "the metadata's release is not NEWS's first"

# The manual pages render without a troff warning and say what the program is.
for pagina in man1 es/man1; do
    man --warnings -l "$usr/share/man/$pagina/crisolan.1.gz" >"$temporal/man.txt" 2>"$temporal/man.err"
    [ ! -s "$temporal/man.err" ] || { cat "$temporal/man.err"; falla "$pagina page warnings"; }
    grep -q "de los elementos qu\|periodic table of the chemical elements" "$temporal/man.txt" ||
        falla "$pagina page text"
    grep -q "/usr/share/crisolan/crisolan-isotopes.dat" "$temporal/man.txt" || falla "$pagina FILES"
done
# No word of the synopsis is broken by a hyphen, at the widths terminals usually have.
for ancho in 60 70 80 100; do
    MANWIDTH=$ancho man -l "$usr/share/man/man1/crisolan.1.gz" 2>/dev/null |
        sed -n '/^SYNOPSIS/,/^DESCRIPTION/p' >"$temporal/sinopsis.txt"
    for palabra in --list-properties --element --rank property formula; do
        grep -q -- "$palabra" "$temporal/sinopsis.txt" ||
            falla "the manual's synopsis breaks $palabra at $ancho columns"
    done
done

# The licences: the machine-readable copyright file names the program's and each data
# file's, the nuclides' with the evaluations' own terms written out in full.
copyright="$usr/share/doc/crisolan/copyright"
grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
    "$copyright" || falla "copyright file format"
for licencia in GPL-3+ Expat Apache-2.0 CC-BY-3.0; do
    grep -q "^License: .*$licencia" "$copyright" || falla "copyright lacks $licencia"
done
sed -n '/^Files: usr\/share\/crisolan\/crisolan-isotopes.dat$/,/^$/p' "$copyright" |
    grep -qx 'License: GPL-3+ and CC-BY-3.0' || falla "the nuclides' licence"
sed -n '/^Files: usr\/share\/crisolan\/crisolan-properties.dat$/,/^$/p' "$copyright" |
    grep -qx 'License: GPL-3+ and Expat' || falla "the further properties' licence"
grep -q '^ Attribution 3.0 Unported$' "$copyright" || falla "the CC-BY-3.0 text"
grep -q "^Source: $(dpkg-deb -f "$deb" Homepage)$" "$copyright" || falla "copyright Source"
zcat "$usr/share/doc/crisolan/changelog.Debian.gz" | head -n 1 |
    grep -q "^crisolan ($(dpkg-deb -f "$deb" Version)) " || falla "changelog version"
zcat "$usr/share/doc/crisolan/changelog.gz" | grep -q "^Crisolan $fecha_version\|^Crisolan .* ($fecha_version)$" ||
    falla "upstream changelog"

# Every file is dated by the commit, not by the build.
fecha=$(date -u -d "@$epoca" '+%Y-%m-%d %H:%M')
otras=$(TZ=UTC dpkg-deb -c "$deb" | awk -v f="$fecha" '$4 " " $5 != f { print $4, $5, $6 }')
[ -z "$otras" ] || falla "files not dated $fecha: $otras"

# Debian's checker, with every tag it has, reports nothing but the placeholder maintainer
# address (in the control file and in the changelog), until the build names a real
# maintainer with -DCRISOLAN_MAINTAINER="Name <address>". The package's own overrides
# (tools/install/lintian-overrides) say why a tag does not apply.
lintian -I -E --pedantic "$deb" >"$temporal/lintian.log" 2>&1 || true
marcador='bogus-mail-host\(-in-debian-changelog\)\{0,1\} '
case $(dpkg-deb -f "$deb" Maintainer) in
*@localhost*)
    # ... which shows lintian did look at the package.
    grep -q "^E: crisolan: $marcador" "$temporal/lintian.log" ||
        { cat "$temporal/lintian.log"; falla "lintian did not report the placeholder maintainer"; }
    ;;
*) marcador='no tag at all' ;;
esac
if grep '^[A-Z]: ' "$temporal/lintian.log" | grep -v "^[EW]: crisolan: $marcador"; then
    falla "lintian"
fi

# The sources say under which licence every file is.
(cd "$fuentes" && reuse lint >"$temporal/reuse.log" 2>&1) ||
    { cat "$temporal/reuse.log"; falla "reuse lint"; }

# The stripped program starts through the packaged launcher.
version=$(cd / && "$usr/bin/crisolan" --version | head -n 1)
[ "$version" = "$version_esperada" ] || falla "unexpected version: $version"
echo "package ok: $(basename "$deb"), the same from both folders"
