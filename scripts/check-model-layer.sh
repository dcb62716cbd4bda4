#!/usr/bin/env bash
# Fails when the picture model's archive needs a symbol of Qt or of a layer above the model.
# Usage: scripts/check-model-layer.sh ARCHIVE
set -euo pipefail
above='\bQ[A-Z][A-Za-z]+|\bqt_|\b(Canvas|PresentState|Walk|ResponsePath|Pick|Drag|Engine|KVIfc)\b|present[A-Z]'
found=$(nm -uC "$1" | grep -E "$above" | sort -u || true)
if [[ -n "$found" ]]; then
    echo "the model needs what lies above it:" >&2
    echo "$found" >&2
    exit 1
fi
echo "the model needs nothing of Qt or of the presentation"
