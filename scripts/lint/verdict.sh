# shellcheck shell=bash
# Sourced by the lint stage's scripts: what a finding of clang-format or clang-tidy means. The
# majors the tree is verified with, 14 (Debian 12) and 19 (Debian 13), agree on the layout and both
# find nothing: with them a difference or a finding fails the stage. Another major (a newer testing
# release) lays out some constructs differently and brings new checks: its differences and
# findings are printed and do not fail the stage.
verified_majors=" 14 19 "

major_of() { "$1" --version | sed -n 's/.*version \([0-9][0-9]*\).*/\1/p' | head -n 1; }

# verdict TOOL MAJOR FOUND WHERE: FOUND is 0 when the tool found nothing; status 1 when it found
# something and its major is verified.
verdict() {
  local tool=$1 major=$2 found=$3 where=$4
  if [ "$found" -eq 0 ]; then echo "lint: $tool $major: nothing found in $where"; return 0; fi
  if [[ $verified_majors == *" $major "* ]]; then echo "lint: $tool $major found the above, over $where" >&2; return 1; fi
  echo "lint: $tool $major found the above, over $where; only majors${verified_majors% } are enforced"
}
