# The Debian package: `cpack -G DEB` in a build folder makes quillmoor_<version>_<arch>.deb of
# everything that `cmake --install` puts under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${QUILLMOOR_PACKAGE_CONTACT})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "four small arcade games behind one menu")
set(CPACK_PACKAGE_DESCRIPTION "A main menu and four small games in one resizable window, played with the
keyboard: Snake, Tetromino Drop, Bricks & Paddle, and Pills & Viruses, a
placeholder that counts the time played. It reads and writes no files of its
own.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${QUILLMOOR_HOMEPAGE})
# The libraries the program is linked with come from dpkg-shlibdeps. GLFW opens the GL library
# and the X extension libraries at run time (dlopen), which no link shows: the GL library is
# required, the extensions are used when present.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libgl1")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libxcursor1, libxi6, libxinerama1, libxrandr2")
# The archive's times are the source's, computed when CPack runs (package_time.cmake). Its
# folders and files get the modes Debian's packages have (rwxr-xr-x folders and programs, rw-r--r--
# other files), whatever the umask that the build and the install ran under.
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_SOURCE_DIR}/package_time.cmake)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/package_modes.cmake)
set(CPACK_QUILLMOOR_SOURCE_DIR ${PROJECT_SOURCE_DIR})
set(CPACK_QUILLMOOR_RELEASE_EPOCH ${QUILLMOOR_RELEASE_EPOCH})
include(CPack)
