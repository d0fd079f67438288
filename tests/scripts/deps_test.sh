#!/usr/bin/env bash
# What scripts/deps.sh says when the set-up goes wrong, and while it works: it runs with
# stand-ins for id, sudo, apt-get, apt-cache, dpkg, dpkg-query, dpkg-source, dpkg-buildflags,
# pkg-config and cmake (tests/scripts/stand_ins, which answer in the real tools' words) and an
# otherwise bare PATH.
# Each case checks the exit status, that a failure's last line is one "deps:" line with its cause
# and next step, that every log it names still exists, and the lines printed on the way.
# Usage: deps_test.sh SOURCE_DIR [GROUP]  (one group of cases, by its function's name; all without)
set -uo pipefail
source_dir=$(cd "$1" && pwd)
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# The real tools deps.sh needs besides the stand-ins; sudo is linked in only where a case has it.
toolbox="$scratch/toolbox"
mkdir -p "$toolbox"
for tool in bash env true cat grep sed awk head tail cut sort comm wc seq sleep sha256sum mkdir mktemp mv rm touch find basename dirname nproc; do
  ln -s "$(type -P "$tool")" "$toolbox/$tool"
done
for stand_in in "$here"/stand_ins/*; do
  [ "$(basename "$stand_in")" = sudo ] || ln -s "$stand_in" "$toolbox/$(basename "$stand_in")"
done

failures=0 cases=0
out="" err="" status=0 name=""

# run NAME PURPOSE [VAR=VALUE...]: deps.sh for PURPOSE with the stand-ins set by the assignments.
run() {
  name=$1
  local purpose=$2 home="$scratch/home-$1" path=$toolbox
  shift 2
  mkdir -p "$home"
  if [[ " $* " == *" FAKE_SUDO="* ]]; then
    mkdir -p "$scratch/with-sudo"
    ln -sf "$here/stand_ins/sudo" "$scratch/with-sudo/sudo"
    path="$scratch/with-sudo:$toolbox"
  fi
  out="$scratch/$name.out" err="$scratch/$name.err"
  env -i PATH="$path" HOME="$home" FAKE_REAL_DPKG="$(command -v dpkg)" FAKE_UID=0 FAKE_USER=tester FAKE_INSTALLED=all FAKE_APT=ok \
    FAKE_SUITES="trixie=ok forky=ok sid=ok" \
    FAKE_SOURCES="glfw3 3.4-3 trixie;raylib 6.0+ds-2 forky;raylib 6.0+ds-2 sid" "$@" \
    "$toolbox/bash" "$source_dir/scripts/deps.sh" "$purpose" >"$out" 2>"$err"
  status=$?
  cases=$((cases + 1))
}

complain() {
  echo "FAIL [$name]: $*"
  sed 's/^/    | /' "$err"
  failures=$((failures + 1))
}

expect_status() { [ "$status" -eq "$1" ] || complain "exit status $status, expected $1"; }

# The last line of the error output matches the pattern, and every log it names still exists.
expect_last() {
  local last path
  last=$(tail -n 1 "$err")
  [[ $last =~ ^deps:\  ]] || complain "the last line is not a deps: line: $last"
  grep -q -E -e "$1" <<<"$last" || complain "the last line does not match /$1/: $last"
  while read -r path; do
    [ -z "$path" ] || [ -f "$path" ] || complain "the log it names is gone: $path"
  done < <(grep -o -E '/[^ ;:]+\.log' <<<"$last")
}

expect_line() { grep -q -E -e "$1" "$err" || complain "no line matches /$1/"; }
expect_no_line() { ! grep -q -E -e "$1" "$err" || complain "a line matches /$1/"; }

expect_at_most_lines() {
  local lines
  lines=$(wc -l <"$err")
  [ "$lines" -le "$1" ] || complain "$lines lines printed, at most $1 expected"
}

root_and_apt() {
  # Installing system packages.
  run no-sudo play FAKE_UID=1000 FAKE_INSTALLED=none
  expect_status 1
  expect_last "installing needs root, and there is no sudo here: run this as root, or have root run: apt-get install build-essential cmake"

  run sudo-refuses-the-user play FAKE_UID=1000 FAKE_INSTALLED=none FAKE_SUDO=not-in-sudoers
  expect_status 1
  expect_last "sudo refused: tester may not use sudo on this machine; have an administrator run apt-get install build-essential .* \(or give tester sudo rights: adduser tester sudo\), then run this again$"

  run sudo-without-terminal play FAKE_UID=1000 FAKE_INSTALLED=none FAKE_SUDO=no-terminal
  expect_status 1
  expect_last "sudo needs tester's password and there is no terminal to type it in: run this from a terminal, or as root"

  run sudo-wrong-password play FAKE_UID=1000 FAKE_INSTALLED=none FAKE_SUDO=wrong-password
  expect_status 1
  expect_last "sudo did not accept the password"

  # A user whose sudo rules need no password is asked nothing, even where another rule would want one.
  run sudo-without-password play FAKE_UID=1000 FAKE_INSTALLED=none FAKE_SUDO=nopasswd
  expect_status 0
  expect_no_line "asking sudo"
  expect_line "^deps: installed the 10 packages"

  run mirror-unreachable play FAKE_INSTALLED=none FAKE_APT=offline
  expect_status 1
  expect_line "could not refresh the package lists \(the package mirror http://deb.debian.org cannot be reached"
  expect_line "^  E: Unable to fetch some archives"
  expect_last "package installation failed: the package mirror http://deb.debian.org cannot be reached: Temporary failure resolving .deb.debian.org.; check the network connection.*apt's output: /.*/apt-install.log$"
  expect_at_most_lines 12

  run apt-locked play FAKE_INSTALLED=none FAKE_APT=locked
  expect_status 1
  expect_last "another program is installing packages and holds apt's lock; wait until it has finished"

  # Only what the purpose needs is installed: Xvfb and GoogleTest for testing, not for playing.
  run play-installs-for-playing play FAKE_INSTALLED=none
  expect_status 0
  expect_line "^deps: [0-9]+ system packages to install for play: build-essential"
  grep -q -E "xvfb|openbox|libgtest-dev|lintian" "$err" && complain "play installs test packages"
  run test-installs-for-testing test FAKE_INSTALLED=none
  expect_status 0
  expect_line "^deps: [0-9]+ system packages to install for test: .*xvfb .*openbox .*libgtest-dev .*lintian"

}

