# Runs qmlcachegen's loader generation for QRC into OUT and makes the loader
# register the compiled units as soon as the library loads (by itself it
# waits for a resource-init call that libVelkorQ's own trees never make).
# qmlcachegen writes a loader only to a file named "*qmlcache_loader.cpp".
get_filename_component(dir ${OUT} DIRECTORY)
set(generated ${dir}/generated_qmlcache_loader.cpp)
execute_process(COMMAND ${QMLCACHEGEN} ${QRC} -o ${generated} RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "qmlcachegen could not write the loader for ${QRC}")
endif()
file(READ ${generated} loader)
string(APPEND loader "
// libVelkorQ: register the compiled units when the library loads.
namespace {
const bool velkorqUnitsRegistered = (unitRegistry(), true);
}
")
file(WRITE ${OUT} "${loader}")
file(REMOVE ${generated})
