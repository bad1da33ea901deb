#pragma once

#include <filesystem>

#include "support/chains_manifest_scope.h"
#include "support/fake_node.h"

namespace velkor::test {

// The backend's chains are one fake node while this lives (VELKOR_CHAINS
// names its chains.json in `folder`); the chains named before come back after.
class FakeNodeScope {
 public:
  FakeNodeScope(const FakeNode& node, const std::filesystem::path& folder)
      : manifest_(node.writeManifest(folder).string()) {}

 private:
  ChainsManifestScope manifest_;
};

}  // namespace velkor::test
