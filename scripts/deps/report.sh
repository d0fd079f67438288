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
# A progress line is due at least this often, so that no stage is silent for longer (seconds;
# DEPS_PROGRESS_SECONDS sets another, as the set-up tests do).
readonly progress_interval=${DEPS_PROGRESS_SECONDS:-8}

# Milliseconds since the epoch.
now_ms() { local t=${EPOCHREALTIME/[.,]/}; echo $((t / 1000)); }

# The whole number at the start of a percentage such as "13.4021" (empty when there is none).
whole() {
  local n=${1%%.*}
  echo "${n//[^0-9]/}"
}

# Reads a command's progress from standard input and prints a line each time a download, an
# installation or a compilation gets another 20 % further, and otherwise one at least every
# progress_interval seconds with the percentage reached. The lines read are apt's status lines
# (APT::Status-Fd) or the build's output, which is copied into LOG. apt's own output goes to LOG
# directly; its summary of what it will fetch and use is printed from there as it appears, and
# its error status lines (a failed package script: "pmerror:PACKAGE:...") are added to LOG.
# PERCENT, when given, is a command that prints how far the work is in per cent; it replaces the
# percentages in the lines read (make's count the steps begun, not the steps done).
progress() {
  local log=$1 label=$2 percent_of=${3:-} start=$SECONDS line phase=working percent="" status
  local said_at wait summary="" summaries=0
  local -A reached=()
  said_at=$(now_ms)
  while true; do
    wait=$((said_at + progress_interval * 1000 - $(now_ms)))
    [ "$wait" -gt 0 ] || wait=1
    status=0
    IFS= read -r -t "$((wait / 1000)).$(printf '%03d' $((wait % 1000)))" line || status=$?
    if [ "$status" -gt 128 ]; then
      [ -z "$percent_of" ] || percent=$(whole "$($percent_of)")
      if [ -n "$percent" ]; then say "$label: $phase $percent % ($((SECONDS - start)) s)"; else say "$label: still $phase ($((SECONDS - start)) s)"; fi
      said_at=$(now_ms)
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
        if [ "$summaries" -lt 3 ]; then
          while IFS= read -r summary; do
            say "$label: $summary"
            summaries=$((summaries + 1))
            said_at=$(now_ms)
          done < <(grep -E '^(Need to get |After this operation|[0-9]+ upgraded, )' "$log" | tail -n +$((summaries + 1)))
        fi
        ;;
      pmerror:* | pmconffile:*)
        printf '%s\n' "$line" >>"$log"
        continue
        ;;
      *)
        printf '%s\n' "$line" >>"$log"
        [[ $line == \[*%\]* ]] || continue
        phase=compiling percent=${line#[}
        percent=${percent%%%]*}
        ;;
    esac
    if [ -n "$percent_of" ]; then percent=$(whole "$($percent_of)"); else percent=$(whole "$percent"); fi
    [ -n "$percent" ] || continue
    if [ "$percent" -ge 20 ] && [ "$((percent / 20 * 20))" -gt "${reached[$phase]:-0}" ]; then
      reached[$phase]=$((percent / 20 * 20))
      say "$label: $phase $((percent / 20 * 20)) % ($((SECONDS - start)) s)"
      said_at=$(now_ms)
    fi
  done
}