releases() {
  # Each release's own raylib or GLFW when it is recent enough; only what it lacks is built.
  release_case() {
    local case_name=$1 candidates=$2 installs=$3 builds=$4 prefix=$5
    run "$case_name" test FAKE_INSTALLED=none FAKE_CANDIDATES="$candidates"
    expect_status 0
    [[ $installs == - ]] || expect_line "^deps: installing .*$installs"
    case $builds in
      nothing) expect_no_line "configuring|building|source" ;;
      raylib) expect_no_line "glfw3[ -]3"; expect_line "^deps: raylib-6.0\+ds: configuring$" ;;
      both) expect_line "^deps: glfw3-3.4: configuring$"; expect_line "^deps: raylib-6.0\+ds: configuring$" ;;
    esac
    [[ $(cat "$out") =~ ^$prefix$ ]] || complain "the output is not the prefix /$prefix/: $(cat "$out")"
  }
  #            case          candidates                                         installs        builds   prefix
  release_case testing       "libraylib-dev=6.0+ds-2 libglfw3-dev=3.5.1-1"      "libraylib-dev libglfw3-dev" nothing ""
  release_case trixie        "libglfw3-dev=3.4-3"                               libglfw3-dev    raylib   ".*/quillmoor/glfw-system-3.4-3_raylib-6.0\+ds-2_[0-9a-f]+"
  release_case bookworm      "libglfw3-dev=3.3.8-1"                             -               both     ".*/quillmoor/glfw-3.4-3_raylib-6.0\+ds-2_[0-9a-f]+"
  release_case old-raylib    "libraylib-dev=5.5+ds-1 libglfw3-dev=3.4-3"        libglfw3-dev    raylib   ".*/quillmoor/glfw-system-3.4-3_raylib-6.0\+ds-2_[0-9a-f]+"
  expect_no_line "libraylib-dev"
  release_case testing-says "libraylib-dev=6.0+ds-2"                           -               nothing  ""
  expect_line "^deps: the release offers raylib 6.0\+ds-2 \(libraylib-dev\): using it, nothing is built$"
  expect_line "^deps: using the system raylib 6.0$"
  run bookworm-no-glfw-package test FAKE_INSTALLED=none FAKE_CANDIDATES="libglfw3-dev=3.3.8-1"
  expect_no_line "libglfw3-dev"

}

