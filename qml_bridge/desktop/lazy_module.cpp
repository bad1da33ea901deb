#include "desktop/lazy_module.h"

#include <dlfcn.h>

#include <QtGlobal>
#include <string>

#include "qml_bridge/desktop/app_library.h"

namespace Velkor {

bool LazyModule::isLoaded() {
  std::lock_guard lock(mutex_);
  return handle_ != nullptr;
}

void* LazyModule::symbol(const char* name) {
  std::call_once(once_, [this] {
    // Called from this executable, so the search follows its run path. A
    // sanitizer's dlopen calls from its own library instead, whose run path
    // does not name the app's lib folder: then the folder is named here.
    void* handle = dlopen(fileName_, RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
      const std::string firstError = dlerror();
      const std::string path = velkor::qml::appLibraryPath(fileName_);
      if (!path.empty()) handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
      if (handle == nullptr) qWarning("Cannot load %s: %s", fileName_, firstError.c_str());
    }
    std::lock_guard lock(mutex_);
    handle_ = handle;
  });
  std::lock_guard lock(mutex_);
  if (handle_ == nullptr) return nullptr;
  void* found = dlsym(handle_, name);
  if (found == nullptr) qWarning("%s has no function %s", fileName_, name);
  return found;
}

}  // namespace Velkor
