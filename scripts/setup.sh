# Sourced by the top-level scripts: installs what packages.txt lists and builds a preset.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

listed_packages() {
    grep -v -e '^#' -e '^$' "$root/packages.txt"
}

missing_packages() {
    comm -23 <(listed_packages | sort) \
        <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort)
}

install_packages() {
    if ! command -v apt-get >/dev/null; then
        [ -d "$root/build" ] || echo "This build needs your system's equivalents of:" $(listed_packages) >&2
        return
    fi
    local missing sudo=
    missing=$(missing_packages)
    [ -n "$missing" ] || return 0
    [ "$(id -u)" = 0 ] || sudo=sudo
    echo "Installing:" $missing >&2
    $sudo apt-get update -qq
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
}

# build PRESET FOLDER [TARGET...]
build() {
    local preset=$1 folder=$root/$2
    shift 2
    [ -f "$folder/build.ninja" ] || cmake -S "$root" --preset "$preset"
    cmake --build "$folder" ${1:+--target "$@"}
}
