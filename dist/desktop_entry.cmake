# Runs at install time, when the prefix is known: writes the desktop entry with the full path of
# the installed program. Needs QUILLMOOR_APP_ID, ENTRY_TEMPLATE, ENTRY_OUTPUT, and ENTRY_PROGRAM
# and ENTRY_DIRECTORY under the prefix.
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
configure_file(${ENTRY_TEMPLATE} ${ENTRY_OUTPUT} @ONLY)
file(INSTALL ${ENTRY_OUTPUT} DESTINATION "${CMAKE_INSTALL_PREFIX}/${ENTRY_DIRECTORY}")
