# Run after each link of the program (cmake -P): writes the copyright file from its template with
# how the program is linked with raylib and GLFW, read from the program itself, and with the
# paragraphs of the code of each library linked statically (RAYLIB_CODE, GLFW_CODE). A library the
# program names as needed (NEEDED in its dynamic section) is shared; one whose functions the
# program defines is linked in statically.
# Usage: cmake -DPROGRAM=FILE -DREADELF=TOOL -DTEMPLATE=FILE -DRAYLIB_CODE=FILE -DGLFW_CODE=FILE
#   -DOUTPUT=FILE -P linked_libraries.cmake
foreach(argument PROGRAM READELF TEMPLATE RAYLIB_CODE GLFW_CODE OUTPUT)
  if(NOT DEFINED ${argument})
    message(FATAL_ERROR "linked_libraries.cmake: -D${argument}= is missing")
  endif()
endforeach()
execute_process(COMMAND ${READELF} --wide --dynamic ${PROGRAM} OUTPUT_VARIABLE dynamic COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${READELF} --wide --syms ${PROGRAM} OUTPUT_VARIABLE symbols COMMAND_ERROR_IS_FATAL ANY)

# Sets OUT to how the library whose shared object starts with SONAME, and which defines FUNCTION,
# is linked: "as a shared library" or "statically".
function(quillmoor_linking soname function out)
  if(dynamic MATCHES "\\(NEEDED\\)[^\n]*\\[${soname}\\.so[].]")
    set(${out} "as a shared library" PARENT_SCOPE)
  elseif(symbols MATCHES " FUNC +[A-Z]+ +[A-Z]+ +[0-9]+ ${function}\n")
    set(${out} statically PARENT_SCOPE)
  else()
    message(FATAL_ERROR "${PROGRAM} neither needs ${soname}.so nor defines ${function}: how is it linked?")
  endif()
endfunction()

quillmoor_linking(libraylib InitWindow raylib_linking)
quillmoor_linking(libglfw glfwInit glfw_linking)
set(linked_code "")
foreach(library RAYLIB GLFW)
  string(TOLOWER ${library} name)
  if(${name}_linking STREQUAL statically)
    file(READ ${${library}_CODE} paragraphs)
    string(APPEND linked_code "${paragraphs}\n")
  endif()
endforeach()
file(READ ${TEMPLATE} text)
string(REPLACE "@RAYLIB_LINKING@" "${raylib_linking}" text "${text}")
string(REPLACE "@GLFW_LINKING@" "${glfw_linking}" text "${text}")
string(REPLACE "@LINKED_CODE@" "${linked_code}" text "${text}")
file(WRITE ${OUTPUT} "${text}")
