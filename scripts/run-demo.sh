#!/usr/bin/env bash
# The main job of `make run`, in the run folder, where the programs find their scripts and
# help and write their logs. With a display the Game of Life opens: KorviClient. Without one
# the engine renders its demonstration script to a PNG file, and the way to play is told.
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
cd "$build/run"
if [[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]]; then
    echo "== KorviClient, the Game of Life: click cells to make them live, then Step (key s),"
    echo "   Run10 (1) or Run30 (3); Clear (c), Reset (r), Shift (h); Help explains; Exit ends it"
    exec "$build/client/KorviClient"
fi
korvi="$build/tools/korvi/korvi"
echo "== korvi demo.kvm (engine log: $build/run/aKVM.txt)"
"$korvi" demo.kvm --list --query "board array;" --query "commands menu;" --render demo.png
echo "== the picture: $build/run/demo.png"
echo "== no display here, so no game: to play the Game of Life in its window, run 'make run'"
echo "   where a display is available, or there: cd $build/run && $build/client/KorviClient"
