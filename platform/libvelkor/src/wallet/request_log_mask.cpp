/*
 * Replaces the secret parameter of a known method before a request is logged, using a cheap text
 * search first so that other requests skip the JSON parser.
 */
#include "wallet/request_log_mask.h"

#include <array>
#include <string_view>

#include "json_util.h"

namespace velkor::standin::wallet {

namespace {

struct SecretParam {
  // Must equal the request's method exactly; the text search only decides whether to parse.
  std::string_view method;
  // Counted from zero, so 2 is the third entry of params.
  std::size_t index;
};
constexpr std::array<SecretParam, 1> kSecretParams = {{{"wallet_createMultiTransaction", 2}}};

}  // namespace

std::string maskedForLog(const char* request) {
  if (request == nullptr) return {};
  const std::string_view text(request);
  // Only requests that name a method with a secret are parsed at all.
  bool mentioned = false;
  for (const auto& s : kSecretParams) mentioned = mentioned || text.find(s.method) != std::string_view::npos;
  if (!mentioned) return std::string(text);
  Json req = Json::parse(text, nullptr, false);
  if (req.is_discarded() || !req.is_object() || !req.contains("method") || !req["method"].is_string())
    return std::string(text);
  for (const auto& s : kSecretParams) {
    if (req["method"] != s.method) continue;
    if (req.contains("params") && req["params"].is_array() && req["params"].size() > s.index)
      req["params"][s.index] = "******";
    // Written from the parsed object, so spacing can differ from the received text.
    return dump(req);
  }
  return std::string(text);
}

}  // namespace velkor::standin::wallet
