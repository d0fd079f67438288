# Included by CPack each time it packages: every time in the archive is the source's, so that two
# packages of one source are the same bytes whenever they are made. The time is SOURCE_DATE_EPOCH
# when the caller gives one (Debian's tools give the changelog's); else the last commit's, when
# the source folder is a git repository of its own (not merely a folder inside another one's
# work tree); else the commit's that git archive wrote into dist/commit_time, when the source is
# such a tarball; else that of the changelog's newest entry.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  set(source_time ${CPACK_QUILLMOOR_RELEASE_EPOCH})
  file(STRINGS ${CPACK_QUILLMOOR_SOURCE_DIR}/dist/commit_time archive_time REGEX "^[0-9]+$")
  if(archive_time)
    set(source_time ${archive_time})
  endif()
  execute_process(COMMAND git -C ${CPACK_QUILLMOOR_SOURCE_DIR} rev-parse --show-toplevel
    OUTPUT_VARIABLE repository OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status ERROR_QUIET)
  file(REAL_PATH ${CPACK_QUILLMOOR_SOURCE_DIR} source)
  if(status STREQUAL "0" AND repository STREQUAL source)
    execute_process(COMMAND git -C ${CPACK_QUILLMOOR_SOURCE_DIR} log -1 --format=%ct
      OUTPUT_VARIABLE commit_time OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status ERROR_QUIET)
    if(status STREQUAL "0" AND commit_time MATCHES "^[0-9]+$")
      set(source_time ${commit_time})
    endif()
  endif()
  set(ENV{SOURCE_DATE_EPOCH} ${source_time})
endif()
