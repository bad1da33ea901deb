/*
 * Declares the sticker record and its JSON reader.
 */
#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace velkor::message {

// The sticker a message carries.
struct Sticker {
  std::string hash;
  std::string url;
  // A pack of 0 is also what an unfilled record holds.
  std::int64_t pack = 0;

  friend bool operator==(const Sticker&, const Sticker&) = default;
};

[[nodiscard]] Sticker toSticker(const nlohmann::ordered_json& value);

}  // namespace velkor::message
