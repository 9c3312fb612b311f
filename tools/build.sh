#!/usr/bin/env bash
# Installs what a Debian machine lacks, builds, then runs the program or the tests.
#   tools/build.sh run    build and start Crisolan
#   tools/build.sh test   build and pass every test
set -euo pipefail

accion=${1:-run}
raiz=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$raiz/build"

paquetes=(
    cmake g++ make pkg-config
    qt6-base-dev qt6-charts-dev libgl-dev
    libjpeg-dev libgtest-dev libbenchmark-dev
    fonts-liberation fonts-dejavu-core desktop-file-utils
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

construir() {
    cmake -S "$raiz" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
    cmake --build "$build" -j"$(nproc)"
}

case "$accion" in
run)
    instalar_faltantes
    construir
    cd "$build"
    exec ./crisolan
    ;;
test)
    instalar_faltantes
    construir
    cd "$build"
    ctest --output-on-failure -j"$(nproc)"
    ;;
*)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
