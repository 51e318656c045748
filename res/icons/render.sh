#!/usr/bin/env bash
# Renders the PNG icons from their SVG sources (needs rsvg-convert, Debian librsvg2-bin).
# The PNGs are committed, so building the editor does not need this.
set -euo pipefail
cd "$(dirname "$0")"
for f in new open save about undo redo; do
    for s in 16 24 32; do rsvg-convert -w "$s" -h "$s" "$f.svg" -o "$f-$s.png"; done
done
for s in 16 24 32 48 64 128 256; do
    rsvg-convert -w "$s" -h "$s" velorin.svg -o "velorin-$s.png"
done
