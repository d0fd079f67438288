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
# shellcheck source=deps/sources.sh
source "$scripts/deps/sources.sh"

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
test_packages=(xvfb xauth libxtst-dev libgtest-dev valgrind
  lintian desktop-file-utils appstream librsvg2-bin libpng-dev  # the install and package tests, the tour
  libbenchmark-dev libxdamage-dev  # the measurements in bench/
  clang-format clang-tidy)  # the lint stage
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
  took "installed the ${#missing[@]} packages with what they need" "$started"
}

system_raylib_is_recent() {
  local v
  v=$(pkg-config --modversion raylib 2>/dev/null) || return 1
  dpkg --compare-versions "$v" ge 5.6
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
  fetch_sources "$build_dir" "$glfw_version" "$raylib_version"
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
