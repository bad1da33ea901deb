#pragma once

#include <string>
#include <utility>

namespace velkor::profile_section::sync {

// One history node as a row of the page's list.
class SyncItem {
 public:
  SyncItem(std::string name, std::string nodeAddress)
      : name_(std::move(name)), nodeAddress_(std::move(nodeAddress)) {}

  [[nodiscard]] const std::string& name() const { return name_; }
  [[nodiscard]] const std::string& nodeAddress() const { return nodeAddress_; }

 private:
  std::string name_;
  std::string nodeAddress_;
};

[[nodiscard]] inline SyncItem initItem(std::string name, std::string nodeAddress) {
  return SyncItem(std::move(name), std::move(nodeAddress));
}

}  // namespace velkor::profile_section::sync
