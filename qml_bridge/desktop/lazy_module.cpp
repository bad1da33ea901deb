#include "desktop/lazy_module.h"

#include <dlfcn.h>
#include <unistd.h>

#include <QtGlobal>
#include <string>

namespace Velkor {
namespace {

// The app's lib folder beside the folder of the running program, as its run
// path names it.
std::string besideProgram(const char* fileName) {
  char path[4096];
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  if (length <= 0) return {};
  std::string folder(path, static_cast<std::size_t>(length));
  const std::size_t slash = folder.rfind('/');
  if (slash == std::string::npos) return {};
  folder.resize(slash);
  return folder + "/../lib/" + fileName;
}

}  // namespace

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
      const std::string path = besideProgram(fileName_);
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
