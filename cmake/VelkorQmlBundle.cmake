# velkor_qml_bundle(<target> ROOT <folder> OUTPUT <file.rcc> [PREFIX <path/>]
#                   [EXTRA <alias> <file> ...])
#
# Bundles every QML, script, qmldir and asset file under ROOT into a binary Qt
# resource file, each at its path below ROOT (after PREFIX). EXTRA adds generated files
# under the aliases given. The file list is made at configure time, so the
# bundle holds exactly what the folder holds.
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
endfunction()
