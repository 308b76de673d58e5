# Installs the Debian and npm packages that are missing. Sourced by ./run, which sets $root.

say() { printf '\033[1m== %s\033[0m\n' "$*" >&2; }
die() { printf 'run: %s\n' "$*" >&2 && exit 1; }

# As many compilers as there are cores, if each can have a gigabyte.
build_jobs() {
    local gigabytes=$(($(awk '/MemTotal/ { print $2 }' /proc/meminfo) / 1000000)) cores
    cores=$(nproc)
    echo $((gigabytes < 1 ? 1 : gigabytes < cores ? gigabytes : cores))
}

as_root() {
    if ((EUID == 0)); then
        "$@"
    elif command -v sudo >/dev/null; then
        sudo "$@"
    else
        die "Packages are missing and there is no sudo. As root, run: $*"
    fi
}

install_debian_packages() {
    command -v dpkg-query >/dev/null || die "This script needs Debian 12. Elsewhere, install what tools/setup lists."
    local missing
    mapfile -t missing < <(comm -23 <(sed 's/#.*//' "$@" | xargs -n1 | sort -u) \
        <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | awk '$1 == "installed" { print $2 }' | sort -u))
    command -v npm >/dev/null || missing+=(npm)
    ((${#missing[@]})) || return 0
    say "Installing ${#missing[@]} Debian packages"
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

install_npm_packages() {
    local stamp=$root/node_modules/.installed-lock.json
    cmp -s "$root/package-lock.json" "$stamp" && return
    say "Installing the data packages"
    (cd "$root" && npm ci --ignore-scripts >&2)
    cp "$root/package-lock.json" "$stamp"
}

# set_up [test]
set_up() {
    install_debian_packages "$root/tools/setup/packages.txt" ${1:+"$root/tools/setup/packages-$1.txt"}
    install_npm_packages
}
