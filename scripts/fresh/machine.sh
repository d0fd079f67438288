#!/usr/bin/env bash
# The fresh-machine check's run inside its private mount and process namespace, started by
# scripts/fresh_machine.sh (which removes the scratch folder once the namespace is gone): this
# script never removes anything, and every mount it makes ends with the namespace.
# Usage: machine.sh RELEASE MODE WHO SCRATCH CACHE MIRROR SECURITY_MIRROR APT_SETTINGS TREE
# shellcheck source-path=SCRIPTDIR
set -euo pipefail
release=$1 mode=$2 who=$3 scratch=$4 cache=$5 mirror=$6 security=$7 settings=$8 tree=$9
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=stages.sh
source "$here/stages.sh"

system="$scratch/root"
title="Quillmoor Game Collection I"
user=player
home=/home/$user
[ "$who" = root ] && home=/root
project=$home/quillmoor
# How long the first play run may take to show its menu: the set-up, raylib's build and the game's.
menu_seconds=1800
xvfb_pid_file="$scratch/xvfb.pid"

# Politely, so that it removes its lock file and socket from this machine's /tmp.
stop_xvfb() {
  [ -s "$xvfb_pid_file" ] || return 0
  local pid
  pid=$(cat "$xvfb_pid_file")
  kill -TERM "$pid" 2>/dev/null || true
  for _ in $(seq 50); do [ -e "/proc/$pid" ] || break; sleep 0.1; done
  : >"$xvfb_pid_file"
}
on_exit() {
  local status=$?
  stop_xvfb || true
  report "$release ($who, $mode)" "$status"
}
trap on_exit EXIT
trap 'exit 143' TERM

# Nothing the project installs ever goes into the cached base: it is debootstrap's output only.
base() {
  exec 9>"$cache/$release.lock"
  flock 9
  if [ ! -s "$cache/$release.tar" ]; then
    local script=$release
    [ -e "/usr/share/debootstrap/scripts/$release" ] || script=sid  # a testing release debootstrap does not know yet
    debootstrap "$release" "$scratch/base" "$mirror" "/usr/share/debootstrap/scripts/$script" 2>&1 | stamped
    tar -C "$scratch/base" --numeric-owner -cf "$cache/$release.tar.partial" .
    mv "$cache/$release.tar.partial" "$cache/$release.tar"
    echo "bootstrapped $release from $mirror into $cache/$release.tar"
  else
    echo "the minimal $release system bootstrapped into $cache/$release.tar on $(date -u -r "$cache/$release.tar" '+%F %R UTC')"
  fi
  flock -u 9
}

copy() {
  mkdir "$system"
  tar -C "$system" --numeric-owner -xpf "$cache/$release.tar"
}

# Fresh instances only: the namespace's own /proc, a read-only /sys, and a /dev of its own with
# the few devices a user's programs open. Nothing of this machine's /dev is mounted in.
mounts() {
  mount -t proc proc "$system/proc"
  mount -t sysfs -o ro,nosuid,nodev,noexec sysfs "$system/sys"
  mount -t tmpfs -o mode=755,nosuid dev "$system/dev"
  local node major minor
  for node in null:1:3 zero:1:5 full:1:7 random:1:8 urandom:1:9 tty:5:0; do
    IFS=: read -r node major minor <<<"$node"
    mknod -m 666 "$system/dev/$node" c "$major" "$minor"
  done
  mkdir "$system/dev/pts" "$system/dev/shm"
  mount -t devpts -o newinstance,ptmxmode=0666,mode=620 devpts "$system/dev/pts"
  ln -s pts/ptmx "$system/dev/ptmx"
  mount -t tmpfs -o mode=1777,nosuid,nodev shm "$system/dev/shm"
  ln -s /proc/self/fd "$system/dev/fd"
  ln -s /proc/self/fd/0 "$system/dev/stdin"
  ln -s /proc/self/fd/1 "$system/dev/stdout"
  ln -s /proc/self/fd/2 "$system/dev/stderr"
  awk -v s="$system" 'index($5, s "/") == 1 { print "mounted:", $9, "on", $5 }' /proc/self/mountinfo
}

