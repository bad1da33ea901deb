/*
 * Masks secrets in a text, taking them one after another in the order given and working on the
 * caller's copy of the text.
 */
#include "app_service/service/wallet_account/secret_scrub.h"

#include "app/core/tasks/threadpool/secret_masking.h"

namespace velkor::wallet_account {

std::string withoutSecrets(std::string text, std::initializer_list<std::string_view> secrets) {
  for (const std::string_view secret : secrets) {
    // An empty secret would match at every position.
    if (secret.empty()) continue;
    // The search resumes behind the inserted mask, so it ends even if the mask itself contains the
    // secret.
    for (auto at = text.find(secret); at != std::string::npos;
         at = text.find(secret, at + core::kSecretMask.size())) {
      text.replace(at, secret.size(), core::kSecretMask);
    }
  }
  return text;
}

}  // namespace velkor::wallet_account
