#pragma once

#include <cstdint>
#include <string>

#include "app/modules/main/io_interface.h"

namespace velkor::bench {

// The main module as a chat section sees it, without the shell behind it.
class QuietMain final : public main_module::MainInterface {
 public:
  void chatSectionDidLoad() override {}
  void onActiveChatChange(const std::string&, const std::string&) override {}
  void onDeactivateChatLoader(const std::string&, const std::string&) override {}
  void onNotificationsUpdated(const std::string&, bool, std::int64_t) override {}
  std::string getActiveSectionId() override { return active; }
  std::string active;
};

}  // namespace velkor::bench
