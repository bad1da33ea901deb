# Read by ctest (through the include file velkor_test writes) when a test
# program is newer than its list of shards: asks the program for its cases and
# registers it as a few ctest entries, each running one gtest shard
# (GTEST_TOTAL_SHARDS / GTEST_SHARD_INDEX). Starting an instrumented test
# program costs seconds, so one process per case made the suite mostly starts.

# velkor_write_test_shards(NAME <n> EXE <path> LAUNCHER <path> OUT <file> WORKDIR <dir>
#   CASES_PER_SHARD <k> CASE_MS <ms> TIMEOUT <s> [LABELS ...] [FIXTURES ...] [OWN_PROCESS <gtest-filter>...])
function(velkor_write_test_shards)
  cmake_parse_arguments(ARG "" "NAME;EXE;LAUNCHER;OUT;WORKDIR;CASES_PER_SHARD;CASE_MS;TIMEOUT"
    "LABELS;FIXTURES;OWN_PROCESS" ${ARGN})
  set(script "")
  execute_process(COMMAND "${ARG_LAUNCHER}" "${ARG_EXE}" --gtest_list_tests
    WORKING_DIRECTORY "${ARG_WORKDIR}" TIMEOUT 120
    OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    # Shows the program's own output as a failing test; the other programs
    # still run.
    string(APPEND script "add_test([==[${ARG_NAME}_list_failed]==] [==[${ARG_LAUNCHER}]==] [==[${ARG_EXE}]==] --gtest_list_tests)\n")
    string(APPEND script "set_tests_properties([==[${ARG_NAME}_list_failed]==] PROPERTIES WORKING_DIRECTORY [==[${ARG_WORKDIR}]==])\n")
    file(WRITE "${ARG_OUT}" "${script}")
    return()
  endif()

  # Counts the cases gtest will run (it skips DISABLED_ ones itself).
  string(REPLACE ";" "\\;" listing "${listing}")
  string(REPLACE "\n" ";" lines "${listing}")
  set(cases 0)
  set(names "")
  set(suite "")
  set(suite_disabled FALSE)
  foreach(line IN LISTS lines)
    if(line MATCHES "^([^ #][^ ]*)")
      set(suite "${CMAKE_MATCH_1}")
      set(suite_disabled FALSE)
      if(suite MATCHES "(^|/)DISABLED_")
        set(suite_disabled TRUE)
      endif()
    elseif(line MATCHES "^  ([^ #][^ ]*)")
      set(case "${CMAKE_MATCH_1}")
      if(NOT suite_disabled AND NOT case MATCHES "^DISABLED_")
        math(EXPR cases "${cases} + 1")
        list(APPEND names "${suite}${case}")
      endif()
    endif()
  endforeach()

  # Quoted, so a list stays one property value.
  set(common "TIMEOUT ${ARG_TIMEOUT} WORKING_DIRECTORY [==[${ARG_WORKDIR}]==] LABELS \"${ARG_LABELS}\"")
  if(ARG_FIXTURES)
    string(APPEND common " FIXTURES_REQUIRED \"${ARG_FIXTURES}\"")
  endif()

  math(EXPR whole "${ARG_CASE_MS} / 1000")
  math(EXPR tenths "${ARG_CASE_MS} % 1000 / 100")

  # Cases that need a process of their own run alone; the shards leave them out.
  set(exclude "")
  foreach(filter IN LISTS ARG_OWN_PROCESS)
    string(APPEND script "add_test([==[${ARG_NAME}:${filter}]==] [==[${ARG_LAUNCHER}]==] [==[${ARG_EXE}]==] [==[--gtest_filter=${filter}]==])\n")
    string(APPEND script "set_tests_properties([==[${ARG_NAME}:${filter}]==] PROPERTIES ${common} COST ${whole}.${tenths})\n")
    string(APPEND exclude ":${filter}")
    math(EXPR cases "${cases} - 1")
  endforeach()
  set(filter_arg "")
  if(exclude)
    string(SUBSTRING "${exclude}" 1 -1 exclude)
    set(filter_arg "[==[--gtest_filter=-${exclude}]==]")
  endif()

  if(ARG_CASES_PER_SHARD EQUAL 1)
    # Cases long enough to run alone keep their own names.
    if(ARG_OWN_PROCESS)
      list(REMOVE_ITEM names ${ARG_OWN_PROCESS})
    endif()
    foreach(case IN LISTS names)
      string(APPEND script "add_test([==[${ARG_NAME}:${case}]==] [==[${ARG_LAUNCHER}]==] [==[${ARG_EXE}]==] [==[--gtest_filter=${case}]==])\n")
      string(APPEND script "set_tests_properties([==[${ARG_NAME}:${case}]==] PROPERTIES ${common} COST ${whole}.${tenths})\n")
    endforeach()
  elseif(cases GREATER 0)
    math(EXPR shards "(${cases} + ${ARG_CASES_PER_SHARD} - 1) / ${ARG_CASES_PER_SHARD}")
    math(EXPR last "${shards} - 1")
    foreach(i RANGE ${last})
      math(EXPR n "${i} + 1")
      set(test "${ARG_NAME}:shard-${n}-of-${shards}")
      string(APPEND script "add_test([==[${test}]==] [==[${ARG_LAUNCHER}]==] [==[${ARG_EXE}]==] ${filter_arg})\n")
      # The longest entries start first (seconds, as ctest's own measurements).
      math(EXPR ms "(${cases} + ${shards} - 1) / ${shards} * ${ARG_CASE_MS}")
      math(EXPR whole "${ms} / 1000")
      math(EXPR tenths "${ms} % 1000 / 100")
      set(cost "${whole}.${tenths}")
      string(APPEND script "set_tests_properties([==[${test}]==] PROPERTIES ${common} COST ${cost} "
        "ENVIRONMENT \"GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${i}\")\n")
    endforeach()
  endif()
  file(WRITE "${ARG_OUT}" "${script}")
endfunction()