unfinished_installations() {
  # A package's own script fails: its name, and how to finish once it is mended; a rerun then says
  # that the installation was not finished instead of failing the same way.
  run script-fails test FAKE_UID=1000 FAKE_INSTALLED=none FAKE_SUDO=allowed FAKE_APT=script-fails
  expect_status 1
  expect_line "^  dpkg: error processing package fontconfig \(--configure\):$"
  expect_last "package installation failed: the package script of fontconfig, libxml-sax-perl failed \(installed fontconfig package post-installation script subprocess returned error exit status 1\); its output is in apt's log; once what it says is mended, finish the installation with 'sudo dpkg --configure -a', then run this again; apt's output: /.*/apt-install.log$"
  grep -q "printf: I/O error" "$scratch/home-script-fails/.cache/quillmoor/logs/apt-install.log" ||
    complain "the package scripts' own output is not in apt's log"

  # An earlier installation left unfinished: what dpkg holds and how to finish it, before apt is run.
  unfinished_case() {
    local case_name=$1 unfinished=$2 says=$3
    run "$case_name" test FAKE_UID=1000 FAKE_INSTALLED=none FAKE_SUDO=allowed FAKE_UNFINISHED="$unfinished"
    expect_status 1
    expect_last "^deps: an earlier package installation was not finished: $says, then run this again$"
    expect_no_line "refreshing"
  }
  unfinished_case half-configured "fontconfig=iF libxml-sax-perl=iF" \
    "dpkg has 2 packages unpacked but not set up \(fontconfig, libxml-sax-perl\); finish it with 'sudo dpkg --configure -a'"
  unfinished_case half-installed "libpango-1.0-0:amd64=iHR" \
    "dpkg has 1 package half installed \(libpango-1.0-0\); finish it with 'sudo apt-get install --reinstall libpango-1.0-0'"
  unfinished_case many "a=iU b=iU c=iU d=iU e=iU f=iU g=iU h=iU libpango-1.0-0:amd64=iHR" \
    "dpkg has 8 packages unpacked but not set up \(a, b, c, d, e, f and 2 more\), 1 package half installed \(libpango-1.0-0\); finish it with 'sudo dpkg --configure -a' and then 'sudo apt-get install --reinstall libpango-1.0-0'"

  # dpkg stopped in the middle (killed, or apt refusing to go on after such a stop).
  run dpkg-killed play FAKE_INSTALLED=none FAKE_APT=killed
  expect_status 1
  expect_last "package installation failed: dpkg stopped before it had finished \(dpkg has 2 packages unpacked but not set up \(fontconfig, libxml-sax-perl\), 1 package half installed \(libpango-1.0-0\)\); finish it with 'dpkg --configure -a' and then 'apt-get install --reinstall libpango-1.0-0', then run this again; apt's output: /.*/apt-install.log$"

  grep -q -x fontconfig "$scratch/home-dpkg-killed/.cache/quillmoor/installed-packages" ||
    complain "the record leaves out the packages that dpkg unpacked before it stopped"

  run interrupted-as-root play FAKE_INSTALLED=none FAKE_APT=interrupted
  expect_status 1
  expect_last "package installation failed: an earlier package installation was interrupted; finish it with 'dpkg --configure -a', then run this again"

  # Nothing on standard output when the set-up fails, so that prefix=$(deps.sh) && cmake ... stops.
  [ ! -s "$out" ] || complain "a failed set-up printed on standard output: $(cat "$out")"

}

