#!/usr/bin/env bash
# Installs what the build needs and, when the machine has no raylib of 5.6 or later,
# builds GLFW 3.4 and raylib 6.0 from Debian source packages into a per-user cache.
# apt verifies every downloaded file against the signed indexes; nothing else is downloaded.
# Says what it does at each stage on standard error; a failure ends with one "deps:" line that
# names the cause and the next step, and the logs it names are kept in the cache folder.
# Prints the prefix to hand to CMake (empty when the system raylib is used) on its last line.
# Usage: scripts/deps.sh play|package|test  (what the packages are for: building and playing,
# building the Debian package too, or testing too)
# shellcheck source-path=SCRIPTDIR
set -euo pipefail

purpose=${1:-play}
scripts=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=deps/report.sh
source "$scripts/deps/report.sh"
# shellcheck source=deps/root.sh
source "$scripts/deps/root.sh"
# shellcheck source=deps/apt.sh
source "$scripts/deps/apt.sh"

glfw_version="3.4-3"
raylib_version="6.0+ds-2"
user_cache="${XDG_CACHE_HOME:-${HOME:+$HOME/.cache}}"
# Without a home the cache lives in the build folder, which git ignores.
cache_root="${user_cache:-$(dirname "$scripts")/build/cache}/quillmoor"
# raylib's default build saves a screenshot into the working directory on every F12, and the
# collection writes nothing to disk. The flag is defined directly: raylib's CMake switch for it,
# CUSTOMIZE_BUILD, would also turn on every feature that raylib's config.h leaves off.
raylib_options=(-DUSE_EXTERNAL_GLFW=ON -DBUILD_EXAMPLES=OFF -DCMAKE_C_FLAGS=-DSUPPORT_SCREEN_CAPTURE=0)
# Keyed by the versions and raylib's build options, so that other options never reuse an old build.
options_key=$(printf '%s\n' "${raylib_options[@]}" | sha256sum | cut -c 1-12)
prefix="$cache_root/glfw-${glfw_version}_raylib-${raylib_version}_${options_key}"
logs="$cache_root/logs"

packages=(build-essential cmake pkg-config libx11-dev libxrandr-dev libxi-dev libxinerama-dev
  libxcursor-dev libgl-dev libgl1-mesa-dri)
package_packages=(file)  # CPack reads the program's libraries with it
test_packages=(xvfb xauth libxtst-dev libgtest-dev
  lintian desktop-file-utils appstream librsvg2-bin libpng-dev)  # the install and package tests, the tour
case "$purpose" in
  play) ;;
  package) packages+=("${package_packages[@]}") ;;
  test) packages+=("${package_packages[@]}" "${test_packages[@]}") ;;
  *) printf 'deps: unknown purpose "%s"; use play, package or test\n' "$purpose" >&2; exit 2 ;;
esac
mkdir -p "$logs"
# The lines of a log that say what went wrong, for a failure's excerpt.
apt_lines='^(E|W|Err):'
build_lines='error|Error|\*\*\*'

install_missing_packages() {
  local missing=() p started update_cause="" update_step=""
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return
  say "${#missing[@]} system packages to install for $purpose: ${missing[*]}"
  check_root_access "${missing[*]}"

  started=$SECONDS
  say "refreshing the package lists (apt-get update)"
  if ! apt_get_as_root "$logs/apt-update.log" "package lists" update || grep -q -E "$network_trouble" "$logs/apt-update.log"; then
    apt_cause "$logs/apt-update.log"
    say "could not refresh the package lists (${cause:-see $logs/apt-update.log}); going on with the lists the machine has"
    update_cause=$cause update_step=$next_step
  else
    took "refreshed the package lists" "$started"
  fi

  started=$SECONDS
  say "installing ${missing[*]}"
  if ! apt_get_as_root "$logs/apt-install.log" packages install -y --no-install-recommends "${missing[@]}"; then
    excerpt "$logs/apt-install.log" "$apt_lines"
    apt_cause "$logs/apt-install.log"
    # Packages apt cannot find or fetch after a failed refresh: the refresh's cause is the cause.
    if [ -n "${update_cause:-}" ] && { [ -z "$cause" ] || [[ $cause == "apt knows no package"* ]]; }; then
      cause=$update_cause next_step=$update_step
    fi
    fail "package installation failed: ${cause:-apt-get install ended with an error}; ${next_step:-the lines above say why};" \
      "apt's output: $logs/apt-install.log"
  fi
  took "installed ${#missing[@]} packages" "$started"
}

