#pragma once

#include <string>
#include <utility>

namespace velkor::profile_section::zuvo_nodes {

// One messaging node of the page's list, by its address.
class ZuvoNodesItem {
 public:
  explicit ZuvoNodesItem(std::string nodeAddress) : nodeAddress_(std::move(nodeAddress)) {}

  [[nodiscard]] const std::string& nodeAddress() const { return nodeAddress_; }

 private:
  std::string nodeAddress_;
};

[[nodiscard]] inline ZuvoNodesItem initItem(std::string nodeAddress) {
  return ZuvoNodesItem(std::move(nodeAddress));
}

}  // namespace velkor::profile_section::zuvo_nodes
