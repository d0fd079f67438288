# shellcheck shell=bash
# Sourced by machine.sh: its stages timed, the output of the commands they run stamped with the
# seconds into the stage and every silence over 10 s named, and at the end a summary: the stage
# times, the silences, the set-up's figures (apt's package counts and sizes, where raylib and GLFW
# came from) and PASSED or FAILED. Needs $scratch.
silence_limit_us=10000000
stage=""
stage_started=$SECONDS
stage_times=()
silences_file="${scratch:?}/silences"
figures_file="$scratch/figures"
: >"$silences_file"
: >"$figures_file"

run_stage() {
  stage=$1
  stage_started=$SECONDS
  echo "fresh: --- $stage"
  # In the background, so that a TERM ends the check at once, not after the stage.
  "$1" &
  wait "$!"
  stage_times+=("$stage $((SECONDS - stage_started)) s")
  echo "fresh: --- $stage passed in $((SECONDS - stage_started)) s"
  stage=""
}

# Apt's summaries and the set-up's word on raylib and GLFW, kept for the summary.
figure_lines='newly installed|Need to get|After this operation|^deps: (the release offers|using the system raylib|building .* into|downloaded and unpacked the .* source)'

# Standard input to standard output, each line stamped with the seconds into the stage; a gap of
# more than 10 s between lines (or before the end) is reported where it happened.
stamped() {
  local line now last=${EPOCHREALTIME/./} began=${EPOCHREALTIME/./} gap
  while IFS= read -r line || [ -n "$line" ]; do
    now=${EPOCHREALTIME/./}
    gap=$((now - last))
    if [ "$gap" -gt "$silence_limit_us" ]; then
      silence "$gap" "before: $line"
    fi
    last=$now
    printf '%6d.%01d  %s\n' $(((now - began) / 1000000)) $(((now - began) / 100000 % 10)) "$line"
    if [[ $line =~ $figure_lines ]]; then printf '%s: %s\n' "$stage" "$line" >>"$figures_file"; fi
  done
  now=${EPOCHREALTIME/./}
  gap=$((now - last))
  if [ "$gap" -gt "$silence_limit_us" ]; then silence "$gap" "at the end of the output"; fi
}

silence() {
  local text
  text=$(printf 'silence of %d.%02d s in stage %s, %s' $(($1 / 1000000)) $(($1 / 10000 % 100)) "$stage" "$2")
  echo "fresh: $text"
  echo "$text" >>"$silences_file"
}

# The summary; STATUS is the check's exit status.
report() {
  local label=$1 status=$2 verdict=PASSED
  if [ "$status" -ne 0 ]; then
    verdict="FAILED${stage:+ in stage $stage}"
    [ -n "$stage" ] && stage_times+=("$stage $((SECONDS - stage_started)) s (failed)")
  fi
  echo "fresh: ===== $label"
  echo "fresh: stage times: $(printf '%s, ' "${stage_times[@]}" | sed 's/, $//')"
  if [ -s "$silences_file" ]; then
    echo "fresh: silences over 10 s: $(wc -l <"$silences_file")"
    sed 's/^/fresh:   /' "$silences_file"
  else
    echo "fresh: silences over 10 s: none"
  fi
  if [ -s "$figures_file" ]; then
    echo "fresh: the set-up's figures:"
    sed 's/^/fresh:   /' "$figures_file"
  fi
  echo "fresh: $label: $verdict"
}
