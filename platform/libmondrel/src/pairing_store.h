#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "velkor_keys/bytes.h"

// This computer's pairings with cards, in the pairings file whose path the app
// hands over at start: one member per card, named by the card's instance uid,
// holding {"key": pairing key (hex), "index": slot}. The app reads "key" from
// it. Without a path the pairings live in memory only. Used under the engine
// lock.
namespace velkor::mondrel {

class PairingStore {
 public:
  struct Pairing {
    keys::Bytes key;
    int index = -1;
  };

  // Takes the file at `path` (a missing file is created holding {}); an empty
  // text when fine, otherwise why not.
  [[nodiscard]] std::string open(const std::filesystem::path& path);
  [[nodiscard]] std::optional<Pairing> find(const std::string& instanceUid);
  // The new entry goes last; throws when the file cannot be written.
  void put(const std::string& instanceUid, const Pairing& pairing);
  void remove(const std::string& instanceUid);

 private:
  void reload();
  void save() const;

  std::optional<std::filesystem::path> path_;
  nlohmann::ordered_json entries_ = nlohmann::ordered_json::object();
};

}  // namespace velkor::mondrel
