#!/usr/bin/env bash
# Installs what the build needs and makes sure of a raylib of 5.6 or later: the machine's own when
# it has one; else the release's package when it offers raylib 6.0 or later (Debian testing);
# else raylib 6.0 built from its Debian source package into a per-user cache, against the
# release's GLFW when that is 3.4 or later (Debian 13) and else against GLFW 3.4 built the same
# way (Debian 12). apt verifies every downloaded file against the signed indexes; nothing else is
# downloaded. Every package it installs is added to a record kept across runs, for removing them.
# Says what it does at each stage on standard error; a failure ends with one "deps:" line that
# names the cause and the next step, and the logs it names are kept in the cache folder.
# Prints only the prefix to hand to CMake on standard output (an empty line when none is needed),
# and nothing when it fails.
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
# The oldest package versions of the release that are used rather than built.
release_raylib_oldest=6.0
release_glfw_oldest=3.4
user_cache="${XDG_CACHE_HOME:-${HOME:+$HOME/.cache}}"
# Without a home the cache lives in the build folder, which git ignores.
cache_root="${user_cache:-$(dirname "$scripts")/build/cache}/quillmoor"
# raylib's default options, as the releases build it: the program itself keeps raylib's own keys
# (F12's screenshot) away at run time, whatever raylib it is linked with.
raylib_options=(-DUSE_EXTERNAL_GLFW=ON -DBUILD_EXAMPLES=OFF)
# The release's hardening flags for both libraries, as Debian builds its packages, less its own
# mapping of the build folder: build_into_prefix maps each source folder to the library's name and
# the prefix to its own name instead, so that the libraries are the same bytes in every cache.
# The build type stays Release (-O3 after the flags' -O2), as Debian's raylib package has it.
release_flags_options='hardening=+all reproducible=-fixfilepath,-fixdebugpath'
logs="$cache_root/logs"
# Every package the set-up installed, one a line, added to by each run; the README's removal uses it.
installed_record="$cache_root/installed-packages"

packages=(build-essential cmake pkg-config libx11-dev libxrandr-dev libxi-dev libxinerama-dev
  libxcursor-dev libgl-dev libgl1-mesa-dri)
package_packages=(file)  # CPack reads the program's libraries with it
test_packages=(xvfb xauth
  openbox fluxbox wmaker fvwm xfwm4 xfce4-panel dbus icewm weston xwayland  # the window on players' desktops
  libxtst-dev libgtest-dev valgrind
  lintian desktop-file-utils appstream librsvg2-bin libpng-dev  # the install and package tests, the tour
  devscripts  # hardening-check, for the package test
  libbenchmark-dev  # the measurements in bench/
  libxdamage-dev  # the X driver counts the frames the program presents
  clang-format clang-tidy)  # the lint stage
case "$purpose" in
  play) ;;
  package) packages+=("${package_packages[@]}") ;;
  test) packages+=("${package_packages[@]}" "${test_packages[@]}") ;;
  *) printf 'deps: unknown purpose "%s"; use play, package or test\n' "$purpose" >&2; exit 2 ;;
esac
mkdir -p "$logs"
# The lines of a log that say what went wrong, for a failure's excerpt.
apt_lines='^(E|W|Err):|^dpkg: error'
build_lines='error|Error|\*\*\*'

# The release's raylib and GLFW package versions to use, from the machine's package lists, each
# when it is recent enough. With the release's GLFW and no raylib, only raylib is built. With the
# release's raylib, its GLFW's headers still serve the program, which asks GLFW for X11 itself.
release_raylib="" release_glfw=""
choose_release_libraries() {
  local v
  release_raylib="" release_glfw=""
  system_raylib_is_recent && return
  v=$(candidate_version libglfw3-dev)
  if [ -n "$v" ] && dpkg --compare-versions "$v" ge "$release_glfw_oldest"; then release_glfw=$v; fi
  v=$(candidate_version libraylib-dev)
  if [ -n "$v" ] && dpkg --compare-versions "$v" ge "$release_raylib_oldest"; then release_raylib=$v; fi
}

