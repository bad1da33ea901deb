# velkor_glob_sources(<out-var> <dir> [EXCLUDE <regex>...])
# Collects the .cpp files under <dir>; new files are picked up at the next build.
function(velkor_glob_sources out dir)
  cmake_parse_arguments(ARG "" "" "EXCLUDE" ${ARGN})
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.c)
  foreach(rx IN LISTS ARG_EXCLUDE)
    list(FILTER found EXCLUDE REGEX "${rx}")
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# velkor_bip39_words(<out-var>)
# The BIP-39 English word list, the one list behind the key code of the
# stand-ins, the smart-card service and the seed screens. Word lookups search
# it by halves: it must hold its 2048 words in byte order.
function(velkor_bip39_words out)
  set(list_file ${PROJECT_SOURCE_DIR}/platform/keys/data/bip39-english.txt)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${list_file})
  file(STRINGS ${list_file} words)
  list(LENGTH words count)
  if(NOT count EQUAL 2048)
    message(FATAL_ERROR "bip39-english.txt must hold 2048 words, has ${count}")
  endif()
  set(sorted ${words})
  list(SORT sorted)
  if(NOT sorted STREQUAL words)
    message(FATAL_ERROR "bip39-english.txt must list its words in byte order")
  endif()
  set(${out} ${words} PARENT_SCOPE)
endfunction()

# velkor_precompile(<target> [<header>...])
# Precompiles the standard, JSON and big-number headers (and the extra ones
# given) for the target's sources, all C++.
set(VELKOR_PCH_HEADERS <algorithm> <chrono> <functional> <map> <memory> <optional> <set> <string>
  <vector> <nlohmann/json.hpp> <boost/multiprecision/cpp_int.hpp>)
function(velkor_precompile target)
  if(VELKOR_PCH)
    target_precompile_headers(${target} PRIVATE ${VELKOR_PCH_HEADERS} ${ARGN})
  endif()
endfunction()

