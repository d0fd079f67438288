#!/usr/bin/env bash
# A frames run whose collection or floor is killed while the menu's pairs are taken must stop
# within seconds, with a non-zero status and the line that names the program and the screen,
# and print no figures or verdict. Exits 77 (skipped) where pipeline_bench finds no display.
# Usage: program_dies_test.sh PIPELINE_BENCH collection|floor
set -euo pipefail
bench=$1
victim=$2
scratch=$(mktemp -d)
bench_pid=""
# The run in a process group of its own, so that a failure here ends its programs with it.
trap '[ -z "$bench_pid" ] || kill -- "-$bench_pid" 2>/dev/null; rm -rf "$scratch"' EXIT
# Whether the run goes on: its process there and not yet a zombie, which kill -0 cannot tell.
running() {
  local state
  read -r _ _ state _ <"/proc/$bench_pid/stat" 2>/dev/null && [ "$state" != Z ]
}
fail() {
  echo "program_dies_test: $*" >&2
  sed 's/^/  output: /' "$scratch/out" "$scratch/err" >&2
  exit 1
}

# Enough pairs that the run is still on the menu when the kill comes.
setsid "$bench" frames --pairs 50 --seconds 0.2 --screens menu >"$scratch/out" 2>"$scratch/err" &
bench_pid=$!
for _ in $(seq 600); do
  grep -q '^menu: ' "$scratch/out" && break
  running || break
  sleep 0.1
done
if ! grep -q '^menu: ' "$scratch/out"; then
  status=0
  wait "$bench_pid" || status=$?
  bench_pid=""
  [ "$status" -eq 77 ] && { cat "$scratch/err"; exit 77; }
  fail "the run did not begin the menu's pairs within 60 s (status $status)"
fi

pid=$(sed -n "s/^pids: .*$victim \([0-9]*\).*/\1/p" "$scratch/out")
[ -n "$pid" ] || fail "the run printed no pid of the $victim"
kill -HUP "$pid"
for _ in $(seq 300); do
  running || break
  sleep 0.1
done
if running; then fail "the run went on for 30 s after the $victim was killed"; fi
status=0
wait "$bench_pid" || status=$?
bench_pid=""

expected="pipeline_bench: the $victim died (killed by signal 1) on the screen \"menu\""
[ "$status" -ne 0 ] || fail "the run exited with status 0 after the $victim was killed"
grep -qxF "$expected" "$scratch/err" || fail "no line: $expected"
if grep -q 'goals' "$scratch/out"; then fail "the run printed figures and a verdict"; fi
echo "program_dies_test: killed the $victim, the run stopped with status $status: $expected"
