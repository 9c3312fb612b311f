#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what a Debian machine lacks, builds, then runs the program or the tests, or makes
# the Debian package.
#   tools/build.sh run      build the program alone and start it
#   tools/build.sh test     build and pass every test
#   tools/build.sh package  build the Debian package into build-package/paquete/
set -euo pipefail

accion=${1:-run}
raiz=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$raiz/build"

paquetes=(
    cmake g++ make pkg-config
    qt6-base-dev qt6-charts-dev qt6-svg-dev libgl-dev
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    libjpeg-dev libfontconfig-dev libgtest-dev libbenchmark-dev
    fonts-liberation fonts-dejavu-core fonts-noto-cjk desktop-file-utils
    dpkg-dev appstream appstream-util man-db lintian reuse bash-completion
    clang libclang-rt-14-dev clang-format-14 python3
    libxcb1-dev xvfb x11-utils xdotool procps poppler-utils
)

instalar_faltantes() {
    local faltan=()
    for p in "${paquetes[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || faltan+=("$p")
    done
    [ ${#faltan[@]} -eq 0 ] && return 0
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    echo "Installing: ${faltan[*]}"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${faltan[@]}"
}

# construir PRESET [TARGET...]: configures and builds one of the configurations of
# CMakePresets.json (normal: build/, asan: build-asan/, fuzz: build-fuzz/, package:
# build-package/), the targets named or the preset's own.
construir() {
    local preset=$1
    shift
    (cd "$raiz" && cmake --preset "$preset" &&
        cmake --build --preset "$preset" -j"$(nproc)" ${1:+--target "$@"})
}

# The tests of a configuration, side by side.
probar() {
    (cd "$raiz" && ctest --preset "$1" -j"$(nproc)")
}

# Every test has a timeout, so that none can hold the run up: a property lost on its way to
# CTest would otherwise go unnoticed.
comprobar_limites() {
    ctest --show-only=json-v1 | python3 -c '
import json, sys
sin = [t["name"] for t in json.load(sys.stdin)["tests"]
       if not any(p["name"] == "TIMEOUT" for p in t.get("properties", []))]
if sin:
    sys.exit("tests without a timeout: " + ", ".join(sin))'
}

# Every C++ file of ours must be laid out as .clang-format says; prints what differs. The
# version is named: another one lays some constructs out differently.
comprobar_formato() {
    local fuentes=()
    mapfile -t fuentes < <(find "$raiz" \( -name '.git' -o -name 'build' -o -name 'build-*' \) \
        -prune -o -type f \( -name '*.cpp' -o -name '*.h' \) -print | sort)
    clang-format-14 --dry-run --Werror "${fuentes[@]}"
}

case "$accion" in
run)
    instalar_faltantes
    construir normal crisolan
    cd "$build"
    exec ./crisolan
    ;;
test)
    instalar_faltantes
    comprobar_formato
    # Every file says under which licence it is (its SPDX line, or .reuse/dep5).
    (cd "$raiz" && reuse lint)
    # The shipped data file passes the data generator's own checks (no download needed).
    python3 "$raiz/tools/data/make_crisolan_dat.py" --check
    # Every language's texts file, the nuclides and the further properties are what their sources
    # build, and pass their checks.
    python3 "$raiz/tools/data/make_textos.py" --check
    python3 "$raiz/tools/data/make_isotopes.py" --check
    python3 "$raiz/tools/data/make_propiedades.py" --check
    construir normal
    # Every text of the window and of the command line is in the Spanish catalogues (their
    # update targets are the normal configuration's), translated, and no text the code
    # dropped is kept there.
    sh "$raiz/tools/traducciones.sh" --check "$build"
    (cd "$build" && comprobar_limites)
    probar normal
    # The same tests again with AddressSanitizer, LeakSanitizer and UBSan, each test
    # failing at the first report.
    construir asan
    (cd "$raiz/build-asan" && comprobar_limites)
    probar asan
    # The core's fuzz targets, a bounded number of inputs each (tools/fuzz.sh runs longer).
    construir fuzz
    (cd "$raiz/build-fuzz" && comprobar_limites)
    probar fuzz
    ;;
package)
    instalar_faltantes
    # The dates of everything the build and cpack write are the last commit's, unless the
    # caller gives others, so the same commit gives the same package (sources without git
    # leave the date to the caller).
    if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
        SOURCE_DATE_EPOCH=$(git -C "$raiz" log -1 --format=%ct 2>/dev/null || true)
    fi
    [ -z "$SOURCE_DATE_EPOCH" ] || export SOURCE_DATE_EPOCH
    # One configuration, with Debian's flags, and one compile, in build-package/ (the
    # package preset: an optimised program with no tests or benchmarks).
    construir package
    (cd "$raiz/build-package" && cpack -G DEB)
    ls "$raiz"/build-package/paquete/crisolan_*.deb
    ;;
*)
    echo "usage: $0 run|test|package" >&2
    exit 2
    ;;
esac
