# QUILLMOOR_SANITIZE builds everything of the project's own (the program, its libraries and every
# test) with AddressSanitizer, UndefinedBehaviorSanitizer and the standard library's checked
# containers; the first fault ends the program. raylib and the system libraries stay as built.
option(QUILLMOOR_SANITIZE "Build with AddressSanitizer, UndefinedBehaviorSanitizer and _GLIBCXX_ASSERTIONS" OFF)
if(QUILLMOOR_SANITIZE)
  # gcc leaves a float converted out of an integer's range out of "undefined"; it is asked for by name.
  add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
    -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined,float-cast-overflow)
endif()
