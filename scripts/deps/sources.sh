# shellcheck shell=bash disable=SC2154  # logs and apt_lines are deps.sh's
# The Debian source packages of GLFW and raylib, fetched with a private apt configuration that
# reuses the machine's mirror; the machine's own sources stay untouched. Sourced by deps.sh, after
# report.sh and apt.sh.

source_suites=(trixie forky sid)
current_apt=() expired_apt=()  # the private configurations: current indexes, expired ones

# Sets the array named by the first argument to apt options for a private source list of SUITES
# from MIRROR under the folder DIR; more options may follow the suites after "--".
private_apt() {
  local -n options=$1
  local mirror=$2 dir=$3 suite
  shift 3
  mkdir -p "$dir/lists/partial" "$dir/cache/archives/partial"
  : >"$dir/sources.list"
  while [ $# -gt 0 ] && [ "$1" != -- ]; do
    echo "deb-src $mirror $1 main" >>"$dir/sources.list"
    shift
  done
  [ "${1:-}" = -- ] && shift
  options=(-o Dir::Etc::SourceList="$dir/sources.list" -o Dir::Etc::SourceParts=/dev/null
    -o Dir::State::Lists="$dir/lists" -o Dir::Cache="$dir/cache" -o Debug::NoLocking=1 "$@")
  [ "$(id -u)" -ne 0 ] || options+=(-o APT::Sandbox::User=root)
}

# Reads the source indexes of the suites from the machine's mirror into WORK, then fetches and
# unpacks the source packages of GLFW (unless GLFW_PIN is empty) and raylib there, preferring the
# versions GLFW_PIN and RAYLIB_PIN. A suite whose index is missing or not valid yet is left out.
# An expired index (a wrong clock, or a mirror that is a frozen snapshot) is read again without
# the date check, and only a pinned version is taken from it: its files are still checked
# against the index's signature, and the pin says exactly which files to expect. A version that
# cannot be downloaded gives way to the next one offered.
fetch_sources() {
  local work=$1 glfw_pin=$2 raylib_pin=$3 mirror suite trouble started
  mirror=$(apt_mirror)
  [ -n "$mirror" ] || fail "no Debian mirror found in the machine's apt sources; add one to /etc/apt/sources.list, then run this again"
  private_apt current_apt "$mirror" "$work/current" "${source_suites[@]}"
  index_log="$logs/source-indexes.log"
  : >"$index_log"

  started=$SECONDS
  say "reading the source package indexes of ${source_suites[*]} from $mirror"
  apt-get "${current_apt[@]}" -o APT::Status-Fd=1 update 2>&1 | progress "$index_log" "source indexes" || true
  readable=() expired=() unreadable=()
  for suite in "${source_suites[@]}"; do
    if compgen -G "$work/current/lists/*_dists_${suite}_main_source_Sources*" >/dev/null; then
      readable+=("$suite")
    else
      trouble=$(suite_trouble "$index_log" "$suite")
      if [ "$trouble" = "index expired" ]; then expired+=("$suite"); else unreadable+=("$suite ($trouble)"); fi
    fi
  done
  if [ ${#expired[@]} -gt 0 ]; then
    say "the source indexes of $(joined "${expired[@]}") have expired; only a pinned version will be taken from them"
    private_apt expired_apt "$mirror" "$work/expired" "${expired[@]}" -- -o Acquire::Check-Valid-Until=false
    apt-get "${expired_apt[@]}" update >>"$index_log" 2>&1 || true
  fi
  if [ ${#readable[@]} -eq 0 ] && ! compgen -G "$work/expired/lists/*_Sources*" >/dev/null; then
    excerpt "$index_log" "$apt_lines"
    apt_cause "$index_log"
    fail "no source index could be read: $(joined "${unreadable[@]}" "${expired[@]}");" \
      "${next_step:-check the mirror $mirror, then run this again}; apt's output: $index_log"
  fi
  [ ${#unreadable[@]} -eq 0 ] || say "left out the source indexes of $(joined "${unreadable[@]}")"
  took "read the source indexes of $(joined "${readable[@]}" "${expired[@]}")" "$started"

  mkdir -p "$work/src"
  : >"$logs/source-download.log"
  [ -z "$glfw_pin" ] || fetch_source "$work/src" glfw3 "$glfw_pin"
  fetch_source "$work/src" raylib "$raylib_pin"
}

# The versions of source package NAME that the apt options named by the second argument offer,
# one "VERSION SUITE" a line, newest first.
offered() {
  local -n apt_options=$2
  { apt-cache "${apt_options[@]}" madison "$1" 2>/dev/null || true; } |
    awk -F'|' '{ gsub(/ /, "", $2); split($3, where, " "); sub(/\/.*/, "", where[2]); print $2, where[2] }' |
    sort -u -k1,1 | sort -V -r -k1,1
}

# Downloads source package NAME into a folder of its own under DIR and unpacks it there. Tried in
# turn: the PINNED version from a current index, then from an expired one, then every other
# version of a current index, newest first.
fetch_source() {
  local dir=$1 name=$2 pinned=$3 current late="" candidates version suite index started options
  current=$(offered "$name" current_apt)
  [ ${#expired[@]} -eq 0 ] || late=$(offered "$name" expired_apt | grep "^$pinned " || true)
  candidates=$(
    grep "^$pinned " <<<"$current" | awk '{ print $0, "current" }'
    grep . <<<"$late" | awk '{ print $0, "expired" }'
    grep -v "^$pinned " <<<"$current" | grep . | awk '{ print $0, "current" }'
  ) || true
  if [ -z "$candidates" ]; then
    local where
    where="no current source index offers $name (read: $(joined "${readable[@]:-none}"))"
    [ ${#expired[@]} -eq 0 ] || where+=", nor do the expired ones of $(joined "${expired[@]}") offer $name $pinned"
    [ ${#unreadable[@]} -eq 0 ] || where+="; left out: $(joined "${unreadable[@]}")"
    fail "$where; $(missing_source_advice)"
  fi
  read -r version suite index <<<"$candidates"
  if [ "$index" = expired ]; then
    say "$name $pinned is offered only by an expired index ($suite); taking it from there, checked against that index's signature"
  elif [ "$version" != "$pinned" ]; then
    say "$name $pinned is not offered; trying $(awk '{ printf "%s%s (%s)", (NR > 1 ? ", " : ""), $1, $2 }' <<<"$candidates")"
  fi
  while read -r version suite index; do
    started=$SECONDS
    mkdir -p "$dir/$name-$version"
    if [ "$index" = current ]; then options=("${current_apt[@]}"); else options=("${expired_apt[@]}"); fi
    if (cd "$dir/$name-$version" && apt-get "${options[@]}" source --download-only "$name=$version" >>"$logs/source-download.log" 2>&1); then
      (cd "$dir/$name-$version" && dpkg-source --no-check -x ./*.dsc >>"$logs/source-download.log" 2>&1) ||
        fail "the $name $version source package would not unpack; its output: $logs/source-download.log"
      took "downloaded and unpacked the $name $version source from $suite" "$started"
      return
    fi
    say "$name $version from $suite could not be downloaded: $(grep -E '^(E|W): ' "$logs/source-download.log" | tail -n 1)"
    rm -rf "${dir:?}/$name-$version"
  done <<<"$candidates"
  apt_cause "$logs/source-download.log"
  fail "no version of $name could be downloaded (${cause:-see the lines above}); ${next_step:-$(missing_source_advice)};" \
    "apt's output: $logs/source-download.log"
}

missing_source_advice() {
  local advice="install a raylib of 5.6 or later and pass its prefix to CMake (-DCMAKE_PREFIX_PATH), or run this again later"
  [ ${#expired[@]} -eq 0 ] || advice="expired indexes mean a wrong clock or a frozen snapshot mirror: check the clock, or $advice"
  echo "$advice"
}
