#pragma once

#include <libvelkor_testing.h>

#include <cstdlib>
#include <string>

namespace velkor::test {

// The backend's chains are those of the chains.json at `manifest`
// (VELKOR_CHAINS) while this lives; the ones named before come back after.
class ChainsManifestScope {
 public:
  explicit ChainsManifestScope(const std::string& manifest) {
    if (const char* shared = std::getenv("VELKOR_CHAINS")) {
      shared_ = shared;
      hadShared_ = true;
    }
    ::setenv("VELKOR_CHAINS", manifest.c_str(), 1);
    VelkorTestReadEnvironment();
  }
  ~ChainsManifestScope() {
    if (hadShared_) {
      ::setenv("VELKOR_CHAINS", shared_.c_str(), 1);
    } else {
      ::unsetenv("VELKOR_CHAINS");
    }
    VelkorTestReadEnvironment();
  }
  ChainsManifestScope(const ChainsManifestScope&) = delete;
  ChainsManifestScope& operator=(const ChainsManifestScope&) = delete;

 private:
  std::string shared_;
  bool hadShared_ = false;
};

}  // namespace velkor::test
