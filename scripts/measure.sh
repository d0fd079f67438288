#!/usr/bin/env bash
# Takes one of the collection's performance measurements (docs/performance.md), with the machine
# it ran on. Builds what is missing first (Release, in build/bench).
# Usage: scripts/measure.sh cost|pipeline|latency [OPTION...]
#   cost      what the system's own code costs a frame (options go to Google Benchmark)
#   pipeline  frames per second, CPU per frame and memory of every screen beside the bare floor, in
#             alternating pairs (options --pairs N, default 20, and --seconds S, default 1)
#   latency   start-up and key latency beside the floor
# CORES=LIST (taskset's form, e.g. 4-7) pins everything the measurement starts; the default is
# the last four cores. Starts its own Xvfb, on the same cores, when no display is set.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
what=${1:-}
case "$what" in
  cost | pipeline | latency) shift ;;
  *) sed -n '2,11p' "${BASH_SOURCE[0]}" | sed 's/^# \{0,1\}//' >&2; exit 2 ;;
esac

build_dir="$root/build/bench"
mkdir -p "$build_dir"
log="$build_dir/measure-build.log"
"$root/scripts/build.sh" bench >"$log" 2>&1 ||
  { tail -n 30 "$log" >&2; echo "measure: the build failed; the whole log: $log" >&2; exit 1; }

online=$(nproc --all)
cores=${CORES:-$((online > 4 ? online - 4 : 0))-$((online - 1))}
first_core=${cores%%[-,]*}

echo "command: scripts/measure.sh $what $*"
echo "machine: $(lscpu | sed -n 's/^Model name: *//p' | head -n 1), $online cores, $(uname -sr)"
echo "Mesa: $(dpkg-query -W -f='${Version}' libgl1-mesa-dri 2>/dev/null || echo unknown)"
echo "pinned to cores: $([ "$what" = cost ] && echo "$first_core" || echo "$cores")"
[ "$what" = cost ] && echo "load average at the start: $(cut -d' ' -f1-3 /proc/loadavg)"

source "$root/scripts/x_display.sh"
trap stop_own_x_display EXIT
if [ "$what" != cost ] && [ -n "${DISPLAY:-}" ]; then
  echo "display: $DISPLAY"
elif [ "$what" != cost ]; then
  ensure_x_display taskset -c "$cores" >/dev/null || { echo "measure: Xvfb did not start" >&2; exit 1; }
  echo "display: our own Xvfb on $DISPLAY, on the same cores"
fi

status=0
case "$what" in
  cost) taskset -c "$first_core" "$build_dir/bench/frame_cost/frame_cost_bench" "$@" || status=$? ;;
  pipeline | latency)
    mode=$([ "$what" = pipeline ] && echo frames || echo latency)
    server=()
    [ -n "$own_xvfb_pid" ] && server=(--server-pid "$own_xvfb_pid")
    taskset -c "$cores" "$build_dir/bench/pipeline/pipeline_bench" "$mode" "${server[@]}" "$@" || status=$?
    ;;
esac
[ "$what" = cost ] && echo "load average at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
exit "$status"
