# Compiler settings shared by every target of the project.
find_program(CCACHE_PROGRAM ccache)
# Headers most sources of a target parse are parsed once per target
# (velkor_precompile in VelkorHelpers.cmake).
option(VELKOR_PCH "Precompile the widely shared headers" ON)
if(CCACHE_PROGRAM)
  set(CMAKE_C_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
  if(VELKOR_PCH)
    # ccache caches sources built over a precompiled header only with this
    # sloppiness; it hashes the header at every compile unless it may keep
    # the hash by the file's inode.
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_SLOPPINESS=pch_defines,time_macros
      CCACHE_INODECACHE=true ${CCACHE_PROGRAM})
  else()
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
  endif()
endif()
if(VELKOR_PCH)
  add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-fpch-preprocess>)
endif()

add_compile_options(-Wall -Wextra)
if(VELKOR_WERROR)
  add_compile_options(-Werror)
endif()

# The test builds link a dozen programs that each carry the whole logic
# library; with full debug information every link copies gigabytes.
if(VELKOR_LINE_TABLES_ONLY)
  add_compile_options(-g1)
endif()

# Relative relocations packed (glibc 2.36 and later): the program and our
# libraries hold tens of thousands, and reading their full entries was a
# good part of every start before the first frame.
include(CheckLinkerFlag)
check_linker_flag(CXX "LINKER:-z,pack-relative-relocs" VELKOR_HAS_PACKED_RELOCS)

# lld links the big test programs in a fraction of ld's time; the machine's
# lld (14) cannot pack relocations in the form glibc takes, so what it links
# goes without (velkor_use_lld in VelkorHelpers.cmake).
check_linker_flag(CXX "-fuse-ld=lld" VELKOR_HAS_LLD)
# The sanitizer tree links instrumented code (large objects) that only the
# tests run: lld throughout.
if(VELKOR_SANITIZE AND VELKOR_HAS_LLD)
  add_link_options(-fuse-ld=lld)
elseif(VELKOR_HAS_PACKED_RELOCS)
  add_link_options($<$<NOT:$<BOOL:$<TARGET_PROPERTY:VELKOR_LLD>>>:LINKER:-z,pack-relative-relocs>)
endif()

# Sources of a library or test program compiled in batches (one compile parses
# the shared headers once for several files): about half the CPU of a clean
# build. For CI; per-file builds rebuild less after an edit.
option(VELKOR_UNITY "Compile the libraries' and tests' sources in batches (unity build)" OFF)
set(VELKOR_UNITY_BATCH 12 CACHE STRING "With VELKOR_UNITY, how many sources share a compile at most")

if(VELKOR_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer
    -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
  # Unoptimised instrumented code makes the sanitizer test run the longest
  # step of the test command; -O1 keeps stack traces readable.
  add_compile_options(-O1)
  # An instrumented test program as a position-independent executable spends
  # about two seconds applying millions of relocations at every start, and
  # the suite starts thousands of them.
  string(APPEND CMAKE_EXE_LINKER_FLAGS " -no-pie")
endif()

if(VELKOR_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "VELKOR_FUZZ needs clang (CC=clang CXX=clang++)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
