/*
 * Stacks the token, accounts and wallet-account services on what ChatServiceTest::SetUp has made,
 * then builds the message service over them and starts it with init. Tests drive that service by
 * putting signals on the shared events_ bus and read back what it emits there.
 */
#include "app_service/service/message/message_service_fixture.h"

#include <libvelkor.h>
#include <libvelkor_testing.h>

#include "app/core/signals/remote_signals/signal_type.h"
#include "app_service/service/accounts/accounts_service_config.h"
#include "app_service/service/chat/chat_events.h"
#include "support/event_names.h"

namespace velkor::message::test {

void MessageServiceTest::SetUp() {
  ChatServiceTest::SetUp();
  // The order is fixed by the arguments: the wallet service takes accounts_ and tokens_, and the
  // message service takes wallet_.
  tokens_ = qml::makeBridged<token::TokenService>(events_, *pool_, *network_);
  auto config = accounts::AccountsServiceConfig::forDataFolder(
      dir_.str(), [](const std::string&) { return std::optional<std::string>(); });
  accounts_ = accounts::AccountsService::newService(events_, *pool_, *fleets_, std::move(config));
  wallet_ = qml::makeBridged<wallet_account::WalletAccountService>(events_, *pool_, *settings_,
                                                                   *accounts_, *tokens_, *network_);
  messages_ = MessageService::newService(events_, *pool_, *service_, *contacts_, *tokens_, *wallet_,
                                         *network_);
  messages_->init();
}

void MessageServiceTest::TearDown() {
  // The pool goes down before the services are released, and they then go in reverse order of
  // building, so none outlives one it was given.
  pool_->teardown();
  messages_.reset();
  wallet_.reset();
  accounts_.reset();
  tokens_.reset();
  ChatServiceTest::TearDown();
}

std::string MessageServiceTest::generateChat(int messages) {
  const std::string options = Json{{"chats", 1}, {"messages", messages}}.dump();
  char* answer = VelkorTestGenerateChats(options.c_str());
  // A null answer is parsed as the text null, and with exceptions off malformed text gives a
  // discarded value. Neither contains chats, so the expectation fails and the id comes back empty.
  const Json out = Json::parse(answer == nullptr ? "null" : answer, nullptr, false);
  Free(answer);
  EXPECT_TRUE(out.contains("chats")) << out.dump();
  return out.contains("chats") ? out["chats"][0].value("id", "") : "";
}

std::vector<std::string>& MessageServiceTest::recordMessageEvents() {
  eventNames_ = std::make_unique<std::vector<std::string>>();
  // The handlers write through this pointer into the vector the caller gets by reference, so a
  // test may clear the list between rounds and go on recording.
  auto* names = eventNames_.get();
  velkor::test::onEach(
      events_, [names](const std::string& name, const core::ArgsPtr&) { names->push_back(name); },
      kEventMessagesLoaded, kEventPinnedMessagesLoaded, kEventNewMessageReceived,
      kEventMessageEdited, kEventMessagePinned, kEventMessageUnpinned,
      kEventMessageReactionFromOthers, kEventMessageReactionAdded, kEventMessageReactionRemoved,
      kEventMessageDelivered, kEventEnvelopeSent, kEventEnvelopeExpired, kEventReloadMessages,
      kEventMessagesMarkedAsRead, kEventFirstUnseenMessageLoaded, kEventSearchMessagesLoaded,
      kEventMessageLinkPreviewDataLoaded, kEventMessageDeleted, chat::kEventChatUpdate);
  return *names;
}

void MessageServiceTest::publish(core::SignalType type, std::shared_ptr<core::Signal> signal) {
  signal->signalType = type;
  events_.emit(core::signalEvent(type), std::move(signal));
}

}  // namespace velkor::message::test
