/*
 * Builds a library path from the running executable's own location: /opt/app/bin/app with libx.so
 * gives /opt/app/bin/../lib/libx.so.
 */
#include "qml_bridge/desktop/app_library.h"

#include <unistd.h>

namespace velkor::qml {

std::string appLibraryPath(const char* fileName) {
  char path[4096];
  // readlink writes no terminator, so the string is built from the returned length.
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  if (length <= 0) return {};
  std::string folder(path, static_cast<std::size_t>(length));
  const std::size_t slash = folder.rfind('/');
  if (slash == std::string::npos) return {};
  folder.resize(slash);
  return folder + "/../lib/" + fileName;
}

}  // namespace velkor::qml
