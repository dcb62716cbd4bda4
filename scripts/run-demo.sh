#!/usr/bin/env bash
# The main job of `make run`: the engine runs the demonstration script in the run folder,
# where its log lands, shows what it answers, and renders the picture to a PNG file.
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
cd "$build/run"
echo "== korvi demo.kvm (engine log: $build/run/aKVM.txt)"
"$build/tools/korvi/korvi" demo.kvm --list --query "board array;" --query "notes menu;" \
    --render demo.png
echo "== the picture: $build/run/demo.png"
