/*
 * Reads one JSON profile record into a plain value and looks profiles up by key uid. Every scalar
 * goes through the lenient readers, so a damaged record still yields an account, which isValid can
 * then judge.
 */
#include "codecs/accounts/account_dto.h"

#include <algorithm>
#include <exception>

#include "codecs/accounts/lenient_json.h"

namespace velkor::accounts {

AccountDto toAccountDto(const nlohmann::ordered_json& value) {
  AccountDto account;
  account.name = lenient::text(value, "name");
  account.timestamp = lenient::integer(value, "timestamp");
  account.mondrelPairing = lenient::text(value, "mondrel-pairing");
  account.keyUid = lenient::text(value, "key-uid");
  if (const auto* images = lenient::member(value, "images"); images && images->is_array()) {
    // An element that is not an object still adds an image with default fields, so the counts
    // match.
    for (const auto& image : *images) account.images.push_back(toImage(image));
  }
  if (const auto* colorHash = lenient::member(value, "colorHash")) {
    // Unlike the lenient readers this conversion can throw; catching here lets the fields below
    // still be read.
    try {
      account.colorHash = visual_identity::toColorHashDto(*colorHash);
    } catch (const std::exception&) {
      account.colorHash = {};  // a profile record is read leniently
    }
  }
  account.colorId = lenient::integer(value, "colorId");
  account.kdfIterations = lenient::integer(value, "kdfIterations");
  return account;
}

bool contains(const std::vector<AccountDto>& accounts, std::string_view keyUid) {
  return std::any_of(accounts.begin(), accounts.end(),
                     [&](const AccountDto& account) { return account.keyUid == keyUid; });
}

}  // namespace velkor::accounts
