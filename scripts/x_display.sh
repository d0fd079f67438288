# shellcheck shell=bash
# Sourced by the scripts that drive the real program: ensure_x_display gives them an X display,
# starting a private Xvfb (scripts/xvfb.sh) when DISPLAY is not set (its pid in own_xvfb_pid);
# stop_own_x_display ends that Xvfb again. Arguments to ensure_x_display go before the server's
# command, e.g. a taskset.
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
