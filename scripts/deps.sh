#!/usr/bin/env bash
# Installs what the build needs and, when the machine has no raylib of 5.6 or later,
# builds GLFW 3.4 and raylib 6.0 from Debian source packages into a per-user cache.
# apt verifies every downloaded file against the signed indexes; nothing else is downloaded.
# Prints the prefix to hand to CMake (empty when the system raylib is used) on its last line.
# Usage: scripts/deps.sh play|test  (what the packages are for: building and playing, or testing too)
set -euo pipefail

purpose=${1:-play}

glfw_version="3.4-3"
raylib_version="6.0+ds-2"
user_cache="${XDG_CACHE_HOME:-${HOME:+$HOME/.cache}}"
# Without a home the cache lives in the build folder, which git ignores.
cache_root="${user_cache:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/build/cache}/quillmoor"
# raylib's default build saves a screenshot into the working directory on every F12, and the
# collection writes nothing to disk. The flag is defined directly: raylib's CMake switch for it,
# CUSTOMIZE_BUILD, would also turn on every feature that raylib's config.h leaves off.
raylib_options=(-DUSE_EXTERNAL_GLFW=ON -DBUILD_EXAMPLES=OFF -DCMAKE_C_FLAGS=-DSUPPORT_SCREEN_CAPTURE=0)
# Keyed by the versions and raylib's build options, so that other options never reuse an old build.
options_key=$(printf '%s\n' "${raylib_options[@]}" | sha256sum | cut -c 1-12)
prefix="$cache_root/glfw-${glfw_version}_raylib-${raylib_version}_${options_key}"

packages=(build-essential cmake pkg-config libx11-dev libxrandr-dev libxi-dev libxinerama-dev
  libxcursor-dev libgl-dev libgl1-mesa-dri)
test_packages=(xvfb xauth libxtst-dev libgtest-dev
  lintian desktop-file-utils appstream file librsvg2-bin libpng-dev)  # the install and package tests, the tour
case "$purpose" in
  play) ;;
  test) packages+=("${test_packages[@]}") ;;
  *) printf 'deps: unknown purpose "%s"; use play or test\n' "$purpose" >&2; exit 2 ;;
esac

log() { printf 'deps: %s\n' "$*" >&2; }

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

install_missing_packages() {
  missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return
  if [ "$(id -u)" -ne 0 ] && ! command -v sudo >/dev/null 2>&1; then
    log "these system packages are missing and installing them needs root: ${missing[*]}"
    log "run this as root, or install sudo, or install them yourself: apt-get install ${missing[*]}"
    exit 1
  fi
  log "installing ${missing[*]}"
  as_root apt-get update -qq
  local out
  out=$(mktemp)
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}" >"$out" 2>&1 ||
    { cat "$out" >&2; rm -f "$out"; log "package installation failed"; exit 1; }
  rm -f "$out"
}

system_raylib_is_recent() {
  local v
  v=$(pkg-config --modversion raylib 2>/dev/null) || return 1
  dpkg --compare-versions "$v" ge 5.6
}

# The mirror that the machine's own apt already uses for the main archive.
apt_mirror() {
  apt-get indextargets --format '$(REPO_URI) $(RELEASE) $(TARGET_OF)' 2>/dev/null |
    awk '$3 == "deb" && $2 !~ /-(security|updates|backports)$/ { print $1; exit }'
}

fetch_sources() {
  local work=$1 mirror
  mirror=$(apt_mirror)
  [ -n "$mirror" ] || { log "no Debian mirror found in the machine's apt sources"; exit 1; }
  mkdir -p "$work/lists/partial" "$work/cache/archives/partial" "$work/src"
  : > "$work/sources.list"
  for suite in trixie forky sid; do
    echo "deb-src $mirror $suite main" >> "$work/sources.list"
  done
  local apt_opts=(-o Dir::Etc::SourceList="$work/sources.list" -o Dir::Etc::SourceParts=/dev/null
    -o Dir::State::Lists="$work/lists" -o Dir::Cache="$work/cache" -o Debug::NoLocking=1)
  [ "$(id -u)" -eq 0 ] && apt_opts+=(-o APT::Sandbox::User=root)
  log "reading source package indexes"
  apt-get "${apt_opts[@]}" update -qq >&2
  (
    cd "$work/src"
    for pkg in "glfw3=$glfw_version" "raylib=$raylib_version"; do
      apt-get "${apt_opts[@]}" source --download-only -qq "$pkg" >&2 ||
        { log "$pkg not offered, taking the newest ${pkg%%=*}"; apt-get "${apt_opts[@]}" source --download-only -qq "${pkg%%=*}" >&2; }
    done
    for dsc in *.dsc; do dpkg-source --no-check -x "$dsc" >/dev/null; done
  )
}

build_into_prefix() {
  local src=$1; shift
  {
    cmake -S "$src" -B "$src/build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
      -DCMAKE_PREFIX_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=ON "$@" &&
      cmake --build "$src/build" -j "$(nproc)" &&
      cmake --install "$src/build"
  } >>"$build_log" 2>&1 || { tail -n 40 "$build_log" >&2; log "building $(basename "$src") failed; the whole log: $build_log"; exit 1; }
}

build_raylib() {
  build_dir=$(mktemp -d "$cache_root/build.XXXXXX")
  trap 'rm -rf "$build_dir"' EXIT
  fetch_sources "$build_dir"
  build_log="$cache_root/build.log"
  : >"$build_log"
  log "building GLFW and raylib into $prefix (about a minute; log: $build_log)"
  build_into_prefix "$(find "$build_dir/src" -maxdepth 1 -type d -name 'glfw3-*' | head -n 1)" \
    -DGLFW_BUILD_X11=ON -DGLFW_BUILD_WAYLAND=OFF -DGLFW_BUILD_EXAMPLES=OFF -DGLFW_BUILD_TESTS=OFF -DGLFW_BUILD_DOCS=OFF
  build_into_prefix "$(find "$build_dir/src" -maxdepth 1 -type d -name 'raylib-*' | head -n 1)" "${raylib_options[@]}"
  touch "$prefix/.complete"
}

install_missing_packages
if system_raylib_is_recent; then
  log "using the system raylib $(pkg-config --modversion raylib)"
  echo ""
  exit 0
fi
mkdir -p "$cache_root"
[ -f "$prefix/.complete" ] || build_raylib
echo "$prefix"
