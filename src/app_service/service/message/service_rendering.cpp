// Message text as HTML, display names in place of mentioned keys, and the
// values shown with a transaction-command message.
#include <exception>

#include "app_service/common/mentions.h"
#include "app_service/service/accounts/utils.h"
#include "app_service/service/contacts/service.h"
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

void replaceAll(std::string& text, std::string_view from, std::string_view to) {
  std::string out;
  out.reserve(text.size());
  std::size_t start = 0;
  while (true) {
    const std::size_t at = text.find(from, start);
    if (at == std::string::npos) break;
    out.append(text, start, at - start).append(to);
    start = at + from.size();
  }
  out.append(text, start, std::string::npos);
  text = std::move(out);
}

// The literal escaped, with line breaks as <br/> and each pair of spaces as
// two non-breaking ones.
std::string preparedText(const ParsedText& node) {
  std::string text = qml::escape_html(node.literal);
  replaceAll(text, "\r\n", "<br/>");
  replaceAll(text, "\n", "<br/>");
  replaceAll(text, "  ", "&nbsp;&nbsp;");
  return text;
}

std::string wrapped(std::string_view open, const std::string& text, std::string_view close) {
  std::string out;
  out.reserve(open.size() + text.size() + close.size());
  out.append(open).append(text).append(close);
  return out;
}

// "1.500" -> "1.5", "2.000" -> "2".
std::string withoutTrailingZeros(std::string amount) {
  if (amount.find('.') == std::string::npos) return amount;
  while (!amount.empty() && amount.back() == '0') amount.pop_back();
  if (!amount.empty() && amount.back() == '.') amount.pop_back();
  return amount;
}

}  // namespace

std::string MessageService::getRenderedText(const std::vector<ParsedText>& parsedText,
                                            const std::vector<chat::ChatDto>& communityChats) {
  std::string out;
  for (const auto& block : parsedText) {
    if (block.type == "paragraph") {
      out += "<p>";
      for (const auto& child : block.children) out += renderInline(child, communityChats);
      out += "</p>";
    } else if (block.type == "blockquote") {
      out += wrapped("<blockquote>", qml::escape_html(block.literal), "</blockquote>");
    } else if (block.type == "codeblock") {
      out += wrapped("<code>", qml::escape_html(block.literal), "</code>");
    }
  }
  return out;
}

std::string MessageService::renderInline(const ParsedText& node,
                                         const std::vector<chat::ChatDto>& communityChats) {
  const std::string text = preparedText(node);
  const std::string& type = node.type;
  if (type.empty()) return text;
  if (type == "emph") return wrapped("<em>", text, "</em>");
  if (type == "strong") return wrapped("<strong>", text, "</strong>");
  if (type == "strong-emph") return wrapped(" <strong><em>", text, "</em></strong> ");
  if (type == "del") return wrapped("<del>", text, "</del>");
  if (type == "code") return wrapped("<code>", text, "</code>");
  if (type == "link") return qml::escape_html(node.destination);
  if (type == "mention") return renderMention(text);
  if (type == "velkor-tag") return renderChannelTag(text, communityChats);
  return wrapped(" ", text, " ");
}

std::string MessageService::renderMention(const std::string& preparedId) {
  if (common::isSystemMention(preparedId)) {
    const std::string name = "@" + preparedId == kEveryoneMention ? "@everyone" : preparedId;
    return wrapped("<a href=\"#\" class=\"mention\">", name, "</a>");
  }
  std::string id = preparedId;
  // A decompressed key comes from outside the text: it is escaped like the rest.
  if (common::isCompressedPubKey(id)) id = qml::escape_html(accounts::utils::decompressPk(id));
  std::string name;
  try {
    name = contacts::userDefaultDisplayName(contactService_.getContactById(id));
  } catch (const std::exception& e) {
    kLog.warn("no contact for a mention", {{"error", e.what()}});
  }
  return "<a href=\"//" + id + "\" class=\"mention\">@" + qml::escape_html(name) + "</a>";
}

std::string MessageService::renderChannelTag(const std::string& preparedName,
                                             const std::vector<chat::ChatDto>& communityChats) {
  for (const auto& chat : communityChats) {
    if (chat.name == preparedName) {
      return "<a href=\"#" + preparedName + "\" class=\"velkor-tag\">#" + preparedName + "</a>";
    }
  }
  return wrapped("<span>#", preparedName, "</span>");
}

std::string MessageService::replacePubKeysWithDisplayNames(const std::string& message) {
  const auto contacts = contactService_.getContactsByGroup(contacts::ContactsGroup::AllKnown);
  return common::replacePubKeysWithDisplayNames(contacts, message);
}

void MessageService::bulkReplacePubKeysWithDisplayNames(std::vector<MessageDto>& messages) {
  if (messages.empty()) return;
  const auto contacts = common::toMentionContacts(
      contactService_.getContactsByGroup(contacts::ContactsGroup::AllKnown));
  for (auto& message : messages)
    message.text = common::replacePubKeysWithDisplayNames(contacts, message.text);
}

std::pair<std::string, std::string> MessageService::getTransactionDetails(
    const MessageDto& message) {
  try {
    const auto networks = networkService_.getNetworks();
    // Without a chain there is no coin to name and no decimals to count with.
    if (networks.empty() || !networks.front()) return {"", "0"};
    const auto& first = *networks.front();
    token::TokenDtoPtr token =
        token::newTokenDto(first.nativeCurrencyName, first.chainId, codecs::Address{},
                           first.nativeCurrencySymbol, first.nativeCurrencyDecimals, true, false);
    const std::string& contract = message.transactionParameters.contract;
    if (!contract.empty() && common::isAddress(contract)) {
      const codecs::Address address = common::parseAddress(contract);
      for (const auto& network : networks) {
        if (!network) continue;
        if (auto found = tokenService_.findTokenByAddress(*network, address)) {
          token = std::move(found);
          break;
        }
      }
    }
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
