#!/usr/bin/env bash
# Runs two builds of `korvi` on the same pictures and checks that they answer alike, byte for
# byte: the run's results, the file --save writes, --list, --query, --pick, --key, --post and
# the rendered PNG. For changes that must not change what the engine draws or answers.
#
#   scripts/compare-builds.sh REFERENCE_KORVI [KORVI]
#
# KORVI defaults to build/tools/korvi/korvi. Prints one line per case and exits 1 when any
# case differs, leaving both outputs in the work folder it names.
set -uo pipefail

if [[ $# -lt 1 ]]; then
    sed -n '2,9p' "$0" >&2
    exit 2
fi
reference=$1
candidate=${2:-build/tools/korvi/korvi}
here=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/korvi-compare.XXXXXX")
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$work

# Life-like cells: the pattern the benchmarks use.
cells() { # side first_row rows
    python3 - "$@" <<'EOF'
import sys
side, first, rows = map(int, sys.argv[1:])
print(' '.join("'" + ''.join('N' if (c * 7 + r * 13) % 5 < 2 else 'W' for c in range(side)) + "'"
               for r in range(first, first + rows)))
EOF
}

# One array statement of side × side cells (refused beyond 9999 marks, like any statement).
single_array() { # side
    echo "root window 0j0 622j505, colour 200 200 255, link A;"
    echo "A window 11j12 611j492;"
    echo "A array $(cells "$1" 0 "$1");"
}

# side × side cells as tiles of whole rows, each within the 9999 marks of a statement.
tiled_array() { # side
    local side=$1 per=$((9999 / $1)) first tile=0
    ((per > side)) && per=$side
    echo "root window 0j0 622j505, colour 200 200 255;"
    for ((first = 0; first < side; first += per, tile++)); do
        local rows=$((side - first < per ? side - first : per))
        echo "root + link T$tile;"
        echo "T$tile window 11j$((12 + 480 * first / side)) 611j$((12 + 480 * (first + rows) / side));"
        echo "T$tile array $(cells "$side" "$first" "$rows");"
    done
}

subpictures() { # count
    echo "root window 0j0 100j100, colour white;"
    for ((i = 0; i < $1; i++)); do
        echo "root + link S$i;"
        echo "S$i pos $((i % 90))j$((i / 90)), colour $((i % 256)) 80 160, box 1j1, text 'Item S$i';"
    done
}

# Every drawn kind of primitive in every line style, fill and view: turned, in perspective.
mixed() {
    local styles=(solid dot bold point cross dash dotdash diamond none) renders=("10" "cross" "vert" "horiz" "solid")
    echo "root window 0j0 100j100, colour white;"
    for ((i = 0; i < 18; i++)); do
        echo "root + link S$i;"
        echo "S$i pos $((5 + i % 6 * 16))j$((8 + i / 6 * 30)), colour $((i * 12)) 80 160," \
            "style ${styles[i % 9]}, render ${renders[i % 5]} $((i * 7)) 40 90," \
            "box 3j2 1j2 4j1, circle 4 2j2 0j-3, figure 0j0 5j0 5j5 0j0 / 1j1 6j3 2j7," \
            "prism 3j2 6, pyram 2j2 5 2, basket 2j3, text 0j8 'Item S$i', locate 3j2;"
        ((i % 3 == 1)) && echo "S$i orient 30d 1j1, drag pos;"
        ((i % 4 == 2)) && echo "S$i persp 2 40, scale 1.5;"
    done
    echo "S0 + array 'RGB' 'CYW';"
}

# Renames, erasures and links between named subpictures.
names() {
    subpictures 12
    echo "S3 name R3;"
    echo "S5 erase;"
    echo "R3 + link S7;"
    echo "S7 name S3;"
    echo "S9 name nil;"
    echo "S3 colour red;"
    echo "N1 + link S3 R3;"
    echo "root + link N1;"
}

# A chain of n subpictures below the root.
chain() { # n
    echo "root window 0j0 100j100, colour white;"
    echo "root link C0;"
    for ((i = 0; i + 1 < $1; i++)); do echo "C$i link C$((i + 1)), box 1;"; done
}

# Writes the script of a case into the work folder.
script_of() { # case
    case $1 in
    demo) cat "$here/data/scripts/demo.kvm" ;;
    array40) single_array 40 ;;
    array100) single_array 100 ;;
    tiles100) tiled_array 100 ;;
    tiles300) tiled_array 300 ;;
    sub999) subpictures 999 ;;
    mixed) mixed ;;
    names) names ;;
    chain100) chain 100 ;;
    chain101) chain 101 ;;
    esac >"$work/$1.kvm"
}

picks=(--pick 20,20 --pick 100,100 --pick 311,252 --pick 600,480 --pick 13,14 --pick 610,491)
loop=(--query "C5 + link C2;" --query "root link C0;" --query "C1 link C1;")

# Sets args to the actions of a case.
args_of() { # case
    case $1 in
    demo) args=(--query "board array;" --query "board print;" --query "commands menu;" \
        --query "crate box;" --pick 90,250 --pick 280,270 --pick 300,200 --pick 490,210 \
        --pick 389,130 --key s --post 1 --drag 565,85:500,100 --popup commands,Step) ;;
    array* | tiles*) args=(--query "A array;" --query "A print;" --query "T3 array;"
        --query "T0 print;" "${picks[@]}") ;;
    sub999) args=(--query "S500 colour;" --query "root link;" --query "S998 print;"
        --query "S998 colour 1 2 3;" --query "root + link S998;" "${picks[@]}") ;;
    names) args=(--query "S3 print;" --query "R3 print;" --query "N1 link;" --query "S9 name;"
        --query "S5 print;" --query "S3 name S5;" --query "S5 link;" "${picks[@]}") ;;
    chain*) args=("${loop[@]}" "${picks[@]}") ;;
    mixed) args=(--drag 100,70:140,90 --drag 110,200:90,230 --pick 30,50 --pick 270,200
        --query "S4 print;") ;;
    esac
}

run_one() { # korvi case output_prefix
    local korvi=$1 name=$2 out=$3
    args_of "$name"
    "$korvi" "$work/$name.kvm" --list --save "$out.saved.kvm" "${args[@]}" --render "$out.png" \
        >"$out.txt" 2>/dev/null
    echo "# exit $?" >>"$out.txt"
    sed -i "s|$out|OUT|" "$out.txt"
}

# The same files, or both missing: a refused save writes none.
same() { # name
    local kind reference candidate
    for kind in txt saved.kvm png; do
        reference=$work/$1.reference.$kind candidate=$work/$1.candidate.$kind
        [[ ! -e $reference && ! -e $candidate ]] || cmp -s "$reference" "$candidate" || return 1
    done
}

status=0
for name in demo mixed array40 array100 tiles100 tiles300 sub999 names chain100 chain101; do
    script_of "$name"
    run_one "$reference" "$name" "$work/$name.reference"
    run_one "$candidate" "$name" "$work/$name.candidate"
    if same "$name"; then
        echo "same      $name"
    else
        echo "DIFFERENT $name"
        status=1
    fi
done
if ((status == 0)) && [[ -z ${KEEP:-} ]]; then rm -rf "$work"; else echo "outputs kept in $work"; fi
exit $status
