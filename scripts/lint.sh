#!/usr/bin/env bash
# The lint stage: clang-format's layout and clang-tidy's checks (.clang-format, .clang-tidy) over
# every C++ file of the project, with the compile commands of the given build folder.
# Usage: scripts/lint.sh BUILD_DIR [FILE...]   (no files: every *.cpp and *.h of the source folders;
# found without git, which a copy of the project may lack)
# Enforced with the majors the tree was verified with, 14 (Debian 12) and 19 (Debian 13): their
# layouts agree and both find nothing. Another major (a newer testing release) lays out some
# constructs differently and brings new checks: its differences and findings are printed and
# do not fail the stage.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=$(cd "$1" && pwd)
shift
verified_majors=" 14 19 "
progress_seconds=8

cd "$root"
if [ $# -gt 0 ]; then
  files=("$@")
else
  mapfile -t files < <(find app assets bench games tests tools util -name '*.cpp' -o -name '*.h' | sort)
fi
[ ${#files[@]} -gt 0 ] || { echo "lint: no C++ files found in $root" >&2; exit 1; }
sources=()
for f in "${files[@]}"; do [[ $f == *.cpp ]] && sources+=("$f"); done
[ -f "$build_dir/compile_commands.json" ] || { echo "lint: no compile_commands.json in $build_dir" >&2; exit 1; }

major_of() { "$1" --version | sed -n 's/.*version \([0-9][0-9]*\).*/\1/p' | head -n 1; }

# Fails (status 1) with the tool's output when it found something and its major was verified.
verdict() {
  local tool=$1 major=$2 found=$3
  if [ "$found" -eq 0 ]; then echo "lint: $tool $major: nothing found in ${#files[@]} files"; return 0; fi
  if [[ $verified_majors == *" $major "* ]]; then echo "lint: $tool $major found the above" >&2; return 1; fi
  echo "lint: $tool $major found the above; only majors$verified_majors are enforced"
}

status=0
format_major=$(major_of clang-format)
format_found=0
clang-format --dry-run --Werror "${files[@]}" || format_found=1
verdict clang-format "$format_major" "$format_found" || status=1

tidy_major=$(major_of clang-tidy)
tidy_found=0
# A file that clang-tidy found clean is not checked again while nothing it reads has changed
# (scripts/lint/tidy_file.sh); a fresh build folder checks everything.
clean_cache="$build_dir/lint-clean"
mkdir -p "$clean_cache"
config_key=$({ clang-tidy --version; find . -name .clang-tidy -not -path './build/*' -print -exec cat {} \;; } |
  sha256sum | cut -d ' ' -f 1)
# clang-tidy takes minutes over the whole tree and says nothing while it finds nothing: each file
# done adds a line to a tally, which is reported every few seconds.
tally=$(mktemp)
report_tally() {
  while sleep "$progress_seconds"; do
    echo "lint: clang-tidy $tidy_major: $(wc -l <"$tally") of ${#sources[@]} files done"
  done
}
report_tally &
reporter=$!
# However the stage ends, the reports end with it.
trap 'kill "$reporter" 2>/dev/null; rm -f "$tally"' EXIT
# Its "N warnings generated" counts the suppressed warnings of the system headers too.
printf '%s\n' "${sources[@]}" |
  xargs -P "$(nproc)" -n 1 "$root/scripts/lint/tidy_file.sh" "$build_dir" "$clean_cache" "$config_key" "$tally" \
    2> >(grep -v 'warnings\? generated\.$' >&2) ||
  tidy_found=1
unchanged=$(grep -c unchanged "$tally" || true)
[ "$unchanged" -eq 0 ] ||
  echo "lint: clang-tidy $tidy_major: $unchanged of ${#sources[@]} files unchanged since it found them clean"
verdict clang-tidy "$tidy_major" "$tidy_found" || status=1
exit "$status"
