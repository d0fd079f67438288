# Writes the machine-readable copyright file (Debian's copyright format 1.0) from the project's
# LICENSE and the font's own licence file, so that neither text is kept twice. How the program is
# linked with raylib and GLFW is known only once it is linked: the file is written as a template
# here, and linked_libraries.cmake fills that in after each link, with the paragraphs of
# raylib.copyright and glfw.copyright for a library linked statically, whose code (and the code
# of others that it carries) is then part of the program. Their paths are those that the set-up's
# builds of the libraries give in the debug information (raylib/..., glfw/...).
function(quillmoor_write_copyright_template output)
  file(READ ${PROJECT_SOURCE_DIR}/LICENSE licence)
  string(FIND "${licence}" "Permission is hereby granted" mit_start)
  string(FIND "${licence}" "\n\n" mit_end REVERSE)  # the last paragraph only points at the font's licence
  math(EXPR mit_length "${mit_end} - ${mit_start}")
  string(SUBSTRING "${licence}" ${mit_start} ${mit_length} mit)
  string(REGEX REPLACE "\n\n" "\n.\n" mit "${mit}")
  string(REGEX REPLACE "\n" "\n " mit " ${mit}")

  # The font's file is already in this format; its first paragraph of files is the font itself.
  file(READ ${PROJECT_SOURCE_DIR}/assets/DejaVuSansMono-LICENSE.txt font)
  string(FIND "${font}" "Files: *\n" font_start)
  string(SUBSTRING "${font}" ${font_start} -1 font)
  string(FIND "${font}" "\n\n" font_end)
  string(SUBSTRING "${font}" 0 ${font_end} font)
  string(REPLACE "Files: *" "Files: assets/DejaVuSansMono.ttf" font "${font}")
  string(REGEX REPLACE " +\n" "\n" font "${font}")

  string(CONCAT text
    "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
    "Upstream-Name: ${PROJECT_NAME}\n"
    "Upstream-Contact: ${QUILLMOOR_PACKAGE_CONTACT}\n"
    "Source: ${QUILLMOOR_HOMEPAGE}\n"
    "Comment: The program is linked with raylib (Copyright (c) 2013-2026 Ramon Santamaria)\n"
    " @RAYLIB_LINKING@, and with GLFW (Copyright (c) 2002-2006 Marcus Geelnard, 2006-2019\n"
    " Camilla Löwy) @GLFW_LINKING@, both under the zlib licence. The code of a library linked\n"
    " statically, with the code of others that it carries, is part of the program and has its\n"
    " paragraphs below; a shared library comes with its own package and its own copyright file.\n"
    "\n"
    "Files: *\n"
    "Copyright: 2026 The Quillmoor developers\n"
    "License: Expat\n"
    "\n"
    "${font}\n"
    "\n"
    "@LINKED_CODE@"
    "License: Expat\n"
    "${mit}\n")
  # Rewritten only when its text changes, so that the copyright file is written again only then.
  file(WRITE ${output}.new "${text}")
  file(COPY_FILE ${output}.new ${output} ONLY_IF_DIFFERENT)
  file(REMOVE ${output}.new)
endfunction()
