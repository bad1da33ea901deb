/*
 * Checks the message service as an object whose slots are called by name: first the declared slot
 * table, then one call through onSlotCalled and the event that comes of it.
 */
#include "app_service/service/message/message_service_fixture.h"
#include "qml_bridge/logic/q_variant.h"

namespace velkor::message::test {
namespace {

using MessageServiceObjectTest = MessageServiceTest;

// Names and order are compared as one list, so a slot that is added, renamed or moved fails here.
// Each slot must take one parameter called response.
TEST_F(MessageServiceObjectTest, TheObjectOffersTheSevenAnswerSlotsInOrder) {
  const auto& meta = MessageService::bridgedType().metaObject();
  std::vector<std::string> names;
  for (const auto& slot : meta.slotDefinitions()) {
    names.push_back(slot.name);
    ASSERT_EQ(slot.parameters.size(), 1u);
    EXPECT_EQ(slot.parameters[0].name, "response");
  }
  EXPECT_EQ(names,
            (std::vector<std::string>{
                "onAsyncLoadPinnedMessagesForChat", "onAsyncLoadMoreMessagesForChat",
                "onAsyncSearchMessages", "onMarkAllMessagesRead", "onMarkCertainMessagesRead",
                "onGetFirstUnseenMessageIdFor", "onAsyncGetLinkPreviewData"}));

  auto& marked = record(kEventMessagesMarkedAsRead);
  std::vector<qml::QVariant> arguments;
  // The first argument stays empty and the answer text comes second; the chat id in the event
  // shows that the text was read from there.
  arguments.emplace_back();
  arguments.emplace_back(std::string(R"({"chatId":"c","error":null})"));
  messages_->onSlotCalled("onMarkAllMessagesRead", arguments);
  ASSERT_EQ(marked.size(), 1u);
  EXPECT_EQ(as<MessagesMarkedAsReadArgs>(marked[0]).chatId, "c");
  // A name outside the table must be ignored: the count stays at 1.
  messages_->onSlotCalled("onSomethingElse", arguments);
  EXPECT_EQ(marked.size(), 1u);
}

}  // namespace
}  // namespace velkor::message::test
