/*
 * Turns a community's permission record into a row for the permissions list.
 * buildTokenPermissionItem first converts the criteria and chat ids into plain vectors, parsing
 * amounts on the way, and then initTokenPermissionItem copies them into newly created sub-models.
 * Because parsing precedes the creation of any model, a malformed amount throws before a row
 * exists.
 */
#include "app/modules/shared_models/token_permission_item.h"

#include <cctype>
#include <charconv>
#include <stdexcept>
#include <string_view>

namespace velkor::shared_models {

TokenPermissionItem initTokenPermissionItem(
    std::string id, std::int64_t type, const std::vector<TokenCriteriaItem>& tokenCriteria,
    const std::vector<TokenPermissionChatListItem>& chatList, bool isPrivate,
    bool tokenCriteriaMet) {
  TokenPermissionItem item;
  item.id_ = std::move(id);
  item.type_ = type;
  // Each call creates its own pair of models, so two separately built rows never share one; only
  // copies of the returned item do.
  item.tokenCriteria_ = TokenCriteriaModel::newTokenCriteriaModel();
  item.chatList_ = TokenPermissionChatListModel::newTokenPermissionChatListModel();
  item.isPrivate_ = isPrivate;
  item.tokenCriteriaMet_ = tokenCriteriaMet;
  for (const TokenCriteriaItem& criterion : tokenCriteria) item.tokenCriteria_->addItem(criterion);
  for (const TokenPermissionChatListItem& chat : chatList) item.chatList_->addItem(chat);
  return item;
}

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The second argument must be lower case already, since only the first one is folded. The length
// check makes "infinity" differ from "inf".
bool equalsIgnoringCase(std::string_view text, std::string_view word) {
  if (text.size() != word.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The cast is needed because std::tolower is undefined for negative values, which a plain char
    // above 127 can have.
    if (std::tolower(static_cast<unsigned char>(text[i])) != word[i]) return false;
  }
  return true;
}

// Appends a run of digits, each underscore between two digits skipped;
// false when the run is empty or an underscore stands elsewhere.
bool takeDigits(std::string_view text, std::size_t& at, std::string& out) {
  const std::size_t start = at;
  while (at < text.size()) {
    if (isDigit(text[at])) {
      out.push_back(text[at++]);
    } else if (text[at] == '_' && at > start && at + 1 < text.size() && isDigit(text[at + 1])) {
      // Steps over the underscore without copying it: "1_000" yields "1000". In "1__0" the first
      // underscore is not followed by a digit, so the run ends there and the caller rejects the
      // leftover text.
      ++at;
    } else {
      break;
    }
  }
  return at > start;
}

}  // namespace

// Checks the grammar by hand while copying accepted characters into a buffer, then lets from_chars
// convert that buffer. For example "+1_000.5e2" becomes "1000.5e2", which gives 100050.
double parseCriterionAmount(const std::string& text) {
  const auto invalid = [&text]() { return std::invalid_argument("invalid float: " + text); };
  std::string_view rest = text;
  std::string number;
  number.reserve(text.size());
  // One sign at most, and "+" is not one from_chars reads.
  if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) {
    if (rest.front() == '-') number.push_back('-');
    rest.remove_prefix(1);
  }
  if (equalsIgnoringCase(rest, "nan") || equalsIgnoringCase(rest, "inf")) {
    number.append(rest);
  } else {
    std::size_t at = 0;
    // At least one digit must come before the point, so ".5" is rejected, as are an empty text and
    // a second sign as in "--5".
    if (!takeDigits(rest, at, number)) throw invalid();
    if (at < rest.size() && rest[at] == '.') {
      number.push_back(rest[at++]);
      // Digits after the point are optional, so "3." passes, but an underscore right after the
      // point does not.
      if (at < rest.size() && isDigit(rest[at]) && !takeDigits(rest, at, number)) throw invalid();
    }
    if (at < rest.size() && (rest[at] == 'e' || rest[at] == 'E')) {
      number.push_back(rest[at++]);
      if (at < rest.size() && (rest[at] == '+' || rest[at] == '-')) number.push_back(rest[at++]);
      if (!takeDigits(rest, at, number)) throw invalid();
    }
    // Anything left over, such as a space or a unit, makes the whole text invalid.
    if (at != rest.size()) throw invalid();
  }
  double value = 0.0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value,
                                            std::chars_format::general);
  // Also reached by well-formed text whose value does not fit a double: "1e999" reports out of
  // range and throws like bad syntax.
  if (error != std::errc() || end != number.data() + number.size()) throw invalid();
  return value;
}

namespace {

// "10.2500000000000000" as "10.25", "3.0000000000000000" as "3".
std::string withoutTrailingZeros(std::string text) {
  // Without a point the zeros are significant: "100" must not shrink to "1".
  if (text.find('.') == std::string::npos) return text;
  while (!text.empty() && text.back() == '0') text.pop_back();
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}

}  // namespace

TokenPermissionItem buildTokenPermissionItem(
    const community::CommunityTokenPermissionDto& tokenPermission) {
  std::vector<TokenCriteriaItem> criteria;
  criteria.reserve(tokenPermission.tokenCriteria.size());
  for (const community::TokenCriteriaDto& criterion : tokenPermission.tokenCriteria) {
    criteria.push_back(initTokenCriteriaItem(
        criterion.symbol, criterion.name, parseCriterionAmount(criterion.amount),
        static_cast<std::int64_t>(criterion.type), criterion.ensPattern, false));
    // The text is kept beside the parsed double, so it is not subject to binary rounding. This
    // runs after the parse has accepted the amount.
    criteria.back().amountText = withoutTrailingZeros(criterion.amount);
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