# Sets missing to the packages wanted for the purpose and the release that are not installed.
find_missing_packages() {
  local p wanted=("${packages[@]}")
  [ -z "$release_raylib" ] || wanted+=(libraylib-dev)
  [ -z "$release_glfw" ] || wanted+=(libglfw3-dev)
  missing=()
  for p in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
}

# The names of the packages on the machine, sorted: installed, or unpacked by an installation that
# did not finish (which 'dpkg --configure -a' may finish later, outside the set-up).
installed_packages() {
  # shellcheck disable=SC2016  # dpkg-query's own placeholders
  dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' 2>/dev/null | awk 'substr($1, 2, 1) !~ /[nc]/ { print $2 }' |
    LC_ALL=C sort -u
}

# Adds the packages installed since BEFORE (a file from installed_packages) to the record.
record_installed() {
  local before=$1 added
  added=$(installed_packages | LC_ALL=C comm -13 "$before" -)
  [ -n "$added" ] || return 0
  { [ ! -f "$installed_record" ] || cat "$installed_record"; echo "$added"; } | LC_ALL=C sort -u >"$installed_record.new"
  mv "$installed_record.new" "$installed_record"
  rm -f "$before"
}

# Fails, before apt would fail the same way, when dpkg holds an installation that was not finished.
check_dpkg_finished() {
  describe_unfinished
  [ -z "$unfinished" ] || fail "an earlier package installation was not finished: $unfinished; $finish_step"
}

