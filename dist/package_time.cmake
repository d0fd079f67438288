# Included by CPack each time it packages: every time in the archive is the source's, so that two
# packages of one source are the same bytes whenever they are made. The time is SOURCE_DATE_EPOCH
# when the caller gives one (Debian's tools give the changelog's), else the last commit's, else,
# where there is no git, that of the changelog's newest entry.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  execute_process(COMMAND git -C ${CPACK_QUILLMOOR_SOURCE_DIR} log -1 --format=%ct
    OUTPUT_VARIABLE commit_time OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status ERROR_QUIET)
  if(status STREQUAL "0" AND commit_time MATCHES "^[0-9]+$")
    set(ENV{SOURCE_DATE_EPOCH} ${commit_time})
  else()
    set(ENV{SOURCE_DATE_EPOCH} ${CPACK_QUILLMOOR_RELEASE_EPOCH})
  endif()
endif()
