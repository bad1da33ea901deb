#include "desktop/lazy_module.h"

#include <dlfcn.h>

#include <QtGlobal>

namespace Velkor {

bool LazyModule::isLoaded() {
  std::lock_guard lock(mutex_);
  return loaded_;
}

void* LazyModule::symbol(const char* name) {
  // Called from this executable, so the search follows its run path, which
  // names the folder of the app's own libraries.
  std::call_once(once_, [this] {
    void* handle = dlopen(fileName_, RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) qWarning("Cannot load %s: %s", fileName_, dlerror());
    std::lock_guard lock(mutex_);
    handle_ = handle;
    loaded_ = handle != nullptr;
  });
  std::lock_guard lock(mutex_);
  if (handle_ == nullptr) return nullptr;
  void* found = dlsym(handle_, name);
  if (found == nullptr) qWarning("%s has no function %s", fileName_, name);
  return found;
}

}  // namespace Velkor
