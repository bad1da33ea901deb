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

# velkor_unity(<target>...)
# With VELKOR_UNITY, compiles the targets' sources in batches of about
# VELKOR_UNITY_BATCH. The top CMakeLists.txt makes the batches once every
# target has all its sources (velkor_unity_batches).
function(velkor_unity)
  if(VELKOR_UNITY)
    set_target_properties(${ARGN} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
    set_property(GLOBAL APPEND PROPERTY VELKOR_UNITY_TARGETS ${ARGN})
  endif()
endfunction()

# The names a source defines at file scope (its lines that start in the first
# column: the sources are formatted so), for keeping two sources that define
# the same one (a file-local logger, helper or alias) out of one batch. Over-
# counts on purpose: a name too many only makes one batch more. A source that
# defines a macro, or that cmake/VelkorUnitySkips.cmake names, shares none.
function(velkor_unity_names source out)
  file(STRINGS ${source} lines REGEX "^[A-Za-z_#]")
  set(names "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^#define")
      set(${out} "#alone" PARENT_SCOPE)
      return()
    elseif(line MATCHES "^(#|namespace [A-Za-z_:]* ?\\{|namespace \\{|template|extern \"C\"|using namespace )")
      continue()
    elseif(line MATCHES "^namespace ([A-Za-z_0-9]+) =")
      list(APPEND names ${CMAKE_MATCH_1})
    elseif(line MATCHES "^using ([A-Za-z_0-9]+) = (.*);")
      # The same alias twice is no clash; the name for another type is.
      string(REPLACE " " "" type "${CMAKE_MATCH_2}")
      list(APPEND names "${CMAKE_MATCH_1}=${type}")
    elseif(line MATCHES "^using [A-Za-z_0-9:]*::([A-Za-z_0-9]+);")
      list(APPEND names ${CMAKE_MATCH_1})
    elseif(line MATCHES "^(struct|class|union|enum class|enum struct|enum) ([A-Za-z_0-9]+)[^;]*$")
      list(APPEND names ${CMAKE_MATCH_2})
    elseif(line MATCHES "^([A-Z][A-Z0-9_]*\\(.*)$")
      # A macro's use (a test, a meta-type declaration): clashes only with the same use.
      string(MAKE_C_IDENTIFIER "${CMAKE_MATCH_1}" use)
      list(APPEND names "m_${use}")
    elseif(line MATCHES "([A-Za-z_][A-Za-z_0-9:]*) *(\\(|\\{|=|\\[|;)")
      set(name ${CMAKE_MATCH_1})
      if(NOT name MATCHES "::" AND NOT name MATCHES "^(static_assert|return|decltype|sizeof|alignas|noexcept)$")
        list(APPEND names ${name})
      endif()
    endif()
  endforeach()
  list(REMOVE_DUPLICATES names)
  set(${out} "${names}" PARENT_SCOPE)
endfunction()

# Puts each unity target's sources into batches (UNITY_GROUP) in their order,
# a source going into the first of the last VELKOR_UNITY_WINDOW batches with
# room that holds none of its names yet, else into a new batch.
set(VELKOR_UNITY_WINDOW 32)
function(velkor_unity_batches)
  include(VelkorUnitySkips)
  get_property(targets GLOBAL PROPERTY VELKOR_UNITY_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(sources ${target} SOURCES)
    get_target_property(source_dir ${target} SOURCE_DIR)
    set(batches -1)
    foreach(src IN LISTS sources)
      cmake_path(ABSOLUTE_PATH src BASE_DIRECTORY ${source_dir} NORMALIZE OUTPUT_VARIABLE path)
      if(NOT path MATCHES "\\.(cpp|cc|cxx)$" OR NOT EXISTS ${path})
        continue()
      endif()
      cmake_path(RELATIVE_PATH path BASE_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE rel)
      if(rel IN_LIST VELKOR_UNITY_SKIPS)
        continue()
      endif()
      velkor_unity_names(${path} names)
      if(names STREQUAL "#alone")
        continue()
      endif()
      set(aliases "")
      foreach(name IN LISTS names)
        if(name MATCHES "^([^=]+)=")
          list(APPEND aliases ${CMAKE_MATCH_1})
        endif()
      endforeach()
      set(chosen "")
      math(EXPR oldest "${batches} - ${VELKOR_UNITY_WINDOW} + 1")
      if(oldest LESS 0)
        set(oldest 0)
      endif()
      if(batches GREATER_EQUAL 0)
        foreach(b RANGE ${oldest} ${batches})
          if(batch_${b}_count GREATER_EQUAL VELKOR_UNITY_BATCH)
            continue()
          endif()
          set(clash FALSE)
          foreach(name IN LISTS names)
            if(name IN_LIST batch_${b}_names)
              if(NOT name MATCHES "=")
                set(clash TRUE)
                break()
              endif()
            elseif(name MATCHES "^([^=]+)=" AND CMAKE_MATCH_1 IN_LIST batch_${b}_aliases)
              set(clash TRUE)
              break()
            endif()
          endforeach()
          if(NOT clash)
            set(chosen ${b})
            break()
          endif()
        endforeach()
      endif()
      if(chosen STREQUAL "")
        math(EXPR batches "${batches} + 1")
        set(chosen ${batches})
        set(batch_${chosen}_names "")
        set(batch_${chosen}_aliases "")
        set(batch_${chosen}_count 0)
      endif()
      list(APPEND batch_${chosen}_names ${names})
      list(APPEND batch_${chosen}_aliases ${aliases})
      math(EXPR batch_${chosen}_count "${batch_${chosen}_count} + 1")
      set_property(SOURCE ${path} TARGET_DIRECTORY ${target} PROPERTY UNITY_GROUP "${target}_${chosen}")
    endforeach()
  endforeach()
endfunction()

# velkor_use_lld(<target>...)
# Links the targets with lld where the compiler can use it.
function(velkor_use_lld)
  if(NOT VELKOR_HAS_LLD)
    return()
  endif()
  foreach(target IN LISTS ARGN)
    set_target_properties(${target} PROPERTIES VELKOR_LLD ON)
    target_link_options(${target} PRIVATE -fuse-ld=lld)
  endforeach()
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
  add_executable(${name} ${srcs} ${ARG_SOURCES} ${CMAKE_SOURCE_DIR}/tests/crash_stack.cpp)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  # A test run spends its time in the libraries, which keep their
  # optimisation; a test's own code compiles in half the time unoptimised
  # over precompiled headers, one set shared by every test program.
  velkor_test_flags(${name})
  if(VELKOR_PCH)
    target_precompile_headers(${name} REUSE_FROM velkor_test_pch)
  endif()
  velkor_unity(${name})
  velkor_use_lld(${name})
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
