#!/usr/bin/env bash
# Checks an installed Korvi the way its users meet it: the programs start and find their
# libraries, answer --version, have manual pages that man reads without a warning, every
# public header compiles on its own, outside programs build with CMake's find_package and
# with pkg-config and run from a folder without data, the desktop files validate, and every
# package's documentation holds its copyright and changelog.
# Usage: scripts/check-install.sh PREFIX              an installed tree
#        scripts/check-install.sh --build DIR         DIR installed into a temporary prefix
#        scripts/check-install.sh --deb FILE...       the Debian packages unpacked together
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

case "${1:-}" in
--build)
    cmake --install "$2" --prefix "$scratch/prefix" >/dev/null
    prefix=$scratch/prefix
    ;;
--deb)
    shift
    for deb in "$@"; do
        dpkg-deb -x "$deb" "$scratch/root"
    done
    prefix=$scratch/root/usr
    ;;
"") fail "usage: $0 PREFIX | --build DIR | --deb FILE..." ;;
*) prefix=$(cd "$1" && pwd) ;;
esac
pc_dir=$(dirname "$(find "$prefix" -name korvi.pc -print -quit)")
[[ -f $pc_dir/korvi.pc ]] || fail "no korvi.pc under $prefix"
lib_dir=$(dirname "$pc_dir")
echo "== checking the Korvi installed under $prefix"

# The game is in bin/, or in games/ where the prefix is the system's.
game=$(find "$prefix/bin" "$prefix/games" -name KorviClient -print -quit 2>/dev/null)
[[ -x $game ]] || fail "no KorviClient in bin/ or games/"

# No display, so that a program that started its windows for an answer would fail.
echo "-- the programs: their versions, without a display"
for program in "$prefix/bin/korvi" "$prefix/bin/tomeo-pack" "$game"; do
    version=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$program" --version) ||
        fail "$program --version"
    echo "   ${version%%$'\n'*}"
    "$program" --help >/dev/null || fail "$program --help"
done
for program in "$game" "$prefix/libexec/korvi/korvi-show"; do
    missing=$(ldd "$program" | grep 'not found' || true)
    [[ -z $missing ]] || fail "$program's libraries: $missing"
done

# As lintian reads them: anything man says is a fault of the page.
echo "-- the manual pages"
for program in korvi tomeo-pack KorviClient; do
    page=$prefix/share/man/man1/$program.1.gz
    [[ -f $page ]] || fail "no manual page $program.1.gz"
    said=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
    [[ -z $said ]] || fail "man -l $page: $said"
    man -l "$page" 2>/dev/null | grep -q "$program" || fail "man -l $page shows nothing"
done

echo "-- every package's copyright and changelog"
for doc in "$prefix"/share/doc/*/; do
    [[ -s $doc/copyright && -s $doc/changelog.gz ]] || fail "$doc lacks its copyright or changelog"
    grep -q "^License: MIT" "$doc/copyright" || fail "$doc/copyright names no licence"
done
[[ -d $prefix/share/doc/libkorvi0 ]] || fail "no share/doc/libkorvi0"

echo "-- the data files"
for data in Korvi.hlp lifeapp.hlp; do
    [[ -s $prefix/share/korvi/$data ]] || fail "share/korvi/$data"
done
for script in "$source_dir"/data/*.kvm "$source_dir"/data/scripts/*.kvm; do
    [[ -e $script ]] || continue
    cmp -s "$script" "$prefix/share/korvi/$(basename "$script")" || fail "share/korvi/$(basename "$script")"
done

# Its working folder is empty: the script can come only from share/korvi.
echo "-- KorviClient started away from its data finds the game's script"
mkdir -p "$scratch/client"
(cd "$scratch/client" && QT_QPA_PLATFORM=offscreen exec "$game") >/dev/null 2>&1 &
client=$!
for _ in $(seq 100); do
    grep -qs "lifeapp.kvm' opened" "$scratch/client/ClientLog.txt" && break
    sleep 0.1
done
kill "$client" && wait "$client" || true
grep -qs "lifeapp.kvm' opened" "$scratch/client/ClientLog.txt" || fail "KorviClient found no lifeapp.kvm"

echo "-- every public header on its own"
export PKG_CONFIG_PATH=$pc_dir
cxx=${CXX:-c++}
while read -r header; do
    echo "#include <${header#"$prefix"/include/}>" |
        "$cxx" -fsyntax-only -x c++ $(pkg-config --cflags korvi) - || fail "$header"
done < <(find "$prefix/include/korvi" -name '*.h')

# Both outside programs run in an empty folder: their data comes from the installed share/korvi.
run_outside() {
    local program=$1 expected=$2 output
    mkdir -p "$scratch/run"
    output=$(cd "$scratch/run" && LD_LIBRARY_PATH=$lib_dir "$program") || fail "$program ended with $?"
    [[ $output == *"$expected"* ]] || fail "$program printed '$output', not '$expected'"
    echo "   $(basename "$program"): $output"
}

echo "-- outside programs built with find_package(Korvi)"
outside=$source_dir/tests/install/outside
cmake -S "$outside" -B "$scratch/cmake" -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
cmake --build "$scratch/cmake" >/dev/null
run_outside "$scratch/cmake/use_korvi" "Script run OK"
run_outside "$scratch/cmake/use_tomeo" "the first: Korvi help"

echo "-- outside programs built with pkg-config"
for package in korvi tomeo; do
    "$cxx" "$outside/Use${package^}.cpp" $(pkg-config --cflags --libs "$package") \
        -o "$scratch/pc_$package"
done
run_outside "$scratch/pc_korvi" "Script run OK"
run_outside "$scratch/pc_tomeo" "the first: Korvi help"

echo "-- the desktop entry, its icon, its file types and the metainfo"
desktop=$prefix/share/applications/org.korvi.KorviClient.desktop
icon=$(sed -n 's/^Icon=//p' "$desktop")
[[ -f $prefix/share/icons/hicolor/scalable/apps/$icon.svg ]] || fail "icon $icon"
[[ $(sed -n 's/^Exec=//p' "$desktop") == "$(basename "$game") %f" ]] || fail "Exec of $desktop"
mime=$prefix/share/mime/packages/org.korvi.KorviClient.xml
for type in $(sed -n 's/^MimeType=//p' "$desktop" | tr ';' ' '); do
    grep -q "<mime-type type=\"$type\">" "$mime" || fail "$type is in no installed MIME package"
done
if command -v update-mime-database >/dev/null; then
    mkdir -p "$scratch/mime/packages"
    cp /usr/share/mime/packages/freedesktop.org.xml "$mime" "$scratch/mime/packages/"
    said=$(XDG_DATA_HOME=$scratch update-mime-database "$scratch/mime" 2>&1)
    [[ -z $said ]] || fail "update-mime-database: $said"
else
    echo "   skipped update-mime-database: not installed (Debian package shared-mime-info)"
fi
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$desktop" || fail "desktop-file-validate"
else
    echo "   skipped desktop-file-validate: not installed (Debian package desktop-file-utils)"
fi
if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net "$prefix/share/metainfo/org.korvi.KorviClient.metainfo.xml" >/dev/null ||
        fail "appstreamcli validate"
else
    echo "   skipped appstreamcli validate: not installed (Debian package appstream)"
fi
echo "== the installed Korvi works"