# What makes it a machine someone logs into: the release's updates and security suites from the
# same mirrors, this machine's apt settings, its name resolution, and the user with sudo rights.
machine() {
  printf 'deb %s\n' "$mirror $release main" "$mirror $release-updates main" >"$system/etc/apt/sources.list"
  [ -z "$security" ] || printf 'deb %s\n' "$security $release-security main" >>"$system/etc/apt/sources.list"
  cat "$system/etc/apt/sources.list"
  printf '%s\n' "$settings" >"$system/etc/apt/apt.conf.d/00this-machine"
  cp /etc/resolv.conf "$system/etc/resolv.conf"
  hostname "fresh-$release"  # in the namespace's own name space
  echo "fresh-$release" >"$system/etc/hostname"
  printf '127.0.0.1 localhost\n127.0.1.1 fresh-%s\n' "$release" >"$system/etc/hosts"
  as_root apt-get update 2>&1 | stamped
  if [ "$who" = user ]; then
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y sudo 2>&1 | stamped
    as_root useradd --create-home --shell /bin/bash "$user"
    # No password to type: the check has no terminal. Not in the group sudo as well, whose entry
    # asks for one: "sudo -v" asks as long as any entry of the user's does.
    echo "$user ALL=(ALL:ALL) NOPASSWD: ALL" >"$system/etc/sudoers.d/$user"
    chmod 440 "$system/etc/sudoers.d/$user"
  fi
}

# Committed work only, and no object shared with the tree it comes from.
clone() {
  git clone -q --no-hardlinks "$tree" "$system$project"
  git -C "$system$project" log -1 --format='HEAD %h %s'
  [ "$who" = user ] && as_root chown -R "$user:$user" "$project"
  return 0
}

# This machine's Xvfb, so that the fresh one gets no package before the play command runs; the
# fresh machine's programs reach it through its abstract socket.
start_xvfb() {
  local started number pid
  started=$("$here/../xvfb.sh" -screen 0 1400x1200x24) || { echo "Xvfb did not start"; return 1; }
  read -r number pid <<<"$started"
  echo "$pid" >"$xvfb_pid_file"
  display=":$number"
}

play() {
  start_xvfb
  local started=$SECONDS status=0 program
  local exit_file="$scratch/play-status"
  {
    local s=0
    as_player "DISPLAY=$display" ./scripts/play.sh || s=$?
    echo "$s" >"$exit_file"
  } 2>&1 | stamped &
  program=$!
  DISPLAY=$display python3 "$here/menu_window.py" "$title" "$menu_seconds" "$program" || status=$?
  [ "$status" -eq 0 ] && echo "fresh: first play run: its menu was on the display after $((SECONDS - started)) s"
  # Once closed, the program has 20 s to end.
  for _ in $(seq 100); do [ -e "/proc/$program" ] || break; sleep 0.2; done
  if [ -e "/proc/$program" ]; then
    echo "the play command was still running 20 s after the check ended"
    return 1
  fi
  wait "$program" || true
  stop_xvfb
  [ "$status" -eq 0 ] || return "$status"
  status=$(cat "$exit_file")
  echo "the play command ended with status $status after the close request"
  release_packages
  return "$status"
}

# Which of raylib and GLFW the release's own packages gave, for the summary.
# shellcheck disable=SC2016  # dpkg-query's own fields
release_packages() {
  { as_root dpkg-query -W -f '${db:Status-Abbrev} ${Package} ${Version}\n' 'libglfw3*' 'libraylib*' 2>/dev/null || true; } |
    awk -v stage="$stage" '$1 == "ii" { print stage ": installed from the release: " $2 " " $3 }' | tee -a "$figures_file"
}

test_command() { as_player ./scripts/test.sh 2>&1 | stamped; }

# The test command's set-up, every target of the plain build and every one of its tests, the
# window tests on an Xvfb of the test command's own.
plain_tests() { as_player ./scripts/test.sh --plain 2>&1 | stamped; }

# Commands in the fresh machine, with a login's environment only.
as_root() {
  chroot "$system" /usr/bin/env -i HOME=/root USER=root LOGNAME=root TERM=dumb \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin "$@" </dev/null
}
# shellcheck disable=SC2016  # expanded by the fresh machine's shell
as_player() {
  local environment=(HOME="$home" TERM=dumb)
  while [[ $1 == *=* ]]; do environment+=("$1"); shift; done
  if [ "$who" = root ]; then
    as_root env "${environment[@]}" sh -c 'cd "$HOME/quillmoor" && exec "$@"' sh "$@"
  else
    chroot "$system" /usr/sbin/runuser -u "$user" -- /usr/bin/env -i "${environment[@]}" USER="$user" \
      LOGNAME="$user" PATH=/usr/local/bin:/usr/bin:/bin:/usr/games \
      sh -c 'cd "$HOME/quillmoor" && exec "$@"' sh "$@" </dev/null
  fi
}

echo "fresh: $release ($who, $mode) from $mirror in $scratch"
run_stage base
run_stage copy
run_stage mounts
run_stage machine
run_stage clone
run_stage play
if [ "$mode" = full ]; then run_stage test_command; else run_stage plain_tests; fi