# velkor_precompile_library(<target>)
# The same for a library, except in GCC's optimised builds: GCC 12 does not
# keep a precompiled header's libstdc++ code marked as a system header, so
# its optimiser's known false string-access warnings there (array-bounds,
# stringop-overflow, stringop-overread) would surface in our files.
function(velkor_precompile_library target)
  if(VELKOR_SANITIZE OR NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    velkor_precompile(${target})
  endif()
endfunction()

# velkor_test_flags(<target>)
# The flags of a test's own code. They are the same for every test program so
# that all of them can use one precompiled header (GCC takes a precompiled
# header only under the flags and the macros it was made with):
# position-independent code throughout, as Qt asks of the programs that use
# it, and Boost's macro that the libraries' Boost target brings to some.
function(velkor_test_flags target)
  target_compile_options(${target} PRIVATE -O0 -fPIC)
  target_compile_definitions(${target} PRIVATE BOOST_ALL_NO_LIB)
endfunction()

# velkor_test(<name> DIR <dir>... [KIND <kind>] [LIBS ...] [EXCLUDE regex...] [QT] [DBUS]
#             [TIMEOUT s] [SOURCES extra.cpp...] [ENV VAR=value...]
#             [FIXTURES ctest-fixture...] [CASE_MS ms] [OWN_PROCESS gtest-filter...])
# CASE_MS is about how long one case takes in the optimised build; with
# VELKOR_TEST_SHARDS it sets how many cases share a process and when they start.
# A test lives in the folder that mirrors its subject, and the last word of
# its name says which program runs it: a program of a KIND listed in
# VELKOR_TEST_KINDS takes every *_<kind>_test.cpp (and *_<kind>_fixture.cpp)
# under its folders; any other takes their *_test.cpp and *_fixture.cpp but
# those of a kind. A new test is a new file. QT runs it on the offscreen
# platform; DBUS marks it as needing the private session bus that
# scripts/test starts.
function(velkor_test name)
  cmake_parse_arguments(ARG "QT;DBUS;NO_MAIN" "KIND;TIMEOUT;CASE_MS" "DIR;LIBS;EXCLUDE;SOURCES;ENV;FIXTURES;OWN_PROCESS" ${ARGN})
  set(suffix "")
  if(ARG_KIND)
    set(suffix "_${ARG_KIND}")
  endif()
  set(patterns "")
  foreach(dir IN LISTS ARG_DIR)
    list(APPEND patterns ${dir}/*${suffix}_test.cpp ${dir}/*${suffix}_fixture.cpp)
  endforeach()
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${patterns})
  if(NOT ARG_KIND)
    foreach(kind IN LISTS VELKOR_TEST_KINDS)
      list(FILTER srcs EXCLUDE REGEX "_${kind}_(test|fixture)\\.cpp$")
    endforeach()
  endif()
  foreach(rx IN LISTS ARG_EXCLUDE)
    list(FILTER srcs EXCLUDE REGEX "${rx}")
  endforeach()
  set_property(GLOBAL APPEND PROPERTY VELKOR_TEST_FILES ${srcs})
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  # A test run spends its time in the libraries, which keep their
  # optimisation; a test's own code compiles in half the time unoptimised
  # over precompiled headers, one set shared by every test program.
  velkor_test_flags(${name})
  if(VELKOR_PCH)
    target_precompile_headers(${name} REUSE_FROM velkor_test_pch)
  endif()
  if(ARG_NO_MAIN)
    target_link_libraries(${name} PRIVATE GTest::gtest GTest::gmock ${ARG_LIBS})
  else()
    target_link_libraries(${name} PRIVATE GTest::gtest_main GTest::gmock ${ARG_LIBS})
  endif()
  set(env "VELKOR_SOURCE_DIR=${CMAKE_SOURCE_DIR}" "VELKOR_BUILD_DIR=${CMAKE_BINARY_DIR}" ${ARG_ENV})
  if(ARG_QT)
    list(APPEND env "QT_QPA_PLATFORM=offscreen" "QML2_IMPORT_PATH=${VELKOR_QML_IMPORT_DIR}")
  endif()
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 120)
  endif()
  set(labels unit)
  if(ARG_DBUS)
    set(labels dbus)
  endif()
  # Tests run through a small launcher that sets their environment (a list of
  # variables does not survive gtest_discover_tests' property passing).
  set(launcher ${CMAKE_CURRENT_BINARY_DIR}/${name}-launcher.sh)
  set(exports "")
  foreach(kv IN LISTS env)
    string(APPEND exports "export '${kv}'\n")
  endforeach()
  file(WRITE ${launcher} "#!/bin/sh\n${exports}exec \"$@\"\n")
  file(CHMOD ${launcher} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR ${launcher})
  if(VELKOR_TEST_SHARDS)
    if(NOT ARG_CASE_MS)
      set(ARG_CASE_MS 100)
    endif()
    velkor_test_shards(${name} ${launcher} "${ARG_TIMEOUT}" "${labels}" "${ARG_FIXTURES}"
      "${ARG_CASE_MS}" "${ARG_OWN_PROCESS}")
    return()
  endif()
  include(GoogleTest)
  set(props TIMEOUT ${ARG_TIMEOUT} LABELS "${labels}")
  if(ARG_FIXTURES)
    list(APPEND props FIXTURES_REQUIRED "${ARG_FIXTURES}")
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES ${props})
endfunction()

# Registers a test program as a few ctest entries, each one gtest shard of
# about VELKOR_TEST_SHARD_MS of cases (case_ms each); the program is asked for
# its cases when ctest starts, as gtest_discover_tests does. A case that needs
# a fresh process is named in OWN_PROCESS and runs alone. A shard may take as
# long as all its cases may, capped at 10 minutes unless one case may take longer.
set(VELKOR_TEST_SHARDS_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/VelkorTestShards.cmake)
function(velkor_test_shards name launcher case_timeout labels fixtures case_ms own_process)
  math(EXPR cases_per_shard "${VELKOR_TEST_SHARD_MS} / ${case_ms}")
  if(cases_per_shard LESS 1)
    set(cases_per_shard 1)
  endif()
  math(EXPR timeout "${case_timeout} * ${cases_per_shard}")
  if(timeout GREATER 600)
    set(timeout 600)
  endif()
  if(timeout LESS case_timeout)
    set(timeout ${case_timeout})
  endif()
  set(list_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_shards.cmake)
  set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_shards_include.cmake)
  string(CONFIGURE [==[
if(EXISTS "$<TARGET_FILE:@name@>")
  if(NOT EXISTS "@list_file@" OR "$<TARGET_FILE:@name@>" IS_NEWER_THAN "@list_file@"
     OR "@VELKOR_TEST_SHARDS_SCRIPT@" IS_NEWER_THAN "@list_file@"
     OR "@include_file@" IS_NEWER_THAN "@list_file@")
    include("@VELKOR_TEST_SHARDS_SCRIPT@")
    velkor_write_test_shards(NAME "@name@" EXE "$<TARGET_FILE:@name@>" LAUNCHER "@launcher@"
      OUT "@list_file@" WORKDIR "@CMAKE_CURRENT_BINARY_DIR@" CASES_PER_SHARD @cases_per_shard@
      CASE_MS @case_ms@ TIMEOUT @timeout@ LABELS "@labels@" FIXTURES "@fixtures@" OWN_PROCESS "@own_process@")
  endif()
  include("@list_file@")
else()
  add_test(@name@_NOT_BUILT @name@_NOT_BUILT)
endif()
]==] content @ONLY)
  file(GENERATE OUTPUT ${include_file} CONTENT "${content}")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()
