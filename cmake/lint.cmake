# QUILLMOOR_LINT (the test build): clang-tidy checks each C++ source of the project as the build
# compiles it, through CMake's CXX_CLANG_TIDY, so a source is checked again exactly when it is
# compiled again. With a major the tree is verified with (scripts/lint.sh names them) a finding
# fails the compile of its source (WarningsAsErrors in .clang-tidy), so it is printed again on every
# build until it is mended; another major's findings are printed once, as the source compiles, and
# fail nothing.
# Included before the targets are made.
find_program(QUILLMOOR_CLANG_TIDY clang-tidy REQUIRED)
execute_process(COMMAND ${QUILLMOOR_CLANG_TIDY} --version OUTPUT_VARIABLE tidy_version COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCH "version ([0-9]+)" tidy_major "${tidy_version}")
set(tidy_major ${CMAKE_MATCH_1})
set(lint_script ${CMAKE_CURRENT_LIST_DIR}/../scripts/lint.sh)
cmake_path(NORMAL_PATH lint_script)
file(STRINGS ${lint_script} verified_majors REGEX "^verified_majors=")
string(REGEX REPLACE "^verified_majors=\"(.*)\".*" "\\1" verified_majors "${verified_majors}")
separate_arguments(verified_majors)

set(CMAKE_CXX_CLANG_TIDY ${QUILLMOOR_CLANG_TIDY} --quiet)
if(NOT tidy_major IN_LIST verified_majors)
  # Its new checks and the new warnings of its compiler are printed, and -Werror stays the
  # compiler's.
  list(APPEND CMAKE_CXX_CLANG_TIDY --warnings-as-errors=-* --extra-arg=-Wno-error)
  list(JOIN verified_majors " " verified_list)
  message(NOTICE "clang-tidy ${tidy_major}: its findings are printed and fail nothing; only majors "
    "${verified_list} fail the build")
endif()

# Every .clang-tidy of the source tree, outside hidden and build folders; a new one is found at
# build time.
file(GLOB top_entries LIST_DIRECTORIES true ${PROJECT_SOURCE_DIR}/*)
set(tidy_configs ${PROJECT_SOURCE_DIR}/.clang-tidy)
foreach(entry ${top_entries})
  cmake_path(GET entry FILENAME name)
  cmake_path(IS_PREFIX entry "${CMAKE_BINARY_DIR}" holds_this_build)
  if(IS_DIRECTORY ${entry} AND NOT name MATCHES "^(\\.|build)" AND NOT holds_this_build)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${entry}/.clang-tidy)
    list(APPEND tidy_configs ${found})
  endif()
endforeach()

# A change to clang-tidy (its release, its binary) or to a .clang-tidy configures the build again,
# and the key below then changes every compile command, so that every source is compiled and
# checked again. The make generators do not compile again for a changed CXX_CLANG_TIDY alone.
file(REAL_PATH ${QUILLMOOR_CLANG_TIDY} tidy_binary)
file(TIMESTAMP ${tidy_binary} tidy_binary_time UTC)
file(SIZE ${tidy_binary} tidy_binary_size)
set(key "${tidy_version}${tidy_binary}, ${tidy_binary_size} bytes, ${tidy_binary_time}\n${CMAKE_CXX_CLANG_TIDY}\n")
foreach(file ${tidy_configs})
  if(EXISTS ${file})
    file(SHA256 ${file} digest)
    string(APPEND key "${file} ${digest}\n")
  endif()
endforeach()
string(SHA256 key "${key}")
string(SUBSTRING ${key} 0 16 key)
add_compile_definitions(QUILLMOOR_CLANG_TIDY_KEY=${key})
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${tidy_configs} ${tidy_binary}
  ${lint_script})
