#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app_service/service/accounts/service.h"
#include "app_service/service/chat/chat_service_fixture.h"
#include "app_service/service/message/service.h"
#include "app_service/service/token/service.h"
#include "app_service/service/wallet_account/service.h"

// The message service over a logged-in stand-in profile, beside the chat,
// contacts, network, token and wallet-account services it uses.
namespace velkor::message::test {

using Json = nlohmann::ordered_json;
using velkor::test::waitFor;

class MessageServiceTest : public chat::test::ChatServiceTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Fills the profile with one generated one-to-one chat; its id.
  std::string generateChat(int messages);
  // Every event name of the message service (and "chatUpdate") in the order
  // emitted from now on.
  std::vector<std::string>& recordMessageEvents();
  // Publishes a backend signal record on the bus, as the signals manager does.
  void publish(core::SignalType type, std::shared_ptr<core::Signal> signal);

  std::shared_ptr<token::TokenService> tokens_;
  std::shared_ptr<accounts::AccountsService> accounts_;
  std::shared_ptr<wallet_account::WalletAccountService> wallet_;
  std::shared_ptr<MessageService> messages_;

 private:
  std::unique_ptr<std::vector<std::string>> eventNames_;
};

}  // namespace velkor::message::test
