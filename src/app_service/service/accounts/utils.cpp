#include "app_service/service/accounts/utils.h"

#include <exception>
#include <iostream>
#include <string_view>

#include "app_service/service/accounts/failure_log.h"
#include "backend/accounts/identity_keys.h"
#include "codecs/conversion.h"

namespace velkor::accounts::utils {
namespace {

// One conversion: a reply error and a raised failure are printed, not logged.
template <typename Call>
std::string convert(const std::string& key, std::string_view name, Call call) {
  try {
    const backend::RpcTextResponse response = call(key);
    if (response.error) {
      std::cout << "error " << name << ": " << response.error->message << std::endl;
    }
    return response.result;
  } catch (const std::exception& failure) {
    std::cout << "error: `" << name << "` " << failureKind(failure) << "  msg: " << failure.what()
              << std::endl;
    return {};
  }
}

}  // namespace

bool isAlias(const std::string& value) { return backend::accounts::isAlias(value); }

std::string generateAliasFromPk(const std::string& publicKey) {
  const auto response = backend::accounts::generateAlias(publicKey);
  return response.result && response.result->is_string() ? response.result->get<std::string>()
                                                         : std::string();
}

std::string compressPk(const std::string& publicKey) {
  return convert(publicKey, "compressPk", &backend::accounts::compressPk);
}

std::string decompressPk(const std::string& compressedKey) {
  return convert(compressedKey, "decompressPk", &backend::accounts::decompressPk);
}

std::string compressCommunityKey(const std::string& publicKey) {
  return convert(publicKey, "compressCommunityKey", &backend::accounts::compressCommunityKey);
}

std::string decompressCommunityKey(const std::string& compressedKey) {
  return convert(compressedKey, "decompressCommunityKey",
                 &backend::accounts::decompressCommunityKey);
}

std::string changeCommunityKeyCompression(const std::string& communityKey) {
  if (common::isCompressedPubKey(communityKey)) {
    return compressCommunityKey(decompressPk(communityKey));
  }
  return compressPk(decompressCommunityKey(communityKey));
}

}  // namespace velkor::accounts::utils
