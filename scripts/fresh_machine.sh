#!/usr/bin/env bash
# shellcheck disable=SC2317  # functions that only the traps call
# The README's two commands on a freshly bootstrapped Debian machine, typed as a new player and
# engineer would type them. Bootstraps RELEASE from the mirror and with the settings of this
# machine's apt, unpacks it into a scratch folder, copies in a clean clone of this tree (its
# committed HEAD), makes a user with sudo rights and, as that user, runs the play command until
# its menu is on an Xvfb (checked by its pixels), closes it by its close request and checks its
# exit status, then runs the test command. Prints each stage's time, every silence over 10 s of
# the commands it runs, and PASSED or FAILED.
#
# Usage: scripts/fresh_machine.sh [--as-root] [--plain-tests] RELEASE
#   RELEASE        trixie or 13, bookworm or 12, forky or testing
#   --as-root      the two commands run as root instead of the user with sudo
#   --plain-tests  the test command's plain stages only (scripts/test.sh --plain): its set-up,
#                  every target and every test of the plain build, window tests included
#
# Needs root (bootstrap, chroot, mounts); installs debootstrap with apt-get when it is missing and
# changes no other package of this machine. Run by hand without root it says why it skipped;
# under CI (CI=true) a check that cannot run fails.
#
# Cached: /var/cache/quillmoor-fresh/RELEASE.tar, the minimal system exactly as debootstrap made
# it, and nothing else: the user, sudo, the clone and everything the project installs go into a
# copy unpacked anew for every run. Delete the file to bootstrap anew, or name another folder in
# QUILLMOOR_FRESH_CACHE (an empty one measures a run with cold caches and leaves this one be).
#
# Every mount lives in a private mount and process namespace: when the check ends, however it
# ends (an interrupt too), its processes are ended with the namespace and its mounts vanish with
# it; the scratch folder is removed only after this machine's own mount table is seen to hold
# nothing under it, and only on its own file system.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cache=${QUILLMOOR_FRESH_CACHE:-/var/cache/quillmoor-fresh}

usage() { sed -n '11,15s/^# \{0,1\}//p' "$0"; }

as_root=no
mode=full
while [ $# -gt 0 ]; do
  case $1 in
    --as-root) as_root=yes ;;
    --plain-tests) mode=plain-tests ;;
    -h | --help) usage; exit 0 ;;
    -*) usage >&2; exit 2 ;;
    *) break ;;
  esac
  shift
done
[ $# -eq 1 ] || { usage >&2; exit 2; }
case $1 in
  trixie | 13) release=trixie ;;
  bookworm | 12) release=bookworm ;;
  forky | testing) release=forky ;;
  *) echo "fresh: unknown release \"$1\": trixie (13), bookworm (12) or forky (testing)" >&2; exit 2 ;;
esac
who=user; [ "$as_root" = yes ] && who=root
label="$release ($who, $mode)"

cannot_run() {
  if [ "${CI:-}" = true ]; then
    echo "fresh: FAILED: $label cannot be checked on this machine: $1" >&2
    exit 1
  fi
  echo "fresh: skipped $label: $1"
  exit 0
}

[ "$(id -u)" -eq 0 ] || cannot_run "it needs root (it bootstraps a system, mounts and chroots): run it with sudo"
for tool in unshare chroot tar git python3 Xvfb; do
  command -v "$tool" >/dev/null ||
    cannot_run "this machine has no $tool (Xvfb shows the play check's window: ./scripts/deps.sh test installs it)"
done

# The mirror this machine's apt uses for its own release, and its security suite's.
# shellcheck disable=SC1091  # this machine's own file
host_codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
# shellcheck disable=SC2016  # apt's own placeholders
repo_of() { apt-get indextargets --format '$(REPO_URI) $(RELEASE)' | awk -v r="$1" '$2 == r { print $1; exit }'; }
mirror=$(repo_of "$host_codename")
security=$(repo_of "$host_codename-security")
[ -n "$mirror" ] || cannot_run "apt here uses no mirror for its own release \"$host_codename\" to bootstrap from"

# This machine's apt settings for reaching the mirror (its proxies, index checks, retries), for
# debootstrap and for the fresh machine's apt.
settings=$(apt-config dump | grep -E '^Acquire::((https?|ftp)::([Pp]roxy|Timeout)|Check-Valid-Until|Check-Date|Retries|ForceIPv4|ForceIPv6)' || true)
eval "$(apt-config shell http_proxy Acquire::http::Proxy https_proxy Acquire::https::Proxy)"
for proxy in http_proxy https_proxy; do
  case ${!proxy:-} in '' | DIRECT) unset "$proxy" ;; *) export "${proxy?}" ;; esac
done

if [ ! -s "$cache/$release.tar" ] && ! command -v debootstrap >/dev/null; then
  echo "fresh: installing debootstrap on this machine to bootstrap $release"
  DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends debootstrap </dev/null ||
    cannot_run "debootstrap could not be installed"
fi

mkdir -p "$cache"
scratch=$(mktemp -d /var/tmp/quillmoor-fresh.XXXXXX)
ns_pid=""

# The namespace's first process: ended politely first, so that it can stop its Xvfb, then for
# good. The kernel ends every other process of the namespace with it.
end_namespace() {
  [ -n "$ns_pid" ] || return 0
  local init pid
  init=$(cat "/proc/$ns_pid/task/$ns_pid/children" 2>/dev/null || true)
  for pid in $init; do kill -TERM "$pid" 2>/dev/null || true; done
  for pid in $init; do
    for _ in $(seq 50); do [ -e "/proc/$pid" ] || break; sleep 0.2; done
    kill -KILL "$pid" 2>/dev/null || true
  done
  kill -KILL "$ns_pid" 2>/dev/null || true
  wait "$ns_pid" 2>/dev/null || true
  for pid in $init; do while [ -e "/proc/$pid" ]; do sleep 0.1; done; done
  ns_pid=""
}

mounts_under_scratch() { awk -v s="$scratch" '$5 == s || index($5, s "/") == 1 { print $5 }' /proc/self/mountinfo; }

finish() {
  local status=$?
  trap - EXIT INT TERM
  end_namespace
  local left
  left=$(mounts_under_scratch)
  if [ -n "$left" ]; then
    echo "fresh: mounts are left under $scratch, so it is kept: $left" >&2
    exit 1
  fi
  rm -rf --one-file-system "$scratch"
  exit "$status"
}
interrupted() {
  echo "fresh: interrupted: ending the machine's processes and removing $scratch" >&2
  exit 130
}
trap finish EXIT
trap interrupted INT TERM

# In the background, so that a signal reaches this shell's trap at once.
unshare --mount --propagation private --uts --pid --fork --mount-proc --kill-child=SIGTERM \
  "$root/scripts/fresh/machine.sh" "$release" "$mode" "$who" "$scratch" "$cache" "$mirror" "$security" \
  "$settings" "$root" </dev/null &
ns_pid=$!
status=0
wait "$ns_pid" || status=$?
ns_pid=""
exit "$status"
