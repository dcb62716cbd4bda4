#!/usr/bin/env bash
# The canvas window's Help button under a real X server: the help opens beside the modal
# canvas and takes input there, and opens again on the topic seen last.
# Usage: canvas-help.sh KORVI RUN_FOLDER (which holds demo.kvm and Korvi.hlp)
set -euo pipefail
source "$SMOKE_LIB"
korvi=$1
cd "$2"
smoke_start

# No demo.hlp: the canvas falls back on Korvi.hlp. Enter presses Help, the default button.
smoke_run "$korvi" --show --title demo demo.kvm
canvas=$(smoke_window '^Korvi Canvas - demo$')
smoke_keys "$canvas" Return
topic=$(smoke_window '^Help Topic 1: intro$')
smoke_keys "$topic" alt+n
smoke_window '^Help Topic 2: ' >/dev/null
smoke_screenshot help-beside-canvas >/dev/null
smoke_keys "$topic" alt+c
smoke_window_gone '^Help Topic'
smoke_keys "$canvas" Return
smoke_window '^Help Topic 2: ' >/dev/null
echo "canvas help: opened, stepped, closed and opened again on the topic seen last"
