#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app_service/service/community/service.h"
#include "app_service/service/message/message_service_fixture.h"

// The community service beside the real chat, activity-centre and message
// services over a logged-in stand-in profile. Replies can be canned per
// method and every backend call is recorded.
namespace velkor::community::test {

using Json = nlohmann::ordered_json;
using velkor::test::waitFor;

class CommunityServiceTest : public message::test::MessageServiceTest {
 public:
  // A community JSON object with a name and a description, and `extra`.
  static Json communityJson(const std::string& id, const Json& extra = Json::object());

 protected:
  void SetUp() override;
  void TearDown() override;

  // init, then waits for the load; true when it loaded.
  bool start();
  // The next call of the method (its short name, "zuvoext_" is added)
  // answers this result.
  static void cannedResult(std::string_view method, const Json& result);
  // The next call of the method fails with this message.
  static void failNext(std::string_view method, const std::string& message);
  // The params of every recorded call of the method, oldest first.
  static std::vector<Json> paramsOf(std::string_view method);
  static void clearCalls();

  // Every community event name (and "chatAddedOrUpdated") from now on.
  std::vector<std::string>& recordCommunityEvents();
  // Every payload of one event from now on.
  template <typename T>
  std::vector<std::shared_ptr<const T>>& payloadsOf(const core::Event<T>& event) {
    auto list = std::make_shared<std::vector<std::shared_ptr<const T>>>();
    payloads_.push_back(list);
    events_.on(event, [raw = list.get()](std::shared_ptr<const T> args) {
      raw->push_back(std::move(args));
    });
    return *list;
  }

  // Delivers "messages.new" with these communities (and chats, removed ids).
  void publishCommunities(const std::vector<Json>& communities,
                          const std::vector<chat::ChatDto>& chats = {},
                          const std::vector<std::string>& removedChats = {});
  void publishRequests(const std::vector<CommunityMembershipRequestDto>& requests);
  // Puts a community into the table through a signal.
  void storeCommunity(const Json& community);

  std::shared_ptr<CommunityService> community_;

 private:
  std::unique_ptr<std::vector<std::string>> eventNames_;
  std::vector<std::shared_ptr<void>> payloads_;
};

}  // namespace velkor::community::test
