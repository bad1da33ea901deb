#pragma once

#include <string>

namespace velkor::qml {

// The path of the app's own library `fileName` in the lib folder beside the
// running program's folder, as the program's run path names it; empty when
// the program's path cannot be read. For a dlopen whose search does not
// follow that run path (a sanitizer's dlopen searches its own library's).
[[nodiscard]] std::string appLibraryPath(const char* fileName);

}  // namespace velkor::qml
