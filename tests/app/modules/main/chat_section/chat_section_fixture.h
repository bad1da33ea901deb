#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/boot/app_controller_fixture.h"
#include "app/core/support/event_loop.h"
#include "app/global/user_profile.h"
#include "app/modules/main/chat_section/module.h"
#include "app/modules/main/module.h"
#include "app_service/service/chat/service.h"

namespace velkor::boot::test {

// The main module as sections see it when a test only needs their badges
// and which section is active: it keeps each section's last badge and
// counts the badge updates.
class BadgesMain final : public main_module::MainInterface {
 public:
  void chatSectionDidLoad() override {}
  void communitySectionDidLoad() override {}
  void onActiveChatChange(const std::string&, const std::string&) override {}
  void onDeactivateChatLoader(const std::string&, const std::string&) override {}
  void onNotificationsUpdated(const std::string& sectionId, bool unread,
                              std::int64_t count) override {
    badges[sectionId] = {unread, count};
    ++badgeCounts;
  }
  std::string getActiveSectionId() override { return activeSection; }
  void setActiveSectionById(const std::string& sectionId) override {
    activeSection = sectionId;
    for (auto& [id, section] : sections) section->onActiveSectionChange(sectionId);
  }

  std::map<std::string, std::pair<bool, std::int64_t>> badges;
  int badgeCounts = 0;
  std::map<std::string, chat_section::ChatSectionModule*> sections;
  std::string activeSection;
};

// A logged-in app whose own main module is put aside, so that only the chat
// sections a test builds hear the bus. `Main` stands for the main module as
// the sections see it; it keeps them in `sections` by id.
template <typename Main>
class ChatSectionFixture : public AppControllerTest {
 protected:
  void SetUp() override {
    AppControllerTest::SetUp();
    startAndLogIn();
    auto& app = dynamic_cast<main_module::Module&>(controller_->mainModule());
    ASSERT_TRUE(velkor::test::waitFor([&] { return app.view().getSectionsLoaded(); }));
    services_.emplace(app.controller().sectionServices());
    app.dispose();
    pubKey_ = global::GlobalSingleton::userProfile().getPubKey();
  }
  void TearDown() override {
    for (auto& section : sections_) section->dispose();
    sections_.clear();
    AppControllerTest::TearDown();
  }

  core::EventEmitter& bus() { return services_->events; }

  chat_section::ChatSectionModule& section(const std::string& id, bool isCommunity) {
    sections_.push_back(
        std::make_unique<chat_section::ChatSectionModule>(main_, *services_, id, isCommunity));
    chat_section::ChatSectionModule& module = *sections_.back();
    main_.sections[id] = &module;
    module.load(services_->chatService.getChannelGroupById(id));
    return module;
  }
  void activate(const std::string& sectionId) { main_.setActiveSectionById(sectionId); }

  std::optional<main_module::SectionBuildingServices> services_;
  Main main_;
  std::vector<std::unique_ptr<chat_section::ChatSectionModule>> sections_;
  std::string pubKey_;
};

}  // namespace velkor::boot::test
