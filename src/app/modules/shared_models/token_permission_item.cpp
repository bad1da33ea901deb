#include "app/modules/shared_models/token_permission_item.h"

#include <cctype>
#include <charconv>
#include <stdexcept>

namespace velkor::shared_models {

TokenPermissionItem initTokenPermissionItem(
    std::string id, std::int64_t type, const std::vector<TokenCriteriaItem>& tokenCriteria,
    const std::vector<TokenPermissionChatListItem>& chatList, bool isPrivate,
    bool tokenCriteriaMet) {
  TokenPermissionItem item;
  item.id_ = std::move(id);
  item.type_ = type;
  item.tokenCriteria_ = TokenCriteriaModel::newTokenCriteriaModel();
  item.chatList_ = TokenPermissionChatListModel::newTokenPermissionChatListModel();
  item.isPrivate_ = isPrivate;
  item.tokenCriteriaMet_ = tokenCriteriaMet;
  for (const TokenCriteriaItem& criterion : tokenCriteria) item.tokenCriteria_->addItem(criterion);
  for (const TokenPermissionChatListItem& chat : chatList) item.chatList_->addItem(chat);
  return item;
}

double parseCriterionAmount(const std::string& text) {
  const auto invalid = [&text]() { return std::invalid_argument("invalid float: " + text); };
  std::string digits;
  digits.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '_') {
      const bool between = i > 0 && i + 1 < text.size() &&
                           std::isdigit(static_cast<unsigned char>(text[i - 1])) != 0 &&
                           std::isdigit(static_cast<unsigned char>(text[i + 1])) != 0;
      if (!between) throw invalid();
      continue;
    }
    digits.push_back(c);
  }
  std::string_view rest = digits;
  if (!rest.empty() && rest.front() == '+') rest.remove_prefix(1);
  if (rest.empty() || rest.front() == '+' ||
      std::isspace(static_cast<unsigned char>(rest.front()))) {
    throw invalid();
  }
  double value = 0.0;
  const auto [end, error] =
      std::from_chars(rest.data(), rest.data() + rest.size(), value, std::chars_format::general);
  if (error != std::errc() || end != rest.data() + rest.size()) throw invalid();
  return value;
}

TokenPermissionItem buildTokenPermissionItem(
    const community::CommunityTokenPermissionDto& tokenPermission) {
  std::vector<TokenCriteriaItem> criteria;
  criteria.reserve(tokenPermission.tokenCriteria.size());
  for (const community::TokenCriteriaDto& criterion : tokenPermission.tokenCriteria) {
    criteria.push_back(initTokenCriteriaItem(
        criterion.symbol, criterion.name, parseCriterionAmount(criterion.amount),
        static_cast<std::int64_t>(criterion.type), criterion.ensPattern, false));
  }
  std::vector<TokenPermissionChatListItem> chats;
  chats.reserve(tokenPermission.chatIds.size());
  for (const std::string& chatId : tokenPermission.chatIds) {
    chats.push_back(initTokenPermissionChatListItem(chatId));
  }
  return initTokenPermissionItem(tokenPermission.id,
                                 static_cast<std::int64_t>(tokenPermission.type), criteria, chats,
                                 tokenPermission.isPrivate, false);
}

}  // namespace velkor::shared_models
