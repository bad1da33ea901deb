#include "app_service/service/accounts/dto/generated_account_dto.h"

#include "codecs/accounts/lenient_json.h"

namespace velkor::accounts {

GeneratedAccountDto toGeneratedAccountDto(const nlohmann::ordered_json& value) {
  GeneratedAccountDto account;
  account.id = lenient::text(value, "id");
  account.privateKey = lenient::text(value, "privateKey");
  account.publicKey = lenient::text(value, "publicKey");
  account.address = lenient::text(value, "address");
  account.keyUid = lenient::text(value, "keyUid");
  account.mnemonic = lenient::text(value, "mnemonic");
  if (const auto* derived = lenient::member(value, "derived")) {
    account.derivedAccounts = toDerivedAccounts(*derived);
  }
  return account;
}

}  // namespace velkor::accounts