install_missing_packages() {
  local started update_cause="" update_step="" before
  choose_release_libraries
  find_missing_packages
  [ ${#missing[@]} -eq 0 ] && return
  say "${#missing[@]} system packages to install for $purpose: ${missing[*]}"
  check_dpkg_finished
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
  # The fresh lists may offer the release's raylib or GLFW where the old ones did not.
  choose_release_libraries
  find_missing_packages
  say_where_raylib_comes_from

  started=$SECONDS
  say "installing ${missing[*]}"
  before="$logs/installed-before"
  installed_packages >"$before"
  if ! apt_get_as_root "$logs/apt-install.log" packages install -y --no-install-recommends "${missing[@]}"; then
    record_installed "$before"
    # A package script's last words before dpkg gave it up, else apt's errors.
    grep -B 2 -E '^dpkg: error processing package' "$logs/apt-install.log" | grep -v -E '^(--|Setting up )' |
      tail -n 6 | sed 's/^/  /' >&2 || excerpt "$logs/apt-install.log" "$apt_lines"
    apt_cause "$logs/apt-install.log"
    # Packages apt cannot find or fetch after a failed refresh: the refresh's cause is the cause.
    if [ -n "${update_cause:-}" ] && { [ -z "$cause" ] || [[ $cause == "apt knows no package"* ]]; }; then
      cause=$update_cause next_step=$update_step
    fi
    fail "package installation failed: ${cause:-apt-get install ended with an error}; ${next_step:-the lines above say why};" \
      "apt's output: $logs/apt-install.log"
  fi
  record_installed "$before"
  took "installed the ${#missing[@]} packages with what they need (all the set-up installed: $installed_record)" "$started"
}

say_where_raylib_comes_from() {
  if [ -n "$release_raylib" ]; then
    say "the release offers raylib $release_raylib (libraylib-dev): using it, nothing is built"
  elif [ -n "$release_glfw" ]; then
    say "the release offers GLFW $release_glfw (libglfw3-dev) but no raylib of $release_raylib_oldest or later: building raylib only"
  fi
}

system_raylib_is_recent() {
  local v
  v=$(pkg-config --modversion raylib 2>/dev/null) || return 1
  dpkg --compare-versions "$v" ge 5.6
}

# How far the compilation in compiling_dir is, in per cent: the object files written of those
# that the Makefiles name. make's own percentages count the steps begun, which with one job a
# core all begin at once.
objects_done_percent() {
  local total written
  total=$(find "$compiling_dir" -name build.make -exec grep -h -o -E '^[^ :#]+\.o:' {} + | sort -u | wc -l)
  [ "$total" -gt 0 ] || return 0
  written=$(find "$compiling_dir" -name '*.o' | wc -l)
  echo $((written * 100 / total))
}

# The release's flags of one kind (CFLAGS, CXXFLAGS, CPPFLAGS, LDFLAGS).
release_flags() { DEB_BUILD_MAINT_OPTIONS=$release_flags_options dpkg-buildflags --get "$1"; }

# Builds the library in SRC, whose debug information names its files LIBRARY/..., into the prefix.
build_into_prefix() {
  local src=$1 library=$2 name started maps
  shift 2
  name=$(basename "$src")
  started=$SECONDS
  compiling_dir="$src/build"
  say "$name: configuring"
  # Quoted inside the flags, which the build's shell reads, for folders with spaces.
  maps="-ffile-prefix-map=\"$src\"=$library -ffile-prefix-map=\"$prefix\"=$(basename "$prefix")"
  # The configuration and the installation report through the progress reader too, so that a slow
  # one is not silent.
  if ! { CFLAGS="$(release_flags CFLAGS) $(release_flags CPPFLAGS) $maps" \
    CXXFLAGS="$(release_flags CXXFLAGS) $(release_flags CPPFLAGS) $maps" LDFLAGS=$(release_flags LDFLAGS) \
    cmake -S "$src" -B "$src/build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_PREFIX_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=ON "$@" &&
    cmake --build "$src/build" -j "$(nproc)" && cmake --install "$src/build"; } 2>&1 |
    progress "$build_log" "$name" objects_done_percent; then
    excerpt "$build_log" "$build_lines" 6
    fail "building $name failed (the lines above say why); the whole log: $build_log"
  fi
  took "$name: built and installed" "$started"
}

# Builds raylib, and GLFW too unless the release's is used, into the prefix.
build_raylib() {
  local started=$SECONDS what="GLFW and raylib" glfw_pin=$glfw_version
  if [ -n "$release_glfw" ]; then what="raylib (against the release's GLFW $release_glfw)" glfw_pin=""; fi
  build_dir=$(mktemp -d "$cache_root/build.XXXXXX")
  trap 'rm -rf "$build_dir"' EXIT
  fetch_sources "$build_dir" "$glfw_pin" "$raylib_version"
  build_log="$logs/build.log"
  : >"$build_log"
  say "building $what into $prefix (about a minute; log: $build_log)"
  if [ -z "$release_glfw" ]; then
    build_into_prefix "$(find "$build_dir/src" -mindepth 2 -maxdepth 2 -type d -name 'glfw3-*' | head -n 1)" glfw \
      -DGLFW_BUILD_X11=ON -DGLFW_BUILD_WAYLAND=OFF -DGLFW_BUILD_EXAMPLES=OFF -DGLFW_BUILD_TESTS=OFF -DGLFW_BUILD_DOCS=OFF
  fi
  build_into_prefix "$(find "$build_dir/src" -mindepth 2 -maxdepth 2 -type d -name 'raylib-*' | head -n 1)" raylib \
    "${raylib_options[@]}"
  touch "$prefix/.complete"
  took "built $what" "$started"
}

install_missing_packages
if system_raylib_is_recent; then
  say "using the system raylib $(pkg-config --modversion raylib)"
  echo ""
  exit 0
fi
# A machine whose packages were all there already has not been told yet.
[ -n "${missing[*]}" ] || say_where_raylib_comes_from
# Keyed by what raylib is built against too: a raylib built against the release's shared GLFW
# needs that GLFW installed, one built against its own static GLFW does not.
if [ -n "$release_glfw" ]; then glfw_key="system-$release_glfw"; else glfw_key=$glfw_version; fi
# Keyed by the versions, raylib's build options, the release's flags and how the libraries are
# built (the functions that build them), so that a build made otherwise is never reused.
options_key=$({ printf '%s\n' "${raylib_options[@]}"
  for kind in CFLAGS CXXFLAGS CPPFLAGS LDFLAGS; do echo "$kind=$(release_flags $kind)"; done
  declare -f build_into_prefix build_raylib; } | sha256sum | cut -c 1-12)
prefix="$cache_root/glfw-${glfw_key}_raylib-${raylib_version}_${options_key}"
[ -f "$prefix/.complete" ] || build_raylib
echo "$prefix"
