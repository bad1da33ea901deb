/*
 * Turns a message record and the details looked up for it into a display row, and answers two
 * questions about such data: which contacts a row depends on, and whether an address belongs to
 * one of the given wallets. The functions keep no state and fetch nothing, so callers must supply
 * names, rendered texts and accounts themselves.
 */
#include "app/modules/main/chat_section/chat_content/message_row.h"

#include <algorithm>
#include <cctype>

namespace velkor::chat_section {

// Takes the parts by value so that their strings can be moved into the row; a caller that is done
// with its parts can move them in.
shared_models::MessageModelItemPtr buildMessageRow(const message::MessageDto& message,
                                                   MessageRowParts parts) {
  const auto& tx = message.transactionParameters;
  const bool amISender = parts.ownWallet;
  // An album message starts as an album of one: id "m1" with image "i1" yields the lists {"i1"}
  // and {"m1"}, next to the expected albumImagesCount. Without an album id both lists are empty.
  const bool inAlbum = !message.albumId.empty();
  auto transaction = shared_models::newTransactionParametersItem(
      tx.id, tx.fromAddress, tx.address, std::move(parts.contract), std::move(parts.value),
      tx.transactionHash, tx.commandState, tx.signature);
  // A reference into the local parts, valid until return. The sender must not be moved from, as
  // its fields are read throughout the call below.
  const contacts::ContactDetails& sender = parts.sender;
  auto row = shared_models::MessageModelItem::initItem(
      message.id, message.communityId, message.responseTo, message.from, sender.defaultDisplayName,
      sender.optionalName, sender.icon, sender.colorHash, amISender, sender.dto.added,
      message.outgoingDuduve, std::move(parts.messageText), message.text, message.parsedText,
      message.image, message::containsContactMentions(message), message.seen, message.timestamp,
      message.clock, message.contentType, message.messageType, message.contactRequestState,
      message.sticker.url, message.sticker.pack, message.links, std::move(transaction),
      message::mentionedUsersPks(message), sender.dto.trustDuduve, sender.dto.ensVerified,
      message.discordMessage, "", message.mentioned, message.quotedMessage.from,
      message.quotedMessage.text, std::move(parts.quotedText), message.quotedMessage.contentType,
      message.quotedMessage.deleted, message.quotedMessage.discordMessage,
      std::move(parts.quotedAuthor), message.albumId,
      inAlbum ? std::vector<std::string>{message.image} : std::vector<std::string>{},
      inAlbum ? std::vector<std::string>{message.id} : std::vector<std::string>{},
      message.albumImagesCount);
  return row;
}

// The keys are not filtered: the same key can occur twice, and a field the row leaves empty adds
// an empty string.
std::vector<std::string> contactKeysOf(const shared_models::MessageModelItem& row) {
  std::vector<std::string> keys{row.senderId(), row.pinnedBy(), row.quotedMessageFrom(),
                                row.quotedMessageAuthorDetails().dto.id};
  const auto& mentioned = row.mentionedUsersPks();
  keys.insert(keys.end(), mentioned.begin(), mentioned.end());
  return keys;
}

bool walletContainsAddress(const std::vector<wallet_account::WalletAccountDtoPtr>& accounts,
                           std::string_view address) {
  // An account whose address is empty would otherwise match an empty query.
  if (address.empty()) return false;
  const auto sameLetters = [](char a, char b) {
    // The cast matters because std::tolower is undefined for negative values other than EOF, which
    // a plain char can hold.
    return std::tolower(static_cast<unsigned char>(a)) ==
           std::tolower(static_cast<unsigned char>(b));
  };
  return std::any_of(accounts.begin(), accounts.end(), [&](const auto& account) {
    // The size test must come before std::equal, which is given no end for the second range and
    // would read past a shorter address. "0xAB" matches "0xab" but not "0xabc".
    return account != nullptr && account->address.size() == address.size() &&
           std::equal(address.begin(), address.end(), account->address.begin(), sameLetters);
  });
}

}  // namespace velkor::chat_section
