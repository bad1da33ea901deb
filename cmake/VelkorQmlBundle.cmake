# velkor_qml_bundle(<target> ROOT <folder> OUTPUT <file.rcc> [PREFIX <path/>]
#                   [EXTRA <alias> <file> ...])
#
# Bundles every QML, script, qmldir and asset file under ROOT into a binary Qt
# resource file, each at its path below ROOT (after PREFIX). EXTRA adds generated files
# under the aliases given. The file list is made at configure time, so the
# bundle holds exactly what the folder holds.
set(VELKOR_CMAKE_DIR ${CMAKE_CURRENT_LIST_DIR})

function(velkor_qml_bundle target)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "ROOT;OUTPUT;PREFIX" "EXTRA")
  file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${ARG_ROOT}
    ${ARG_ROOT}/*.qml ${ARG_ROOT}/*.js ${ARG_ROOT}/*.svg ${ARG_ROOT}/*.png ${ARG_ROOT}/*.wav
    ${ARG_ROOT}/qmldir)
  list(SORT files)
  set(entries "")
  set(depends "")
  foreach(f IN LISTS files)
    string(APPEND entries "  <file alias=\"${ARG_PREFIX}${f}\">${ARG_ROOT}/${f}</file>\n")
    list(APPEND depends ${ARG_ROOT}/${f})
  endforeach()
  list(LENGTH ARG_EXTRA extra_count)
  if(extra_count GREATER 0)
    math(EXPR last "${extra_count} - 1")
    foreach(i RANGE 0 ${last} 2)
      math(EXPR j "${i} + 1")
      list(GET ARG_EXTRA ${i} alias)
      list(GET ARG_EXTRA ${j} path)
      string(APPEND entries "  <file alias=\"${alias}\">${path}</file>\n")
      list(APPEND depends ${path})
    endforeach()
  endif()
  set(qrc ${CMAKE_CURRENT_BINARY_DIR}/${target}.qrc)
  file(CONFIGURE OUTPUT ${qrc} CONTENT
    "<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"/\">\n${entries}</qresource>\n</RCC>\n" @ONLY)
  get_target_property(rcc_executable Qt5::rcc IMPORTED_LOCATION)
  add_custom_command(
    OUTPUT ${ARG_OUTPUT}
    COMMAND ${rcc_executable} --binary -o ${ARG_OUTPUT} ${qrc}
    DEPENDS ${qrc} ${depends}
    COMMENT "Bundling ${ARG_ROOT} into ${ARG_OUTPUT}")
  add_custom_target(${target} ALL DEPENDS ${ARG_OUTPUT})
  set_target_properties(${target} PROPERTIES VELKOR_BUNDLE_QRC ${qrc} VELKOR_BUNDLE_SOURCES "${depends}")
endfunction()

# velkor_qml_bundle_units(<target> BUNDLE <bundle target>)
#
# The QML and JavaScript of a bundle made by velkor_qml_bundle compiled ahead
# of time (qmlcachegen), as the object library <target>: a program linking it
# takes the compiled unit of a file instead of compiling the file at start,
# as long as the registered bundle holds the very source the unit was made
# from (a bundle with another version of a file gets that file compiled).
function(velkor_qml_bundle_units target)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "BUNDLE" "")
  get_target_property(qrc ${ARG_BUNDLE} VELKOR_BUNDLE_QRC)
  get_target_property(sources ${ARG_BUNDLE} VELKOR_BUNDLE_SOURCES)
  velkor_qml_units(${target} QRC ${qrc} SOURCES ${sources} SCHEME qrc)
endfunction()

# velkor_qml_file_units(<target> FILES <file>...)
#
# The same for QML files installed on this machine (the toolkit's own), each
# taken for its file while the file holds the source it was compiled from.
function(velkor_qml_file_units target)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "FILES")
  set(entries "")
  foreach(f IN LISTS ARG_FILES)
    string(REGEX REPLACE "^/" "" alias ${f})
    string(APPEND entries "  <file alias=\"${alias}\">${f}</file>\n")
  endforeach()
  set(qrc ${CMAKE_CURRENT_BINARY_DIR}/${target}.qrc)
  file(CONFIGURE OUTPUT ${qrc} CONTENT
    "<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"/\">\n${entries}</qresource>\n</RCC>\n" @ONLY)
  velkor_qml_units(${target} QRC ${qrc} SOURCES ${ARG_FILES} SCHEME file)
endfunction()

# The object library <target> of the units of SOURCES, listed in QRC, looked
# up by SCHEME ("qrc": in the registered resources; "file": on disk).
function(velkor_qml_units target)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "QRC;SCHEME" "SOURCES")
  find_program(VELKOR_QMLCACHEGEN qmlcachegen PATHS /usr/lib/qt5/bin REQUIRED NO_DEFAULT_PATH)
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/${target})
  set(units "")
  foreach(f IN LISTS ARG_SOURCES)
    if(f MATCHES "\\.(qml|js)$")
      string(MAKE_C_IDENTIFIER ${f} id)
      set(out ${dir}/${id}.cpp)
      add_custom_command(OUTPUT ${out}
        COMMAND ${VELKOR_QMLCACHEGEN} --resource=${ARG_QRC} ${f} -o ${out}
        DEPENDS ${f} ${ARG_QRC} VERBATIM)
      list(APPEND units ${out})
    endif()
  endforeach()
  set(loader ${dir}/units_loader.cpp)
  add_custom_command(OUTPUT ${loader}
    COMMAND ${CMAKE_COMMAND} -DQMLCACHEGEN=${VELKOR_QMLCACHEGEN} -DQRC=${ARG_QRC} -DOUT=${loader}
            -DSCHEME=${ARG_SCHEME} -P ${VELKOR_CMAKE_DIR}/VelkorBundleUnitsLoader.cmake
    DEPENDS ${ARG_QRC} ${ARG_SOURCES} ${VELKOR_CMAKE_DIR}/VelkorBundleUnitsLoader.cmake
    VERBATIM)
  set_source_files_properties(${units} ${loader} PROPERTIES COMPILE_OPTIONS "-w" SKIP_AUTOMOC ON)
  add_library(${target} OBJECT ${units} ${loader})
  set_target_properties(${target} PROPERTIES AUTOMOC OFF)
  target_link_libraries(${target} PRIVATE Qt5::Core Qt5::Qml)
endfunction()