progress_lines() {
  # A talking set-up: apt's progress, then the sources, then the build, each stage timed.
  run progress play FAKE_UID=1000 FAKE_INSTALLED=none FAKE_SUDO=allowed
  expect_status 0
  expect_line "^deps: packages: Need to get 9052 kB of archives\.$"
  expect_line "^deps: packages: downloading 100 % \([0-9]+ s\)$"
  expect_line "^deps: packages: installing 100 % \([0-9]+ s\)$"
  expect_line "^deps: downloaded and unpacked the glfw3 3.4-3 source from trixie \([0-9]+ s\)$"
  expect_line "^deps: raylib-6.0\+ds: compiling 100 % \([0-9]+ s\)$"
  expect_line "^deps: built GLFW and raylib \([0-9]+ s\)$"
  expect_line "^deps: installed the [0-9]+ packages with what they need \(all the set-up installed: /.*/quillmoor/installed-packages\) \([0-9]+ s\)$"
  [[ $(cat "$out") == */quillmoor/glfw-3.4-3_raylib-6.0+ds-2_* ]] || complain "the output is not the prefix alone"
  # Both libraries get the release's hardening flags, and their folders names of their own in the
  # debug information, so that every user's cache holds the same bytes.
  for library in 'glfw3-3\.4 glfw' 'raylib-6\.0\+ds raylib'; do
    read -r folder name <<<"$library"
    grep -q -x -E "/[^|]*/$folder\|-g -O2 -fstack-protector-strong [^|]* -D_FORTIFY_SOURCE=2 -ffile-prefix-map=\"/[^\"]*/$folder\"=$name -ffile-prefix-map=\"/[^\"]*/quillmoor/glfw-3\.4-3_raylib-6\.0\+ds-2_[0-9a-f]+\"=glfw-3\.4-3_raylib-6\.0\+ds-2_[0-9a-f]+\|-Wl,-z,relro -Wl,-z,now" \
      "$scratch/home-progress/cmake-flags-stand-in" ||
      complain "$name was not configured with the release's flags and its folders mapped: $(cat "$scratch/home-progress/cmake-flags-stand-in")"
  done

  # make's percentages count the compilations begun, all at once; the real one counts the objects.
  run compile-progress play FAKE_BUILD=slow DEPS_PROGRESS_SECONDS=1
  expect_status 0
  expect_no_line "compiling 80 %"
  expect_line "^deps: raylib-6.0\+ds: compiling (25|50|75) % \([0-9]+ s\)$"
  expect_line "^deps: raylib-6.0\+ds: compiling 100 % \([0-9]+ s\)$"

  # A slow installation phase still says how far it is, before the next 20 %.
  run install-progress play FAKE_INSTALLED=none FAKE_APT=slow DEPS_PROGRESS_SECONDS=1
  expect_status 0
  expect_line "^deps: packages: installing [345] % \([0-9]+ s\)$"

  # The record of what the set-up installed grows with every run that installs something.
  record="$scratch/home-record/.cache/quillmoor/installed-packages"
  run record play FAKE_INSTALLED=none
  [ "$(cat "$record" 2>/dev/null)" = "$(printf '%s\n' build-essential cmake libfake-dependency1 libgl-dev libgl1-mesa-dri \
    libx11-dev libxcursor-dev libxi-dev libxinerama-dev libxrandr-dev pkg-config | LC_ALL=C sort)" ] ||
    complain "the record after playing: $(tr '\n' ' ' <"$record" 2>/dev/null)"
  run record test FAKE_INSTALLED=none
  { grep -q -x valgrind "$record" && grep -q -x cmake "$record"; } || complain "the record after testing: $(tr '\n' ' ' <"$record")"
  [ "$(sort "$record" | uniq -d)" = "" ] || complain "the record names a package twice"

}

