# The lint build (QUILLMOOR_LINT, in a build folder of its own: scripts/lint.sh): clang-tidy runs
# on each of the project's own sources as the build compiles it, so the build's dependency
# tracking checks a file again exactly when it would compile it again. Every object also depends
# on a key file that changes with clang-tidy (its version and binary), with any .clang-tidy of the
# tree and with the command that runs it: a change to one of them checks everything again.
# What clang-tidy finds is kept per source under lint-findings/, and each source it checks is
# added to lint-checked (scripts/lint/tidy_record.sh).
# Included before the targets are made; quillmoor_lint_every_target() once they all exist.
find_program(QUILLMOOR_CLANG_TIDY clang-tidy REQUIRED)
set(tidy_record ${CMAKE_CURRENT_LIST_DIR}/../scripts/lint/tidy_record.sh)
cmake_path(NORMAL_PATH tidy_record)
set(tidy_command bash ${tidy_record} ${CMAKE_BINARY_DIR}/lint-findings ${CMAKE_BINARY_DIR}/lint-checked
  ${QUILLMOOR_CLANG_TIDY} --quiet)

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

execute_process(COMMAND ${QUILLMOOR_CLANG_TIDY} --version OUTPUT_VARIABLE tidy_version COMMAND_ERROR_IS_FATAL ANY)
file(REAL_PATH ${QUILLMOOR_CLANG_TIDY} tidy_binary)
file(TIMESTAMP ${tidy_binary} tidy_binary_time UTC)
file(SIZE ${tidy_binary} tidy_binary_size)
set(key "${tidy_version}${tidy_binary}, ${tidy_binary_size} bytes, ${tidy_binary_time}\n${tidy_command}\n")
foreach(file ${tidy_configs} ${tidy_record})
  if(EXISTS ${file})
    file(SHA256 ${file} digest)
    string(APPEND key "${file} ${digest}\n")
  endif()
endforeach()
set(tidy_key ${CMAKE_BINARY_DIR}/clang-tidy-key)
# Written only when its text changes, so that its time moves only then.
file(CONFIGURE OUTPUT ${tidy_key} CONTENT "${key}")
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${tidy_configs} ${tidy_record}
  ${tidy_binary})

# clang-tidy on every target with a source of the project's own (a generated source, such as the
# embedded font, is not the project's to lint), each object depending on the key. The sources
# checked, one a line, in lint-sources.
function(quillmoor_lint_directory dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY" OR type STREQUAL "UTILITY")
      continue()
    endif()
    get_target_property(sources ${target} SOURCES)
    get_target_property(target_dir ${target} SOURCE_DIR)
    set(own "")
    foreach(source ${sources})
      cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${target_dir} NORMALIZE OUTPUT_VARIABLE path)
      cmake_path(IS_PREFIX CMAKE_BINARY_DIR ${path} generated)
      if(NOT source MATCHES "^\\$<" AND NOT generated)
        list(APPEND own ${path})
      endif()
    endforeach()
    if(own)
      set_property(TARGET ${target} PROPERTY CXX_CLANG_TIDY ${tidy_command})
      set_property(SOURCE ${own} TARGET_DIRECTORY ${target} APPEND PROPERTY OBJECT_DEPENDS ${tidy_key})
      list(FILTER own INCLUDE REGEX "\\.cpp$")
      set_property(GLOBAL APPEND PROPERTY quillmoor_linted_sources ${own})
    endif()
  endforeach()
  get_property(subdirectories DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdirectory ${subdirectories})
    quillmoor_lint_directory(${subdirectory})
  endforeach()
endfunction()

function(quillmoor_lint_every_target)
  quillmoor_lint_directory(${PROJECT_SOURCE_DIR})
  get_property(sources GLOBAL PROPERTY quillmoor_linted_sources)
  list(SORT sources)
  list(JOIN sources "\n" lines)
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/lint-sources CONTENT "${lines}\n")
endfunction()
