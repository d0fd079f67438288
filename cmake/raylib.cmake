# Finds raylib 5.6 or later and defines two targets:
#   raylib_headers   raylib's include folder only (the libraries of the project's own code)
#   raylib_with_deps raylib and everything it links against (the program, the real-raylib tests)
# A build folder configured before keeps the package folders it found; another prefix (another
# raylib build) is searched afresh.
if(NOT "${CMAKE_PREFIX_PATH}" STREQUAL "${QUILLMOOR_SEARCHED_PREFIX}")
  unset(raylib_DIR CACHE)
  unset(glfw3_DIR CACHE)
  set(QUILLMOOR_SEARCHED_PREFIX "${CMAKE_PREFIX_PATH}" CACHE INTERNAL "the prefix raylib was searched in")
endif()
find_package(raylib 5.6 CONFIG QUIET)
if(raylib_FOUND)
  set(raylib_target raylib)
else()
  # Distributions that ship raylib without its CMake package still ship its pkg-config file. A
  # static raylib names what it needs (GLFW among them) only for a static link, and the extra
  # names do a shared one no harm.
  find_package(PkgConfig QUIET)
  if(PkgConfig_FOUND)
    pkg_check_modules(RAYLIB QUIET raylib>=5.6)
  endif()
  if(NOT RAYLIB_FOUND)
    message(FATAL_ERROR "raylib 5.6 or later was not found. Run scripts/deps.sh, or pass "
      "-DCMAKE_PREFIX_PATH=<prefix of a raylib 5.6+ install>.")
  endif()
  add_library(raylib_from_pkg_config INTERFACE)
  target_include_directories(raylib_from_pkg_config INTERFACE ${RAYLIB_STATIC_INCLUDE_DIRS})
  target_link_libraries(raylib_from_pkg_config INTERFACE ${RAYLIB_STATIC_LDFLAGS})
  set(raylib_target raylib_from_pkg_config)
endif()

# A static raylib does not carry its own link dependencies.
find_package(glfw3 3.4 CONFIG QUIET)
find_package(OpenGL REQUIRED)
find_package(Threads REQUIRED)

add_library(raylib_headers INTERFACE)
target_include_directories(raylib_headers SYSTEM INTERFACE
  $<TARGET_PROPERTY:${raylib_target},INTERFACE_INCLUDE_DIRECTORIES>)

# A raylib or GLFW of the build's own (from the set-up's cache, or one the caller names) lies in a
# folder of that user's; in the debug information it is called by the folder's own name. The
# package test builds in other folders with these prefixes copied elsewhere.
set(QUILLMOOR_LIBRARY_PREFIXES "")
foreach(target ${raylib_target} glfw)
  if(TARGET ${target})
    get_target_property(include_dirs ${target} INTERFACE_INCLUDE_DIRECTORIES)
    foreach(include_dir IN LISTS include_dirs)
      get_filename_component(prefix "${include_dir}/.." ABSOLUTE)
      if(include_dir AND NOT include_dir MATCHES "^/usr/" AND NOT prefix IN_LIST QUILLMOOR_LIBRARY_PREFIXES)
        list(APPEND QUILLMOOR_LIBRARY_PREFIXES ${prefix})
        get_filename_component(prefix_name ${prefix} NAME)
        quillmoor_map_out_of_debug_info(${prefix} ${prefix_name})
      endif()
    endforeach()
  endif()
endforeach()

add_library(raylib_with_deps INTERFACE)
target_link_libraries(raylib_with_deps INTERFACE ${raylib_target} $<TARGET_NAME_IF_EXISTS:glfw> OpenGL::GL
  Threads::Threads ${CMAKE_DL_LIBS} m)
