#!/usr/bin/env bash
# Installs the Debian packages that building and testing Korvi need, when they are missing.
# Usage: scripts/install-deps.sh [clang|fuzz|package]
set -euo pipefail

packages=(
    g++ make cmake ninja-build pkg-config
    qt6-base-dev libqt6svg6 libgl-dev libxcb1-dev
    googletest libgtest-dev libgmock-dev libbenchmark-dev
    fontconfig fonts-dejavu-core fonts-noto-mono
    xvfb xauth xdotool imagemagick x11-utils openbox
    desktop-file-utils appstream dpkg-dev file man-db
)
case "${1:-}" in
clang) packages+=(clang) ;;
fuzz) packages+=(clang libclang-rt-14-dev) ;;
package) packages+=(lintian shared-mime-info) ;;
esac

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

install=(apt-get install -y --no-install-recommends "${missing[@]}")
echo "Installing: ${missing[*]}"
if [[ $(id -u) -eq 0 ]]; then
    apt-get update -qq && DEBIAN_FRONTEND=noninteractive "${install[@]}"
elif command -v sudo >/dev/null && { sudo -n true 2>/dev/null || [[ -t 0 ]]; }; then
    sudo apt-get update -qq && sudo DEBIAN_FRONTEND=noninteractive "${install[@]}"
else
    echo "error: missing packages; run as root:" >&2
    echo "  apt-get update && ${install[*]}" >&2
    exit 1
fi
