# The release is the changelog's newest entry: its version must be the project's, its date dates
# the manual page and the metainfo, and its signer is the package's maintainer.
file(STRINGS ${CMAKE_CURRENT_SOURCE_DIR}/changelog release_lines REGEX "^${PROJECT_NAME} \\(|^ -- ")
list(GET release_lines 0 heading)
list(GET release_lines 1 trailer)
string(REGEX REPLACE "^${PROJECT_NAME} \\(([^)]*)\\).*" "\\1" changelog_version "${heading}")
if(NOT changelog_version STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "dist/changelog's newest entry is ${changelog_version}, the project's VERSION is "
    "${PROJECT_VERSION}: add an entry for ${PROJECT_VERSION}.")
endif()
if(NOT trailer MATCHES "^ -- (.*>)  [A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
  message(FATAL_ERROR "dist/changelog: the newest entry does not end in \" -- NAME <MAIL>  DATE\": ${trailer}")
endif()
set(QUILLMOOR_PACKAGE_CONTACT "${CMAKE_MATCH_1}")
set(day ${CMAKE_MATCH_2})
set(month_name ${CMAKE_MATCH_3})
set(year ${CMAKE_MATCH_4})
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND months ${month_name} month)
math(EXPR month "${month} + 1")
string(REGEX REPLACE "^([0-9])$" "0\\1" month ${month})
string(REGEX REPLACE "^([0-9])$" "0\\1" day ${day})
set(QUILLMOOR_RELEASE_DATE ${year}-${month}-${day})
# The entry's time, for the package's archive where there is no git to date the source.
string(REGEX REPLACE "^ -- .*>  " "" release_time "${trailer}")
execute_process(COMMAND date -u -d "${release_time}" +%s OUTPUT_VARIABLE QUILLMOOR_RELEASE_EPOCH
  OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/changelog)
