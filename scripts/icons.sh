#!/usr/bin/env bash
# Draws the icon's PNG sizes from dist/icon.svg with rsvg-convert (Debian's librsvg2-bin). The
# PNGs are committed, so that building needs no SVG renderer: run this after changing the SVG.
# With --check it draws them into a scratch folder and fails when a committed one differs.
# Usage: scripts/icons.sh [--check]
set -euo pipefail
dist=$(cd "$(dirname "${BASH_SOURCE[0]}")/../dist" && pwd)
sizes=(48 128 256)

draw_into() {
  for size in "${sizes[@]}"; do
    rsvg-convert -w "$size" -h "$size" "$dist/icon.svg" -o "$1/icon-$size.png"
  done
}

if [ "${1:-}" != --check ]; then
  draw_into "$dist"
  echo "icons: drew dist/icon-{$(IFS=,; echo "${sizes[*]}")}.png from dist/icon.svg"
  exit 0
fi
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
draw_into "$scratch"
stale=()
for size in "${sizes[@]}"; do
  cmp -s "$scratch/icon-$size.png" "$dist/icon-$size.png" || stale+=("dist/icon-$size.png")
done
if [ ${#stale[@]} -gt 0 ]; then
  echo "icons: ${stale[*]} not drawn from dist/icon.svg as it is; run scripts/icons.sh" >&2
  exit 1
fi
echo "icons: dist/icon-{$(IFS=,; echo "${sizes[*]}")}.png are drawn from dist/icon.svg as it is"
