#!/usr/bin/env bash
# The main job of `make run`: the engine runs the demonstration script in the run folder,
# where its log lands. With a display the picture opens live in the canvas window, and every
# click, key and drag prints the response path a client would read; without one it is
# rendered to a PNG file.
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
cd "$build/run"
korvi="$build/tools/korvi/korvi"
if [[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]]; then
    echo "== korvi --show demo.kvm: click, type and drag in the window; Exit ends it"
    exec "$korvi" --show --title demo --popup notes demo.kvm
fi
echo "== korvi demo.kvm (engine log: $build/run/aKVM.txt)"
"$korvi" demo.kvm --list --query "board array;" --query "notes menu;" --render demo.png
echo "== the picture: $build/run/demo.png"
echo "== to see it live and click on it, run 'make run' where a display is available"
