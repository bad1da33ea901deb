#include "app/core/tasks/threadpool/secret_masking.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

#include "app/core/common/json_depth.h"

namespace velkor::core {

namespace {

constexpr std::array<std::string_view, 12> kSecretKeys = {
    "password",
    "hashedCurrentPassword",
    "newPassword",
    "mnemonic",
    "apiKey",
    "pin",
    "puk",
    "privateKey",
    "seedPhrase",
    "pairingCode",
    // A local-pairing connection string carries the transfer's one-time secret.
    "connectionString",
    // The key of a smart card's secure channel with this computer.
    "mondrel-pairing",
};

bool containsIgnoringCase(std::string_view text, std::string_view part) {
  return std::search(text.begin(), text.end(), part.begin(), part.end(), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) ==
                  std::tolower(static_cast<unsigned char>(b));
         }) != text.end();
}

bool endsWithIgnoringCase(std::string_view text, std::string_view end) {
  return text.size() >= end.size() &&
         containsIgnoringCase(text.substr(text.size() - end.size()), end);
}

bool isSecretKey(std::string_view key) {
  // Provider keys go by many names ("InfuraAPIKey", "AlchemyAPIKeys",
  // "InfuraAPIKeySecret", ...).
  return std::find(kSecretKeys.begin(), kSecretKeys.end(), key) != kSecretKeys.end() ||
         containsIgnoringCase(key, "apikey");
}

// Provider addresses carry their token in the path
// ("https://mainnet.infura.io/v3/<token>"): only the scheme and host stay.
void maskAddressPath(std::string& text) {
  const std::size_t scheme = text.find("://");
  if (scheme == std::string::npos || scheme == 0) return;
  const std::size_t path = text.find_first_of("/?#", scheme + 3);
  if (path == std::string::npos || path + 1 >= text.size()) return;
  text = text.substr(0, path + 1) + std::string(kSecretMask);
}

// A text member that holds a JSON document of its own (a configuration sent
// as text): masked inside, and written back as text.
bool maskEmbeddedJson(std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos || (text[first] != '{' && text[first] != '[')) return false;
  if (exceedsJsonNesting(text)) {
    text = std::string(kSecretMask);
    return true;
  }
  nlohmann::ordered_json inner = nlohmann::ordered_json::parse(text, nullptr, false);
  if (inner.is_discarded()) return false;
  maskSecrets(inner);
  text = inner.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
  return true;
}

}  // namespace

std::span<const std::string_view> secretKeys() { return kSecretKeys; }

void maskSecrets(nlohmann::ordered_json& value) {
  // Walked with an explicit stack: argument texts may nest deeply.
  std::vector<nlohmann::ordered_json*> pending{&value};
  while (!pending.empty()) {
    nlohmann::ordered_json* node = pending.back();
    pending.pop_back();
    if (node->is_object()) {
      for (auto& [key, member] : node->items()) {
        if (isSecretKey(key)) {
          member = std::string(kSecretMask);
        } else if (member.is_structured()) {
          pending.push_back(&member);
        } else if (member.is_string()) {
          auto& text = member.get_ref<std::string&>();
          if (!maskEmbeddedJson(text) && endsWithIgnoringCase(key, "url")) {
            maskAddressPath(text);
          }
        }
      }
    } else if (node->is_array()) {
      for (auto& element : *node) {
        if (element.is_structured()) {
          pending.push_back(&element);
        } else if (element.is_string()) {
          maskEmbeddedJson(element.get_ref<std::string&>());
        }
      }
    }
  }
}

std::string maskedTaskText(std::string_view text) {
  nlohmann::ordered_json value = nlohmann::ordered_json::parse(text, nullptr, false);
  if (value.is_discarded()) {
    return "<not JSON>";
  }
  maskSecrets(value);
  return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace velkor::core
