# Shared by ./run, ./test, .ci/run and the scripts here, which source it from the repository's root.

build_packages=(
    g++ cmake ninja-build ccache lld pkg-config
    libbullet-dev libbullet-extras-dev libgl-dev
    libimath-dev libosmesa6-dev libstb-dev libtiff-dev libcli11-dev
    libgtest-dev libgmock-dev libbenchmark-dev
)

# Installs those of the given Debian packages that are missing. Without apt it can only name them.
install_packages() {
    if ! command -v apt-get >/dev/null; then
        echo "Not a Debian system. If the build fails, install your system's equivalents of: $*" >&2
        return
    fi
    local package missing=() as_root=()
    for package in "$@"; do
        dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep 'ok installed' >/dev/null || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    cmake --preset "$preset" --log-level=WARNING >/dev/null
    cmake --build --preset "$preset" ${1:+--target "$@"}
}
