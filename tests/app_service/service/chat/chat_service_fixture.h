#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app_service/service/activity_center/service.h"
#include "app_service/service/chat/service.h"
#include "app_service/service/contacts/service.h"
#include "app_service/service/network/service.h"
#include "app_service/service/settings/logged_in_fixture.h"
#include "app_service/service/settings/service.h"
#include "constants/process_values.h"

// The chat service over a logged-in profile of the backend stand-in, with
// the user profile's key set and a private folder for resized images.
namespace velkor::chat::test {

using Json = nlohmann::ordered_json;
using velkor::test::waitFor;

class ChatServiceTest : public velkor::test::LoggedInTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A fresh chat key of nobody known (uncompressed, "0x04…").
  [[nodiscard]] static std::string newChatKey();
  // Runs the load and waits for its event; true when it loaded.
  bool load();
  // Every event name of the chat service (and "messageDeleted") in the order
  // emitted from now on.
  std::vector<std::string>& recordNames();
  [[nodiscard]] std::vector<std::string> tmpFiles() const;

  template <typename T>
  static const T& as(const core::ArgsPtr& args) {
    const auto typed = core::args_cast<T>(args);
    EXPECT_NE(typed, nullptr);
    static const T empty{};
    return typed == nullptr ? empty : *typed;
  }

  static RpcResponse reply(const Json& result) {
    RpcResponse response;
    response.jsonrpc = "2.0";
    response.result = result;
    return response;
  }

  static Json chatJson(const std::string& id, int chatType, bool active = true,
                       const std::string& communityId = "") {
    Json chat = {{"id", id}, {"chatType", chatType}, {"active", active}};
    if (!communityId.empty()) chat["communityId"] = communityId;
    return chat;
  }

  std::string myKey_;
  velkor::test::TempDir images_{"chat-images"};
  constants::ProcessValues savedValues_;
  std::shared_ptr<settings::SettingsService> settings_;
  std::unique_ptr<network::NetworkService> network_;
  std::shared_ptr<activity_center::ActivityCenterService> activity_;
  std::shared_ptr<contacts::ContactsService> contacts_;
  std::shared_ptr<ChatService> service_;

 private:
  std::unique_ptr<std::vector<std::string>> names_;
};

}  // namespace velkor::chat::test
