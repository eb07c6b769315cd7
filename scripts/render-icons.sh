#!/usr/bin/env bash
# Renders the icon's PNG sizes from its SVG; run after changing the drawing and
# commit the results (the build uses the committed files).
set -euo pipefail
cd "$(dirname "$0")/../desktop/icons"
id=com.quorvent.Fendaro
for size in 16 22 24 32 48 64 128 256; do
    mkdir -p "hicolor/${size}x${size}"
    rsvg-convert -w "$size" -h "$size" "$id.svg" -o "hicolor/${size}x${size}/$id.png"
done
