#pragma once

#include <mutex>

namespace Velkor {

// A shared library of the app loaded on first use (found beside the app's
// other libraries), so that what it pulls in stays out of the start. It is
// never unloaded. When it cannot be loaded, one warning is written and every
// lookup answers null.
class LazyModule {
 public:
  explicit LazyModule(const char* fileName) : fileName_(fileName) {}

  // The exported function `name` of the module, loading it first when
  // needed; null when the module or the function is missing.
  template <typename Function>
  [[nodiscard]] Function* function(const char* name) {
    return reinterpret_cast<Function*>(symbol(name));
  }

  // Whether the module has been loaded: a caller that only undoes earlier
  // work skips it when nothing was ever loaded.
  [[nodiscard]] bool isLoaded();

  [[nodiscard]] const char* fileName() const { return fileName_; }

 private:
  void* symbol(const char* name);

  const char* fileName_;
  std::once_flag once_;
  void* handle_ = nullptr;
  std::mutex mutex_;
};

}  // namespace Velkor