source_packages() {
  # Source suites whose index is expired or missing are left out; the next version is tried.
  run suites-left-out play FAKE_SUITES="trixie=missing forky=expired sid=ok" \
    FAKE_SOURCES="glfw3 3.4-3 trixie;glfw3 3.5.1-1 sid;glfw3 3.4-4 sid;raylib 6.0+ds-2 sid" \
    FAKE_UNDOWNLOADABLE="glfw3=3.5.1-1"
  expect_status 0
  expect_line "^deps: left out the source indexes of trixie \(missing on the mirror\)$"
  expect_line "^deps: glfw3 3.4-3 is not offered; trying 3.5.1-1 \(sid\), 3.4-4 \(sid\)$"
  expect_line "^deps: glfw3 3.5.1-1 from sid could not be downloaded: E: Failed to fetch .* 404  Not Found"
  expect_line "^deps: downloaded and unpacked the glfw3 3.4-4 source from sid"

  # An expired index gives only the pinned version; the next version is tried only from current ones.
  run pin-from-expired-suite play FAKE_SUITES="trixie=ok forky=expired sid=expired"
  expect_status 0
  expect_line "^deps: the source indexes of forky, sid have expired; only a pinned version will be taken from them$"
  expect_line "^deps: raylib 6.0\+ds-2 is offered only by an expired index \(forky\); taking it from there"
  expect_line "^deps: downloaded and unpacked the raylib 6.0\+ds-2 source from forky"

  run only-other-versions-in-expired-suites play FAKE_SUITES="trixie=ok forky=missing sid=expired" \
    FAKE_SOURCES="glfw3 3.4-3 trixie;raylib 6.1-1 sid"
  expect_status 1
  expect_last "no current source index offers raylib \(read: trixie\), nor do the expired ones of sid offer raylib 6.0\+ds-2; left out: forky \(missing on the mirror\); expired indexes mean a wrong clock or a frozen snapshot mirror: check the clock, or install a raylib of 5.6 or later"

  run sources-unreachable play FAKE_SUITES="trixie=offline forky=offline sid=offline"
  expect_status 1
  expect_last "no source index could be read: trixie \(mirror not reached\), forky \(mirror not reached\), sid \(mirror not reached\); check the network connection.*apt's output: /.*/source-indexes.log$"

  run build-fails play FAKE_BUILD=fail
  expect_status 1
  expect_line "^  .*rcore.c:512:3: error: unknown type name"
  expect_last "building raylib-6.0\+ds failed \(the lines above say why\); the whole log: /.*/build.log$"

}

readme_commands() {
  # The README's plain-CMake commands, run as they stand: CMake only after a set-up that worked, and
  # handed its prefix.
  # shellcheck disable=SC2016  # sed's own dollar
  readme_commands=$(sed -n '/^prefix=\$(\.\/scripts\/deps\.sh test)/,/^```/p' "$source_dir/README.md" | sed '$d')
  mkdir -p "$scratch/readme"
  # A CMake that notes how the README's commands call it; the set-up's own builds go on to the stand-in.
  # shellcheck disable=SC2016  # the wrapper's own variables
  printf '#!/bin/bash\n[ "$1" = -S ] || [ "$1" = --build ] || [ "$1" = --install ] || echo "$*" >>"%s"\nexec "%s" "$@"\n' \
    "$scratch/readme/cmake-calls" "$here/stand_ins/cmake" >"$scratch/readme/cmake"
  chmod +x "$scratch/readme/cmake"
  readme_case() {
    name=readme-$1
    cases=$((cases + 1))
    err="$scratch/$name.err"
    rm -f "$scratch/readme/cmake-calls"
    (cd "$source_dir" && env -i PATH="$scratch/readme:$toolbox" HOME="$scratch/home-$name" FAKE_REAL_DPKG="$(command -v dpkg)" \
      FAKE_UID=1000 FAKE_USER=tester FAKE_APT=ok FAKE_SUITES="trixie=ok forky=ok sid=ok" \
      FAKE_SOURCES="glfw3 3.4-3 trixie;raylib 6.0+ds-2 forky" FAKE_INSTALLED="$2" "$toolbox/bash" -c "$readme_commands" >"$scratch/$name.out" 2>"$err")
    status=$?
  }
  [ -n "$readme_commands" ] || complain "the README has no plain-CMake commands starting with prefix=\$(./scripts/deps.sh test)"
  readme_case fails none
  [ "$status" -ne 0 ] || complain "the README's commands ended with status 0 after a failed set-up"
  [ ! -e "$scratch/readme/cmake-calls" ] || complain "the README's commands ran CMake after a failed set-up: $(cat "$scratch/readme/cmake-calls")"
  readme_case works all
  grep -q -E -e "^-B build -DCMAKE_PREFIX_PATH=.*/quillmoor/glfw-3.4-3_raylib-6.0\+ds-2_[0-9a-f]+$" "$scratch/readme/cmake-calls" 2>/dev/null ||
    complain "the README's commands did not hand CMake the prefix: $(cat "$scratch/readme/cmake-calls" 2>/dev/null)"

}

groups=(root_and_apt releases unfinished_installations progress_lines source_packages readme_commands)
for group in "${groups[@]}"; do
  if [ -z "${2:-}" ] || [ "$2" = "$group" ]; then "$group"; fi
done
[ -z "${2:-}" ] || [[ " ${groups[*]} " == *" $2 "* ]] || { echo "deps_test.sh: no group $2"; exit 2; }
echo "deps.sh: $cases cases, $failures failed"
[ "$failures" -eq 0 ]
