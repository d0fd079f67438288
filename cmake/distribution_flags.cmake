# QUILLMOOR_DISTRIBUTION_FLAGS builds with the release's own compiler and linker flags, those that
# dpkg-buildflags gives with every hardening feature on (stack protector, FORTIFY, RELRO,
# BIND_NOW, PIE), as Debian builds its packages. A flag the caller already gives is not added
# again: Debian's tools pass the same flags through CFLAGS, CXXFLAGS and LDFLAGS. Their
# DEB_BUILD_MAINT_OPTIONS, when set, is the packager's choice and is kept. By default the
# sanitized build stays without them, as FORTIFY's checked copies of the C library's functions are
# not those AddressSanitizer watches, and so does a Debug build, which their -O2 would optimise.
# The release's optimisation level holds: the build type adds only its other flags (NDEBUG), not
# Release's -O3 after the release's -O2. The folders whose paths differ between builders (the
# source, the build, a raylib prefix of the build's own) are mapped out of the debug information,
# so that the program is the same bytes whoever builds it and wherever.
find_program(QUILLMOOR_DPKG_BUILDFLAGS dpkg-buildflags)
mark_as_advanced(QUILLMOOR_DPKG_BUILDFLAGS)
if(QUILLMOOR_DPKG_BUILDFLAGS AND NOT QUILLMOOR_SANITIZE AND NOT CMAKE_BUILD_TYPE STREQUAL Debug)
  set(distribution_flags_default ON)
else()
  set(distribution_flags_default OFF)
endif()
option(QUILLMOOR_DISTRIBUTION_FLAGS "Build with the release's hardening flags from dpkg-buildflags"
  ${distribution_flags_default})

if(QUILLMOOR_DISTRIBUTION_FLAGS)
  if(NOT QUILLMOOR_DPKG_BUILDFLAGS)
    message(FATAL_ERROR "QUILLMOOR_DISTRIBUTION_FLAGS needs dpkg-buildflags (package dpkg-dev); "
      "install it or configure with -DQUILLMOOR_DISTRIBUTION_FLAGS=OFF.")
  endif()
  set(maintainer_options "$ENV{DEB_BUILD_MAINT_OPTIONS}")
  if(maintainer_options STREQUAL "")
    set(maintainer_options hardening=+all)
  endif()

  # The flags of one kind, as a list; run in the source tree, whose path the build-path flags map.
  function(quillmoor_dpkg_flags kind out)
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=${maintainer_options}
        ${QUILLMOOR_DPKG_BUILDFLAGS} --get ${kind}
      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
      OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    set(${out} ${flags} PARENT_SCOPE)
  endfunction()

  function(quillmoor_add_missing_flags variable)
    separate_arguments(given UNIX_COMMAND "${${variable}}")
    set(value "${${variable}}")
    foreach(flag IN LISTS ARGN)
      if(NOT flag IN_LIST given)
        string(APPEND value " ${flag}")
        list(APPEND given ${flag})
      endif()
    endforeach()
    string(STRIP "${value}" value)
    set(${variable} "${value}" PARENT_SCOPE)
  endfunction()

  quillmoor_dpkg_flags(CPPFLAGS preprocessor_flags)
  quillmoor_dpkg_flags(CFLAGS c_flags)
  quillmoor_dpkg_flags(CXXFLAGS cxx_flags)
  quillmoor_dpkg_flags(LDFLAGS linker_flags)
  # CMake has no CPPFLAGS of its own; Debian's tools add them to both compilers' flags too.
  quillmoor_add_missing_flags(CMAKE_C_FLAGS ${c_flags} ${preprocessor_flags})
  quillmoor_add_missing_flags(CMAKE_CXX_FLAGS ${cxx_flags} ${preprocessor_flags})
  foreach(kind EXE SHARED MODULE)
    quillmoor_add_missing_flags(CMAKE_${kind}_LINKER_FLAGS ${linker_flags})
  endforeach()
  foreach(language C CXX)
    foreach(type RELEASE RELWITHDEBINFO MINSIZEREL)
      string(REGEX REPLACE "(^| )-O[0-9a-z]*" "" CMAKE_${language}_FLAGS_${type} "${CMAKE_${language}_FLAGS_${type}}")
    endforeach()
  endforeach()
endif()

# Names FOLDER as NAME in the debug information of the distribution build. Given after the
# release's own mapping of the source folder, it takes precedence for a folder inside it.
function(quillmoor_map_out_of_debug_info folder name)
  if(QUILLMOOR_DISTRIBUTION_FLAGS)
    add_compile_options("-ffile-prefix-map=${folder}=${name}")
  endif()
endfunction()
quillmoor_map_out_of_debug_info(${PROJECT_BINARY_DIR} build)
