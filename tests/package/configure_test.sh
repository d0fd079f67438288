#!/usr/bin/env bash
# A configure of the collection on a machine without the test libraries, as a packager's might be:
# it stops with one line that names the packages to install and the switch that builds without the
# tests, and with that switch it configures. The libraries are hidden from CMake's searches.
# Usage: configure_test.sh SOURCE_DIR [CMAKE_PREFIX_PATH]
set -euo pipefail
source=$1
prefix=${2:-}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
hidden=(-DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON -DCMAKE_DISABLE_FIND_PACKAGE_PNG=ON)

failures=0
if cmake -S "$source" -B "$scratch/with-tests" -DCMAKE_PREFIX_PATH="$prefix" "${hidden[@]}" >"$scratch/with-tests.log" 2>&1; then
  echo "FAIL: the configure without gtest, benchmark and libpng went through"
  failures=$((failures + 1))
else
  said=$(grep -E 'libgtest-dev|BUILD_TESTING' "$scratch/with-tests.log" || true)
  if [ "$(wc -l <<<"$said")" = 1 ] && [[ $said == *" libgtest-dev libbenchmark-dev libpng-dev: "*"-DBUILD_TESTING=OFF"* ]]; then
    echo "configure: without the test libraries it stops with: ${said#"${said%%[! ]*}"}"
  else
    echo "FAIL: the configure without the test libraries did not say in one line what to install:"
    sed 's/^/  /' "$scratch/with-tests.log"
    failures=$((failures + 1))
  fi
fi
if cmake -S "$source" -B "$scratch/without-tests" -DCMAKE_PREFIX_PATH="$prefix" -DBUILD_TESTING=OFF "${hidden[@]}" \
  >"$scratch/without-tests.log" 2>&1; then
  echo "configure: with -DBUILD_TESTING=OFF it needs none of them"
else
  echo "FAIL: the configure with -DBUILD_TESTING=OFF failed without the test libraries:"
  sed 's/^/  /' "$scratch/without-tests.log"
  failures=$((failures + 1))
fi
[ "$failures" -eq 0 ]