system_raylib_is_recent() {
  local v
  v=$(pkg-config --modversion raylib 2>/dev/null) || return 1
  dpkg --compare-versions "$v" ge 5.6
}

suites=(trixie forky sid)

# Reads the source indexes of the suites from the machine's mirror into WORK and fetches and
# unpacks both source packages there. A suite whose index is expired, not valid yet or missing is
# left out; a version that cannot be downloaded gives way to the next one offered.
fetch_sources() {
  local work=$1 mirror suite started
  mirror=$(apt_mirror)
  [ -n "$mirror" ] || fail "no Debian mirror found in the machine's apt sources; add one to /etc/apt/sources.list, then run this again"
  mkdir -p "$work/lists/partial" "$work/cache/archives/partial" "$work/src"
  : > "$work/sources.list"
  for suite in "${suites[@]}"; do
    echo "deb-src $mirror $suite main" >> "$work/sources.list"
  done
  apt_opts=(-o Dir::Etc::SourceList="$work/sources.list" -o Dir::Etc::SourceParts=/dev/null
    -o Dir::State::Lists="$work/lists" -o Dir::Cache="$work/cache" -o Debug::NoLocking=1)
  [ "$(id -u)" -eq 0 ] && apt_opts+=(-o APT::Sandbox::User=root)

  started=$SECONDS
  say "reading the source package indexes of ${suites[*]} from $mirror"
  : >"$logs/source-indexes.log"
  apt-get "${apt_opts[@]}" -o APT::Status-Fd=1 update 2>&1 | progress "$logs/source-indexes.log" "source indexes" || true
  readable=() unreadable=()
  for suite in "${suites[@]}"; do
    if compgen -G "$work/lists/*_dists_${suite}_main_source_Sources*" >/dev/null; then
      readable+=("$suite")
    else
      unreadable+=("$suite ($(suite_trouble "$logs/source-indexes.log" "$suite"))")
    fi
  done
  if [ ${#readable[@]} -eq 0 ]; then
    excerpt "$logs/source-indexes.log" "$apt_lines"
    apt_cause "$logs/source-indexes.log"
    fail "no source index could be read: $(joined "${unreadable[@]}"); ${next_step:-check the mirror $mirror, then run this again};" \
      "apt's output: $logs/source-indexes.log"
  fi
  [ ${#unreadable[@]} -eq 0 ] || say "left out the source indexes of $(joined "${unreadable[@]}"); going on with ${readable[*]}"
  took "read the source indexes of ${readable[*]}" "$started"

  : >"$logs/source-download.log"
  fetch_source "$work/src" glfw3 "$glfw_version"
  fetch_source "$work/src" raylib "$raylib_version"
}

# Downloads source package NAME into a folder of its own under DIR and unpacks it there: the
# pinned VERSION when a readable suite offers it, else the newest offered that downloads.
fetch_source() {
  local dir=$1 name=$2 pinned=$3 offered version suite started
  offered=$(apt-cache "${apt_opts[@]}" madison "$name" 2>/dev/null |
    awk -F'|' '{ gsub(/ /, "", $2); split($3, where, " "); sub(/\/.*/, "", where[2]); print $2, where[2] }' |
    sort -u -k1,1 | sort -V -r -k1,1)
  if [ -z "$offered" ]; then
    fail "no readable source suite offers $name (read: ${readable[*]}${unreadable:+; left out: $(joined "${unreadable[@]}")});" \
      "$(missing_source_advice)"
  fi
  if ! grep -q "^$pinned " <<<"$offered"; then
    say "$name $pinned is not offered; trying $(awk '{ printf "%s%s (%s)", (NR > 1 ? ", " : ""), $1, $2 }' <<<"$offered")"
  fi
  while read -r version suite; do
    started=$SECONDS
    mkdir -p "$dir/$name-$version"
    if (cd "$dir/$name-$version" && apt-get "${apt_opts[@]}" source --download-only "$name=$version" >>"$logs/source-download.log" 2>&1); then
      (cd "$dir/$name-$version" && dpkg-source --no-check -x ./*.dsc >>"$logs/source-download.log" 2>&1) ||
        fail "the $name $version source package would not unpack; its output: $logs/source-download.log"
      took "downloaded and unpacked the $name $version source from $suite" "$started"
      return
    fi
    say "$name $version from $suite could not be downloaded: $(grep -E '^(E|W): ' "$logs/source-download.log" | tail -n 1)"
    rm -rf "${dir:?}/$name-$version"
  done < <(grep "^$pinned " <<<"$offered" || true; grep -v "^$pinned " <<<"$offered" || true)
  apt_cause "$logs/source-download.log"
  fail "no version of $name could be downloaded (${cause:-see the lines above}); ${next_step:-$(missing_source_advice)};" \
    "apt's output: $logs/source-download.log"
}

missing_source_advice() {
  if [[ ${unreadable[*]} == *expired* ]]; then
    echo "an expired index means a wrong clock or a frozen snapshot mirror: correct the clock, or let apt take" \
      "the snapshot's indexes (Acquire::Check-Valid-Until \"false\" in /etc/apt/apt.conf.d/), then run this again"
  else
    echo "install a raylib of 5.6 or later and pass its prefix to CMake (-DCMAKE_PREFIX_PATH), or run this again later"
  fi
}

build_into_prefix() {
  local src=$1 name started
  shift
  name=$(basename "$src")
  started=$SECONDS
  say "$name: configuring"
  if ! { cmake -S "$src" -B "$src/build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_PREFIX_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=ON "$@" >>"$build_log" 2>&1 &&
    cmake --build "$src/build" -j "$(nproc)" 2>&1 | progress "$build_log" "$name" &&
    cmake --install "$src/build" >>"$build_log" 2>&1; }; then
    excerpt "$build_log" "$build_lines" 6
    fail "building $name failed (the lines above say why); the whole log: $build_log"
  fi
  took "$name: built and installed" "$started"
}

build_raylib() {
  local started=$SECONDS
  build_dir=$(mktemp -d "$cache_root/build.XXXXXX")
  trap 'rm -rf "$build_dir"' EXIT
  fetch_sources "$build_dir"
  build_log="$logs/build.log"
  : >"$build_log"
  say "building GLFW and raylib into $prefix (about a minute; log: $build_log)"
  build_into_prefix "$(find "$build_dir/src" -mindepth 2 -maxdepth 2 -type d -name 'glfw3-*' | head -n 1)" \
    -DGLFW_BUILD_X11=ON -DGLFW_BUILD_WAYLAND=OFF -DGLFW_BUILD_EXAMPLES=OFF -DGLFW_BUILD_TESTS=OFF -DGLFW_BUILD_DOCS=OFF
  build_into_prefix "$(find "$build_dir/src" -mindepth 2 -maxdepth 2 -type d -name 'raylib-*' | head -n 1)" "${raylib_options[@]}"
  touch "$prefix/.complete"
  took "GLFW and raylib are ready" "$started"
}

install_missing_packages
if system_raylib_is_recent; then
  say "using the system raylib $(pkg-config --modversion raylib)"
  echo ""
  exit 0
fi
[ -f "$prefix/.complete" ] || build_raylib
echo "$prefix"
