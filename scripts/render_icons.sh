#!/usr/bin/env bash
# Renders the application icon's PNG sizes from its SVG. Run after changing the SVG and
# commit the PNGs: the build does not need rsvg-convert (package librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")/../resources/desktop/icons"
name=io.github.quillon.Quillon
for size in 16 32 48 64 128 256; do
  rsvg-convert --width "$size" --height "$size" "$name.svg" --output "$name-$size.png"
done
