/*
 * Converts a profile between card and regular keys by one blocking library call each way, with the
 * reply wrapped by libraryResponse.
 */
#include "backend/accounts/mondrel_conversion.h"

#include "backend/bindings/libvelkor.h"
#include "backend/library_call.h"

namespace velkor::backend::accounts {

RpcResponse convertToMondrelAccount(const Json& account, const Json& settings,
                                    const std::string& mondrelUid,
                                    const std::string& currentPassword,
                                    const std::string& newPassword) {
  // Account and settings go out as compact JSON text; the current password precedes the new one,
  // and both are plain strings, so a swap would compile.
  return libraryResponse(libvelkor::convertToMondrelAccount(
      compactText(account), compactText(settings), mondrelUid, currentPassword, newPassword));
}

RpcResponse convertToRegularAccount(const std::string& mnemonic, const std::string& currentPassword,
                                    const std::string& newPassword) {
  return libraryResponse(
      libvelkor::convertToRegularAccount(mnemonic, currentPassword, newPassword));
}

}  // namespace velkor::backend::accounts
