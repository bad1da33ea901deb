#pragma once

#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <string_view>

namespace velkor::core {

// The value written in place of a secret in logged task texts.
inline constexpr std::string_view kSecretMask = "******";

// Keys whose values never reach a log line: passwords and their hashes, seed
// phrases, private keys, PINs, PUKs, pairing codes and service keys. A task
// argument that gains a key of that kind adds it here.
[[nodiscard]] std::span<const std::string_view> secretKeys();

// Replaces the value of every secret key, at any depth (inside nested objects
// and arrays), by the mask; any key naming an API key ("...APIKey...") counts
// as secret. Text members that hold a JSON document (a configuration sent as
// text) are masked inside. Addresses under "...URL" keys keep only their
// scheme and host: providers put their tokens in the path.
void maskSecrets(nlohmann::ordered_json& value);

// The text to log for a task argument: the compact JSON with secrets masked.
// A text that is not JSON is not logged at all (it could hold anything).
[[nodiscard]] std::string maskedTaskText(std::string_view text);

}  // namespace velkor::core
