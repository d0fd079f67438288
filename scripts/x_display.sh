# shellcheck shell=bash
# Sourced by the scripts that drive the real program: ensure_x_display gives them an X display,
# starting a private Xvfb when DISPLAY is not set (its pid in own_xvfb_pid); stop_own_x_display
# ends that Xvfb again. Arguments to ensure_x_display go before Xvfb's command, e.g. a taskset.
own_xvfb_pid=""

# shellcheck disable=SC2120  # the prefix command is optional
ensure_x_display() {
  [ -n "${DISPLAY:-}" ] && return
  local number_file
  number_file=$(mktemp)
  # -noreset: a server that resets when its last client leaves refuses the next one for a moment.
  "$@" Xvfb -displayfd 3 -noreset -screen 0 1400x1200x24 -nolisten tcp 3>"$number_file" 2>/dev/null &
  own_xvfb_pid=$!
  for _ in $(seq 200); do [ -s "$number_file" ] && break; sleep 0.05; done
  if [ ! -s "$number_file" ]; then
    rm -f "$number_file"
    echo "Xvfb did not start" >&2
    return 1
  fi
  DISPLAY=":$(head -n 1 "$number_file")"
  export DISPLAY
  rm -f "$number_file"
  echo "started Xvfb on $DISPLAY"
}

stop_own_x_display() {
  [ -n "$own_xvfb_pid" ] && kill "$own_xvfb_pid" 2>/dev/null
  own_xvfb_pid=""
}
