#include "app/core/tasks/threadpool/secret_masking.h"

#include <algorithm>
#include <array>
#include <vector>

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

bool isSecretKey(std::string_view key) {
  return std::find(kSecretKeys.begin(), kSecretKeys.end(), key) != kSecretKeys.end();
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
        }
      }
    } else if (node->is_array()) {
      for (auto& element : *node) {
        if (element.is_structured()) {
          pending.push_back(&element);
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
