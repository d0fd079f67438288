# shellcheck shell=bash
# Sourced by the scripts that drive the real program: ensure_x_display gives them an X display,
# starting a private Xvfb (scripts/xvfb.sh) when DISPLAY is not set (its pid in own_xvfb_pid);
# stop_own_x_display ends that Xvfb again. Arguments to ensure_x_display go before the server's
# command, e.g. a taskset. built_and_displayed does what a driving script does first.
own_xvfb_pid=""

# shellcheck disable=SC2120  # the prefix command is optional
ensure_x_display() {
  [ -n "${DISPLAY:-}" ] && return
  local started number
  started=$("$@" "$(dirname "${BASH_SOURCE[0]}")/xvfb.sh" -screen 0 1400x1200x24) || return 1
  read -r number own_xvfb_pid <<<"$started"
  DISPLAY=":$number"
  export DISPLAY
  echo "started Xvfb on $DISPLAY"
}

stop_own_x_display() {
  [ -n "$own_xvfb_pid" ] && kill "$own_xvfb_pid" 2>/dev/null
  own_xvfb_pid=""
}

# The build folder named by $1, or build/test built first with the targets that follow; then a
# display, its own Xvfb stopped when the script exits. Sets build_dir.
built_and_displayed() {
  build_dir=$1
  shift
  if [ -z "$build_dir" ]; then
    local root
    root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
    build_dir="$root/build/test"
    "$root/scripts/build.sh" test --target "$@" >/dev/null
  fi
  trap stop_own_x_display EXIT
  ensure_x_display
}
