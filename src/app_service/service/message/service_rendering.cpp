// Message text as HTML, display names in place of mentioned keys, and the
// values shown with a transaction-command message.
#include <exception>

#include "app_service/common/mentions.h"
#include "app_service/service/accounts/utils.h"
#include "app_service/service/contacts/service.h"
#include "app_service/service/message/message_renderer.h"
#include "app_service/service/message/service.h"
#include "app_service/service/network/service.h"
#include "app_service/service/token/service.h"
#include "app_service/service/wallet_account/service.h"
#include "codecs/conversion.h"
#include "codecs/wallet/token_dto.h"
#include "logging/logger.h"
#include "qml_bridge/logic/gui_utilities.h"

namespace velkor::message {

namespace {

const logging::Logger kLog{"messages-service"};

// "1.500" -> "1.5", "2.000" -> "2".
std::string withoutTrailingZeros(std::string amount) {
  // A whole number has to leave here untouched, or the loop below would strip its own zeros and
  // turn "100" into "1".
  if (amount.find('.') == std::string::npos) return amount;
  while (!amount.empty() && amount.back() == '0') amount.pop_back();
  // Once a fraction of zeros is gone the point is left at the end: "2.000" has become "2." here
  // and leaves as "2".
  if (!amount.empty() && amount.back() == '.') amount.pop_back();
  return amount;
}

}  // namespace

// Supplies the two callbacks the HTML renderers use for mentions, one decompressing a key and one
// turning a key into a contact's display name. The second captures this, so a lookup must not
// outlive the service; both render methods build a fresh one for each call.
MentionLookup MessageService::mentionLookup() {
  return {[](const std::string& key) { return accounts::utils::decompressPk(key); },
          [this](const std::string& key) {
            return contacts::userDefaultDisplayName(contactService_.getContactById(key));
          }};
}

std::string MessageService::getRenderedText(const std::vector<ParsedText>& parsedText,
                                            const std::vector<chat::ChatDto>& communityChats) {
  return renderMessageHtml(parsedText, communityChats, mentionLookup());
}

std::string MessageService::renderInline(const ParsedText& node,
                                         const std::vector<chat::ChatDto>& communityChats) {
  return renderInlineHtml(node, communityChats, mentionLookup());
}

// Each message arriving goes through here: a copy of every known user per
// message made a flood of strangers cost the square of their number.
std::string MessageService::replacePubKeysWithDisplayNames(const std::string& message) {
  return common::replacePubKeysWithDisplayNames(
      [this](const std::string& key) { return contactService_.knownDisplayName(key); }, message);
}

// Rewrites each text in place, so the caller's own messages change; an empty list is left as it
// is.
void MessageService::bulkReplacePubKeysWithDisplayNames(std::vector<MessageDto>& messages) {
  for (auto& message : messages) message.text = replacePubKeysWithDisplayNames(message.text);
}

// Returns the token as JSON text and the amount as a decimal string. Having no usable first
// network, or an exception on the way, gives the pair "" and "0" instead of an error to the
// caller.
std::pair<std::string, std::string> MessageService::getTransactionDetails(
    const MessageDto& message) {
  try {
    const auto networks = networkService_.getNetworks();
    // Without a chain there is no coin to name and no decimals to count with.
    if (networks.empty() || !networks.front()) return {"", "0"};
    const auto& first = *networks.front();
    // Start from the first network's native coin under the default address. It remains the answer
    // when the contract is empty, is not an address, or is found on none of the networks.
    token::TokenDtoPtr token =
        token::newTokenDto(first.nativeCurrencyName, first.chainId, codecs::Address{},
                           first.nativeCurrencySymbol, first.nativeCurrencyDecimals, true, false);
    const std::string& contract = message.transactionParameters.contract;
    if (!contract.empty() && common::isAddress(contract)) {
      const codecs::Address address = common::parseAddress(contract);
      // Networks are tried in the order received and the first one that knows the address wins, so
      // that order decides when several do.
      for (const auto& network : networks) {
        if (!network) continue;
        if (auto found = tokenService_.findTokenByAddress(*network, address)) {
          token = std::move(found);
          break;
        }
      }
    }
    // This has to follow the token lookup, because the decimals belong to the token chosen: a raw
    // value of 1000000 is 1 with 6 decimals but 0.000000000001 with 18.
    const std::string amount = withoutTrailingZeros(
        common::wei2Eth(std::string_view(message.transactionParameters.value), token->decimals));
    return {codecs::toJson(*token).dump(), amount};
  } catch (const std::exception& e) {
    kLog.error("error: ", {{"procName", "getTransactionDetails"}, {"errDesription", e.what()}});
    return {"", "0"};
  }
}

std::vector<wallet_account::WalletAccountDtoPtr> MessageService::getWalletAccounts() const {
  return walletAccountService_.getWalletAccounts();
}

}  // namespace velkor::message
