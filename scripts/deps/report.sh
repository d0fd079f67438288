# shellcheck shell=bash
# What deps.sh prints on standard error: a line per stage with the seconds it took, progress lines
# for the long stages, and a failure as one last line that names the cause and the next step.
# Sourced by deps.sh.

say() { printf 'deps: %s\n' "$*" >&2; }
fail() {
  say "$@"
  exit 1
}
# The arguments joined by ", ".
joined() {
  local result=$1 item
  shift
  for item; do result+=", $item"; done
  echo "$result"
}
# "deps: WHAT (N s)" for a stage that began when SECONDS read START.
took() { say "$1 ($((SECONDS - $2)) s)"; }

# The last lines of LOG that match PATTERN (an extended regular expression), indented.
excerpt() {
  grep -E -e "$2" "$1" | tail -n "${3:-4}" | sed 's/^/  /' >&2 || true
}
# Copies a command's output from standard input into LOG and prints a line each time a download,
# an installation or a compilation gets another 20 % further (apt's status lines, from
# APT::Status-Fd=1, and the build's "[ NN%]" lines), and a line after every ten quiet seconds.
# apt's summary of what it will fetch and use is printed too.
progress() {
  local log=$1 label=$2 start=$SECONDS line phase=working percent status
  local -A reached=()
  while true; do
    status=0
    IFS= read -r -t 10 line || status=$?
    if [ "$status" -gt 128 ]; then
      say "$label: still $phase ($((SECONDS - start)) s)"
      continue
    fi
    if [ "$status" -ne 0 ]; then
      [ -z "$line" ] || printf '%s\n' "$line" >>"$log"  # a last line without a newline
      break
    fi
    case $line in
      dlstatus:* | pmstatus:*)
        [[ $line == d* ]] && phase=downloading || phase=installing
        percent=${line#*:*:}  # the third field
        percent=${percent%%:*}
        ;;
      \[*%\]*)
        phase=compiling percent=${line#[}
        percent=${percent%%%]*}
        printf '%s\n' "$line" >>"$log"
        ;;
      *)
        printf '%s\n' "$line" >>"$log"
        case $line in "Need to get "* | "After this operation"* | *" newly installed, "*) say "$label: $line" ;; esac
        continue
        ;;
    esac
    percent=${percent%%.*}
    percent=${percent//[^0-9]/}
    [ -n "$percent" ] || continue
    percent=$((percent / 20 * 20))
    if [ "$percent" -gt 0 ] && [ "$percent" -gt "${reached[$phase]:-0}" ]; then
      reached[$phase]=$percent
      say "$label: $phase $percent % ($((SECONDS - start)) s)"
    fi
  done
}
