#!/usr/bin/env bash
# The job of `make fuzz`: runs every fuzz target of the fuzz build (or those FUZZ_TARGETS
# names) for FUZZ_SECONDS seconds (60 unless set), one after the other, each in a scratch
# folder of its own where the logs of the libraries land. What the fuzzers keep goes to
# fuzz-out/ (ignored by git):
#   fuzz-out/corpus/TARGET    inputs that reached new code, read again by the next run
#   fuzz-out/crashes/TARGET   inputs that crashed, broke a sanitizer check, ran out of time
#                             or memory; replay one with: build-fuzz/fuzz/fuzz_TARGET FILE
#   fuzz-out/logs/TARGET.log  libFuzzer's report
# Fails when any target found something.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build-fuzz}" && pwd)
seconds=${FUZZ_SECONDS:-60}
out=$root/fuzz-out

# A bounded input, a bounded time and memory per input: an input that needs more is a finding.
limits=(-timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=1024)
# The system's font library keeps what it caches for the life of the process.
export LSAN_OPTIONS=suppressions=$root/scripts/lsan.supp:print_suppressions=0

# Per target: its longest input in bytes, then its seed folders and further flags.
statements=(8192 "$root/fuzz/seeds/statements" "$root/data/scripts"
    "-dict=$root/fuzz/statements.dict")
roundtrip=(8192 "$root/fuzz/seeds/roundtrip" "${statements[@]:1}")
pixmap=(65536 "$root"/tests/data/bmpsuite/{g,q,b,x} "$root/tests/data/bmp-malformed")
help=(16384 "$build/fuzz/seeds/help")
gamefile=(16384 "$root/fuzz/seeds/gamefile")
rle=(16384 "$root/fuzz/seeds/rle")
cells=(16384 "$root/fuzz/seeds/cells")
lif=(16384 "$root/fuzz/seeds/lif")

# The corpus keeps only the inputs that still add coverage, so it stays small run after run.
keep_smallest_corpus() {
    local corpus=$out/corpus/$1 merged=$out/corpus/$1.merged
    rm -rf "$merged" && mkdir -p "$merged"
    if (cd "$out/work/$1" && "$build/fuzz/fuzz_$1" -merge=1 "${limits[@]}" "$merged" "$corpus") \
        >"$out/logs/$1.merge.log" 2>&1; then
        rm -rf "$corpus" && mv "$merged" "$corpus"
    else
        rm -rf "$merged"
    fi
}

failed=()
run_target() {
    local target=$1 max_len=$2
    shift 2
    local seeds=() flags=()
    for arg in "$@"; do
        if [[ $arg == -* ]]; then flags+=("$arg"); else seeds+=("$arg"); fi
    done
    local work=$out/work/$target log=$out/logs/$target.log
    mkdir -p "$work" "$out/corpus/$target" "$out/crashes/$target" "$out/logs"
    chmod 700 "$work"
    echo "== fuzz $target for ${seconds}s (inputs up to $max_len bytes)"
    if (cd "$work" && XDG_RUNTIME_DIR=$work "$build/fuzz/fuzz_$target" \
        -max_total_time="$seconds" -max_len="$max_len" "${limits[@]}" "${flags[@]}" \
        -print_final_stats=1 -artifact_prefix="$out/crashes/$target/" \
        "$out/corpus/$target" "${seeds[@]}") >"$log" 2>&1; then
        grep -E '^(#[0-9]+.*DONE|stat::number_of_executed_units|stat::peak_rss_mb)' "$log"
        keep_smallest_corpus "$target"
    else
        tail -40 "$log"
        echo "!! fuzz $target found a fault; see $log and $out/crashes/$target/"
        failed+=("$target")
    fi
}

# Every target, unless FUZZ_TARGETS names some (FUZZ_TARGETS="rle cells lif").
for target in ${FUZZ_TARGETS:-statements roundtrip pixmap help gamefile rle cells lif}; do
    declare -n arguments=$target
    run_target "$target" "${arguments[@]}"
done

if ((${#failed[@]} > 0)); then
    echo "fuzzing found faults in: ${failed[*]}"
    exit 1
fi
