#!/usr/bin/env bash
# dist/linked_libraries.cmake on small programs that use a raylib and a GLFW of their own, each
# linked shared or static in turn: the copyright file must say which, whatever the release
# provides, and carry the paragraphs of each library linked statically (its code is then in the
# program), and of no other; a program without either library must stop the build.
# Usage: linked_libraries_test.sh SOURCE_DIR
set -euo pipefail
script="$(cd "$1" && pwd)/dist/linked_libraries.cmake"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"
echo 'void InitWindow(void) {}' >raylib.c
echo 'void glfwInit(void) {}' >glfw.c
echo 'void InitWindow(void); void glfwInit(void); int main(void) { InitWindow(); glfwInit(); return 0; }' >main.c
cc -shared -fPIC -Wl,-soname,libraylib.so.600 raylib.c -o libraylib.so
cc -shared -fPIC -Wl,-soname,libglfw.so.3 glfw.c -o libglfw.so
printf 'raylib @RAYLIB_LINKING@; GLFW @GLFW_LINKING@; @LINKED_CODE@end' >template
printf 'raylib-code' >raylib_code
printf 'glfw-code' >glfw_code
arguments=(-DPROGRAM=program -DREADELF=readelf -DTEMPLATE=template -DRAYLIB_CODE=raylib_code -DGLFW_CODE=glfw_code
  -DOUTPUT=copyright -P "$script")

failures=0
# Writes the copyright text for a program linked as the words say ("shared" or "static" for
# raylib, then GLFW), its line breaks as "+".
linking() {
  local sources=(main.c) libraries=() how
  for how in "$1:raylib" "$2:glfw"; do
    if [ "${how%%:*}" = shared ]; then libraries+=("-l${how#*:}"); else sources+=("${how#*:}.c"); fi
  done
  cc "${sources[@]}" -L. "${libraries[@]}" -o program
  cmake "${arguments[@]}" && tr '\n' + <copyright
}
while read -r raylib glfw expected; do
  written=$(linking "$raylib" "$glfw") || written="(no copyright file: the lines above say why)"
  if [ "$written" = "${expected//_/ }" ]; then echo "linked: raylib $raylib, GLFW $glfw: \"$written\"";
  else echo "FAIL: raylib $raylib, GLFW $glfw: \"$written\", not \"${expected//_/ }\""; failures=$((failures + 1)); fi
done <<'CASES'
shared shared raylib_as_a_shared_library;_GLFW_as_a_shared_library;_end
static static raylib_statically;_GLFW_statically;_raylib-code+glfw-code+end
static shared raylib_statically;_GLFW_as_a_shared_library;_raylib-code+end
shared static raylib_as_a_shared_library;_GLFW_statically;_glfw-code+end
CASES

echo 'int main(void) { return 0; }' >main.c
cc main.c -o program
if cmake "${arguments[@]}" >output 2>&1; then
  echo "FAIL: a program with neither library passed: $(cat copyright)"; failures=$((failures + 1))
elif ! grep -q "neither needs libraylib.so nor defines InitWindow" output; then
  echo "FAIL: a program with neither library did not say so: $(cat output)"; failures=$((failures + 1))
else
  echo "linked: a program with neither library stops the build, naming raylib"
fi
[ "$failures" -eq 0 ]
