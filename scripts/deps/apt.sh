# shellcheck shell=bash
# apt as deps.sh uses it: the machine's mirror, apt-get with progress lines, and the cause of a
# failure read from apt's output. Sourced by deps.sh, after report.sh and root.sh.

# The mirror that the machine's own apt already uses for the main archive.
apt_mirror() {
  # shellcheck disable=SC2016  # apt's own placeholders
  apt-get indextargets --format '$(REPO_URI) $(RELEASE) $(TARGET_OF)' 2>/dev/null |
    awk '$3 == "deb" && $2 !~ /-(security|updates|backports)$/ { print $1; exit }'
}

# Runs apt-get ARGS as root with its output in LOG, printing progress lines under LABEL. apt's
# status lines go to a descriptor of their own, read by the progress reader, while apt's and the
# packages' own scripts' output goes straight into LOG: with the status lines on standard output
# and no terminal for dpkg (APT::Status-Fd=1 with Dpkg::Use-Pty=0), those scripts lose their output
# and fail (fontconfig's printf: I/O error). The descriptor is set up inside the command that runs
# as root, since sudo closes every descriptor past standard error.
apt_get_as_root() {
  local log=$1 label=$2
  shift 2
  : >"$log"
  # shellcheck disable=SC2016  # expanded by the shell that runs as root
  as_root env DEBIAN_FRONTEND=noninteractive bash -c 'log=$1; shift; exec "$@" 3>&1 >>"$log" 2>&1' apt-get-into-log \
    "$log" apt-get -o APT::Status-Fd=3 -o Dpkg::Use-Pty=0 "$@" | progress "$log" "$label"
}

# The candidate version of package NAME in the machine's package lists (empty when there is none).
candidate_version() {
  { apt-cache show --no-all-versions "$1" 2>/dev/null || true; } | awk '$1 == "Version:" { print $2; exit }'
}

# Sets unconfigured and broken to the packages that an earlier installation left unfinished, as
# dpkg --audit would name them: those unpacked but not set up, whose set-up 'dpkg --configure -a'
# finishes, and those left half unpacked, which must be installed again.
unfinished_packages() {
  local abbrev name
  unconfigured=() broken=()
  while read -r abbrev name; do
    case $abbrev in
      ?H* | ??R) broken+=("${name%%:*}") ;;
      ?[UFWt]*) unconfigured+=("${name%%:*}") ;;
    esac
  done < <(dpkg-query -W -f='${db:Status-Abbrev} ${binary:Package}\n' 2>/dev/null || true)
}

