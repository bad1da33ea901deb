#include "backend/general/general.h"

#include "backend/bindings/libvelkor.h"
#include "backend/call_forms.h"
#include "backend/library_call.h"
#include "backend/rpc_call.h"

namespace velkor::backend::general {

RpcResponse startMessenger() { return rpc(prefix("startMessenger")); }

RpcResponse logout() { return libraryResponse(libvelkor::logout()); }

RpcResponse validateMnemonic(const std::string& mnemonic) {
  constexpr const char* kBlanks = " \t\n\v\f\r";
  const auto first = mnemonic.find_first_not_of(kBlanks);
  const std::string trimmed =
      first == std::string::npos
          ? std::string()
          : mnemonic.substr(first, mnemonic.find_last_not_of(kBlanks) - first + 1);
  return libraryResponse(libvelkor::validateMnemonic(trimmed));
}

RpcResponse getPasswordStrengthScore(const std::string& password,
                                     const std::vector<std::string>& userInputs) {
  Json request = Json::object();
  request["password"] = password;
  request["userInputs"] = userInputs;
  return libraryResponse(libvelkor::getPasswordStrengthScore(compactText(request)));
}

RpcResponse generateImages(const std::string& imagePath, std::int64_t aX, std::int64_t aY,
                           std::int64_t bX, std::int64_t bY) {
  return libraryResponse(libvelkor::generateImages(imagePath, aX, aY, bX, bY));
}

RpcResponse backupData() { return rpc(prefix("backupData")); }

}  // namespace velkor::backend::general
