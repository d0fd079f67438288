# Runs at install time, when the prefix is known: writes the desktop entry with the full path of
# the installed program. Needs QUILLMOOR_APP_ID, ENTRY_TEMPLATE, ENTRY_WORK (a folder of the build),
# and ENTRY_PROGRAM and ENTRY_DIRECTORY under the prefix.
set(program "${CMAKE_INSTALL_PREFIX}/${ENTRY_PROGRAM}")
set(QUILLMOOR_EXEC "${program}")
if(program MATCHES "[^-A-Za-z0-9_./+]")
  # A path with reserved characters is quoted; inside the quotes " ` $ \ take a backslash, and
  # the entry's string escaping then doubles every backslash.
  string(REPLACE "\\" "\\\\" quoted "${program}")
  string(REPLACE "\"" "\\\"" quoted "${quoted}")
  string(REPLACE "`" "\\`" quoted "${quoted}")
  string(REPLACE "$" "\\$" quoted "${quoted}")
  string(REPLACE "\\" "\\\\" quoted "${quoted}")
  set(QUILLMOOR_EXEC "\"${quoted}\"")
endif()
string(REPLACE "%" "%%" QUILLMOOR_EXEC "${QUILLMOOR_EXEC}")
# Installs to different places may run at the same time (CPack's and a plain one): each writes
# its entry apart.
string(MD5 install_key "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
set(entry ${ENTRY_WORK}/${install_key}/${QUILLMOOR_APP_ID}.desktop)
configure_file(${ENTRY_TEMPLATE} ${entry} @ONLY)
file(INSTALL ${entry} DESTINATION "${CMAKE_INSTALL_PREFIX}/${ENTRY_DIRECTORY}"
  FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