# The first few of the arguments joined by ", ", and how many more there are.
some_of() {
  local shown=("${@:1:6}")
  if [ $# -gt 6 ]; then echo "$(joined "${shown[@]}") and $(($# - 6)) more"; else joined "$@"; fi
}

# "1 package", "2 packages".
packages_counted() { if [ "$1" -eq 1 ]; then echo "1 package"; else echo "$1 packages"; fi; }

# What unfinished_packages found, and the next step that finishes it (empty when nothing is unfinished).
# shellcheck disable=SC2034  # read by the caller
describe_unfinished() {
  local parts=() steps=()
  unfinished_packages
  unfinished="" finish_step=""
  if [ ${#unconfigured[@]} -gt 0 ]; then
    parts+=("$(packages_counted ${#unconfigured[@]}) unpacked but not set up ($(some_of "${unconfigured[@]}"))")
    steps+=("'$(root_prefix)dpkg --configure -a'")
  fi
  if [ ${#broken[@]} -gt 0 ]; then
    parts+=("$(packages_counted ${#broken[@]}) half installed ($(some_of "${broken[@]}"))")
    steps+=("'$(root_prefix)apt-get install --reinstall ${broken[*]}'")
  fi
  [ ${#parts[@]} -gt 0 ] || return 0
  unfinished="dpkg has $(joined "${parts[@]}")"
  finish_step="finish it with ${steps[0]}${steps[1]:+ and then ${steps[1]}}, then run this again"
}

readonly network_trouble='Temporary failure resolving|Could not resolve|Could not connect|Unable to connect|Failed to connect|Network is unreachable|No route to host|Connection timed out|Connection failed'

# The first part of FILE that matches PATTERN (an extended regular expression). Unlike a pipe into
# head, it never leaves grep writing into a closed pipe, which pipefail would count as a failure.
first_match() { { grep -m 1 -o -E -e "$1" "$2" || true; } | awk 'NR == 1'; }

# Sets cause and next_step from what apt wrote into LOG (empty when it names no cause known here).
# shellcheck disable=SC2034  # both are read by the caller
apt_cause() {
  local log=$1 where trouble failed=()
  cause="" next_step=""
  mapfile -t failed < <(awk -F: '$1 == "pmerror" && !seen[$2]++ { print $2 }' "$log")
  if [ ${#failed[@]} -gt 0 ]; then
    cause="the package script of $(joined "${failed[@]}") failed ($(awk -F: '$1 == "pmerror" { print $4; exit }' "$log"))"
    next_step="its output is in apt's log; once what it says is mended, finish the installation with"
    next_step+=" '$(root_prefix)dpkg --configure -a', then run this again"
  elif grep -q -E "$network_trouble" "$log"; then
    where=$(first_match "(Failed to fetch|Err:[0-9]+) [a-z+]+://[^/ ]+" "$log" | awk '{ print $NF }')
    trouble=$(first_match "($network_trouble).*" "$log")
    cause="the package mirror ${where:-$(apt_mirror)} cannot be reached: ${trouble:0:80}"
    next_step="check the network connection (and any proxy in apt's configuration), then run this again"
  elif grep -q -E "is not in the sudoers file|is not allowed to execute" "$log"; then
    cause="sudo does not let $(id -un) run apt-get"
    next_step="have an administrator install the packages above, then run this again"
  elif grep -q -E "Could not get lock|Unable to acquire the dpkg frontend lock" "$log"; then
    cause="another program is installing packages and holds apt's lock"
    next_step="wait until it has finished, then run this again"
  elif grep -q "dpkg was interrupted" "$log"; then
    describe_unfinished
    cause="an earlier package installation was interrupted${unfinished:+: $unfinished}"
    next_step=${finish_step:-"finish it with '$(root_prefix)dpkg --configure -a', then run this again"}
  elif grep -q -E "Sub-process /usr/bin/dpkg (exited unexpectedly|was killed by signal|received a segmentation fault)" "$log"; then
    describe_unfinished
    cause="dpkg stopped before it had finished${unfinished:+ ($unfinished)}"
    next_step=${finish_step:-"finish it with '$(root_prefix)dpkg --configure -a', then run this again"}
  elif grep -q -E "is expired|is not valid yet" "$log"; then
    cause="a package index is out of date: $(first_match "Release file for [^ ]+ is (expired|not valid yet)" "$log")"
    next_step="check the machine's clock and the mirror in /etc/apt/sources.list, then run this again"
  elif grep -q "Unable to locate package" "$log"; then
    cause="apt knows no package $(first_match "Unable to locate package [^ ]+" "$log" | awk '{ print $NF }')"
    next_step="check that /etc/apt/sources.list names a Debian mirror with the main component, then run this again"
  fi
}

# Why SUITE has no source index after an update whose output is LOG.
suite_trouble() {
  local log=$1 suite=$2 lines
  lines=$(grep -E "/dists/$suite/|[ /]$suite (In)?Release" "$log" || true)
  case $lines in
    *"is expired"*) echo "index expired" ;;
    *"is not valid yet"*) echo "index not valid yet" ;;
    *"does not have a Release file"* | *"404"*) echo "missing on the mirror" ;;
    *) if grep -q -E "$network_trouble" <<<"$lines"; then echo "mirror not reached"; else echo "index unreadable"; fi ;;
  esac
}
