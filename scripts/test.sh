#!/usr/bin/env bash
# Builds whatever is missing, then runs every test stage (docs/testing.md lists them): the plain
# build, which checks every source with clang-tidy as it compiles it, clang-format over the
# sources, what raylib and GLFW say of themselves, the plain build's tests, how far each picture
# of docs/ lies from what the program draws and what the package's hardening check found, the
# same tests built with sanitizers, a one-minute soak of the real program, and a memcheck session
# of it, which runs beside the other stages on a machine with cores to spare. The builds and the
# CTest runs are those of CMakePresets.json. Starts its own Xvfb when no display is set. A failure
# names its stage.
# Usage: scripts/test.sh [--plain]
#   --plain  only the plain build (clang-tidy's checks included), what raylib and GLFW say of
#            themselves and every test of the plain build, window tests included, with the
#            pictures' figures and the hardening report (the fresh-machine check of Debian 12 and
#            testing)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"  # where CMakePresets.json is
plain_dir="$root/build/test"  # the test preset's
soak_seconds=60
jobs=$(nproc)
source "$root/scripts/x_display.sh"
source "$root/scripts/progress.sh"

stage=""
memcheck_pid=""
memcheck_log="$root/build/memcheck-session.log"

finish() {
  local status=$?
  [ -n "$memcheck_pid" ] && kill -- "-$memcheck_pid" 2>/dev/null
  stop_own_x_display
  if [ "$status" -ne 0 ] && [ -n "$stage" ]; then echo "test: FAILED in stage '$stage'" >&2; fi
}
trap finish EXIT

# A stage runs in a subshell, with a line of its own whenever it is quiet for a few seconds
# (scripts/progress.sh); one that sets this shell's state (the display, memcheck's process) runs
# here, and says itself what it does.
run_stage() {
  stage=$1
  local started=$SECONDS
  echo "test: --- $stage"
  if [ "${2:-}" = --here ]; then "$1"; else with_progress "test: $stage" "$1"; fi
  echo "test: --- $stage passed in $((SECONDS - started)) s"
  stage=""
}

# The sanitizers stop at the first fault and print its stack; leaks of the GL driver are known
# by its library names, and their tally is not printed at exit: the program's output stays its own
# (Mesa 25's GLX library still holds its memory at exit, where Mesa 22's held none).
sanitized() {
  ASAN_OPTIONS=detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1:verify_asan_link_order=0 \
    UBSAN_OPTIONS=print_stacktrace=1 \
    LSAN_OPTIONS="suppressions=$root/tests/suppressions/leak_sanitizer.supp:print_suppressions=0" \
    "$@"
}

# Mesa unloads its driver at exit, which leaves LeakSanitizer unable to name the library of what
# the driver still held. Loaded from the start, the driver stays to the end.
# Mesa's software driver: libgallium-VERSION.so from Mesa 25 on (its dri/swrast_dri.so is then
# only a loader of it), swrast_dri.so before.
mesa_driver() {
  local name
  for name in 'libgallium-*.so' swrast_dri.so; do
    find /usr/lib /usr/lib64 /usr/local/lib -maxdepth 4 -name "$name" -print -quit 2>/dev/null | grep . && return
  done
  echo "test: Mesa's software driver (libgallium-*.so or swrast_dri.so) was not found" >&2
  return 1
}

build_plain_with_clang_tidy() { "$root/scripts/build.sh" test; }

build_sanitized() { "$root/scripts/build.sh" sanitize; }

display() { ensure_x_display; }

# What the raylib and GLFW of this build say of themselves, in the log: releases differ in them.
platform_report() { "$plain_dir/tools/platform_report/platform_report"; }

clang_format() { "$root/scripts/lint.sh" --format-only; }

# The tour writes the figure of each committed picture's comparison beside its capture.
pictures_dir="$plain_dir/tests/screenshots/pictures"

plain_tests() {
  rm -f "$pictures_dir"/*.difference "$plain_dir/tests/package/package/hardening.txt"
  ctest --preset test -j "$jobs"
}

# How far each committed picture lies from what the program draws, in the log: GL drivers differ
# between the releases.
picture_differences() {
  local figures=("$pictures_dir"/*.difference)
  [ -e "${figures[0]}" ] || { echo "test: no committed picture was compared" >&2; return 1; }
  cat "${figures[@]}"
}

# What the package's hardening check found, in the log: the releases' compilers and start files
# differ in it.
hardening_report() { cat "$plain_dir/tests/package/package/hardening.txt"; }

sanitized_rule_tests() { sanitized ctest --preset sanitize-rules -j "$jobs"; }

# Not the unpacked package's window test: it needs the package built and linted first (a CTest
# fixture), and plain_tests runs both. One at a time: the sanitized program is slow enough that
# desktops of their own side by side starve each other's frames (a click on the menu was missed).
sanitized_window_tests() {
  local driver
  driver=$(mesa_driver) || return 1
  LD_PRELOAD="$driver" sanitized ctest --preset sanitize-window
}

soak() { "$root/scripts/soak.sh" "$soak_seconds" "" "$plain_dir"; }

# Under valgrind the program runs at about a frame a second, so the session takes minutes; on its
# own Xvfb it can run beside the other stages. On a machine of few cores it runs in turn.
memcheck() { DISPLAY="" "$root/scripts/memcheck.sh" "$plain_dir"; }

memcheck_beside() {
  echo "test: memcheck runs beside the next stages; its output: $memcheck_log"
  # A process group of its own, so that a failure elsewhere ends valgrind and its Xvfb too.
  DISPLAY="" setsid "$root/scripts/memcheck.sh" "$plain_dir" >"$memcheck_log" 2>&1 &
  memcheck_pid=$!
}

# memcheck's output as it comes until it ends, then its status (it is this shell's child).
memcheck_result() {
  local status=0
  with_progress "test: memcheck_result: memcheck" tail --pid="$memcheck_pid" -n +1 -f "$memcheck_log"
  wait "$memcheck_pid" || status=$?
  memcheck_pid=""
  return "$status"
}

if [ "${1:-}" = --plain ]; then
  run_stage build_plain_with_clang_tidy
  run_stage display --here
  run_stage platform_report
  run_stage plain_tests
  run_stage picture_differences
  run_stage hardening_report
  echo "test: every stage passed"
  exit 0
fi
[ $# -eq 0 ] || { echo "test: usage: scripts/test.sh [--plain]" >&2; exit 2; }

run_stage build_plain_with_clang_tidy
run_stage clang_format
run_stage display --here
run_stage platform_report
if [ "$jobs" -ge 4 ]; then run_stage memcheck_beside --here; fi
run_stage plain_tests
run_stage picture_differences
run_stage hardening_report
run_stage build_sanitized
run_stage sanitized_rule_tests
run_stage sanitized_window_tests
run_stage soak
if [ "$jobs" -ge 4 ]; then run_stage memcheck_result --here; else run_stage memcheck; fi
echo "test: every stage passed"
