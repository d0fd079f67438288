#!/usr/bin/env bash
# Takes the pictures in docs/ anew: builds the tour of tests/screenshots, drives the real program
# with it on a private Xvfb (where no desktop's windows get in the way) through every screen, and
# replaces docs/*.png once every picture has been taken. The test run takes the same tour and
# fails where a picture of docs/ is no longer what the program draws: when that change is meant,
# this script takes them anew.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir="$root/build/screenshots"
"$root/scripts/build.sh" screenshots
source "$root/scripts/x_display.sh"

pictures=$(mktemp -d)
trap 'rm -rf "$pictures"; stop_own_x_display' EXIT
unset DISPLAY  # private even on a desktop
ensure_x_display
QUILLMOOR_SCREENSHOT_DIR="$pictures" "$build_dir/tests/screenshots/screenshot_tour" --gtest_brief=1
rm -f "$root"/docs/*.png
cp "$pictures"/*.png "$root/docs/"
echo "screenshots: wrote $(cd "$pictures" && echo *.png) into docs/"
