#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/modules/shared_models/message_item.h"
#include "app_service/service/contacts/dto/contact_details.h"
#include "codecs/message/message_dto.h"
#include "codecs/wallet/wallet_account_dto.h"

namespace velkor::chat_section {

// What a message row needs besides the message record itself.
struct MessageRowParts {
  contacts::ContactDetails sender;
  contacts::ContactDetails quotedAuthor;  // empty when the message quotes nothing
  std::string messageText;                // rendered HTML of the message
  std::string quotedText;                 // rendered HTML of the quoted message
  std::string contract;
  std::string value;
  bool ownWallet = false;  // the sender is the user (or a wallet of the user's paid)
};

// The row of one message, as the message list and the pinned list show it.
[[nodiscard]] shared_models::MessageModelItemPtr buildMessageRow(const message::MessageDto& message,
                                                                 MessageRowParts parts);

// The keys of the contacts a row shows, as a contact's refresh matches them:
// its sender, its pinner, the users it mentions and the author it quotes.
[[nodiscard]] std::vector<std::string> contactKeysOf(const shared_models::MessageModelItem& row);

// Whether one of the accounts has the address; letter case does not count,
// as a checksummed and a lower-case form name the same account.
[[nodiscard]] bool walletContainsAddress(
    const std::vector<wallet_account::WalletAccountDtoPtr>& accounts, std::string_view address);

}  // namespace velkor::chat_section
