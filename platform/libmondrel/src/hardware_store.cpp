/*
 * Keeps the simulated hardware in memory (PC/SC, reader, cards by id and the inserted one) and
 * reads and writes it as one JSON file. load replaces the whole state, both at construction and
 * when the path changes, and falls back to the default hardware when it ends up with no card. The
 * methods that change the state do not write it: save has to be called afterwards.
 */
#include "hardware_store.h"

#include <cstdlib>

#include "json_file.h"

namespace velkor::mondrel {
namespace {

constexpr int kFormatVersion = 1;

// A relative XDG_DATA_HOME is ignored, as the XDG specification asks. With "data" there and HOME
// set to /home/user the result is /home/user/.local/share/Velkor; without a HOME it is the
// temporary folder.
std::filesystem::path dataFolder() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg && std::filesystem::path(xdg).is_absolute())
    return std::filesystem::path(xdg) / "Velkor";
  const char* home = std::getenv("HOME");
  if (home && *home) return std::filesystem::path(home) / ".local" / "share" / "Velkor";
  return std::filesystem::temp_directory_path() / "Velkor";
}

}  // namespace

std::filesystem::path HardwareStore::defaultPath() {
  // Names the file itself, not its folder, and is used as given.
  const char* configured = std::getenv("VELKOR_MONDREL_STATE");
  if (configured && *configured) return configured;
  return dataFolder() / "data" / "mondrel" / "simulator.json";
}

HardwareStore::HardwareStore(std::filesystem::path path) : path_(std::move(path)) { load(); }

// Changes not yet saved are lost: load clears the memory and nothing is written to the old path.
void HardwareStore::usePath(std::filesystem::path path) {
  path_ = std::move(path);
  load();
}

// Taking the reader away also takes the card out, and bringing it back does not insert it again.
void HardwareStore::setReaderPresent(bool present) {
  reader_ = present;
  if (!present) inserted_.reset();
}

// The pointer leads into cards_, so it must not be kept across resetToDefault or load, which clear
// the map.
SimulatedCard* HardwareStore::insertedCard() {
  if (!reader_ || !inserted_) return nullptr;
  auto it = cards_.find(*inserted_);
  return it == cards_.end() ? nullptr : &it->second;
}

void HardwareStore::insert(const std::string& id, bool supported) {
  // A known id keeps its card and content; supported matters only for a new one.
  if (!cards_.contains(id)) cards_.emplace(id, SimulatedCard::blank(id, supported));
  inserted_ = id;
  // Grows even when the same card is inserted again, so a count taken earlier reveals the
  // reinsertion.
  ++insertions_;
}

void HardwareStore::resetToDefault() {
  pcsc_ = true;
  reader_ = true;
  cards_.clear();
  inserted_.reset();
  insert(kDefaultCardId, true);
}

void HardwareStore::save() const {
  nlohmann::ordered_json cards = nlohmann::ordered_json::object();
  for (const auto& [id, card] : cards_) cards[id] = card.toJson();
  nlohmann::ordered_json out;
  out["version"] = kFormatVersion;
  out["pcsc"] = pcsc_;
  out["reader"] = reader_;
  out["inserted"] = inserted_ ? nlohmann::ordered_json(*inserted_) : nlohmann::ordered_json();
  out["cards"] = std::move(cards);
  writeJsonFile(path_, out);
}

nlohmann::json HardwareStore::publicJson() const {
  nlohmann::json out = {{"pcsc", pcsc_}, {"reader", reader_}};
  out["inserted"] = inserted_ ? nlohmann::json(*inserted_) : nlohmann::json();
  nlohmann::json cards = nlohmann::json::object();
  for (const auto& [id, card] : cards_) cards[id] = card.publicJson();
  out["cards"] = std::move(cards);
  return out;
}

// Missing pcsc and reader fields count as true, but a missing card list or one unreadable card
// marks the whole file as damaged. An inserted id that matches no card is passed over and leaves
// the reader empty.
void HardwareStore::readState(const nlohmann::ordered_json& value, bool& damaged) {
  pcsc_ = value.value("pcsc", true);
  reader_ = value.value("reader", true);
  if (!value.contains("cards") || !value["cards"].is_object()) {
    damaged = true;
    return;
  }
  for (const auto& [id, stored] : value["cards"].items()) {
    // The file is read as ordered_json and fromJson gets plain json, so the value is converted by
    // way of its text.
    auto card = SimulatedCard::fromJson(id, nlohmann::json::parse(stored.dump()));
    if (card) {
      cards_.emplace(id, std::move(*card));
    } else {
      damaged = true;
    }
  }
  if (value.contains("inserted") && value["inserted"].is_string()) {
    const auto id = value["inserted"].get<std::string>();
    if (cards_.contains(id)) {
      inserted_ = id;
      ++insertions_;
    }
  }
}

void HardwareStore::load() {
  cards_.clear();
  inserted_.reset();
  const JsonFile file = readJsonFile(path_);
  bool damaged = file.state == FileState::Damaged;
  if (file.state == FileState::Read) {
    // value() throws when a field has the wrong type, such as text for "reader"; that counts as
    // damage too.
    try {
      readState(file.value, damaged);
    } catch (const nlohmann::json::exception&) {
      damaged = true;
    }
  }
  if (damaged) {
    // Keep what cannot be read for inspection instead of overwriting it.
    setDamagedFileAside(path_);
    // Cards read before the damage was noticed go as well, so the default hardware is started
    // rather than a partial set.
    cards_.clear();
    inserted_.reset();
  }
  // A missing or damaged file starts the default hardware, written at the
  // first change.
  if (cards_.empty()) resetToDefault();
}

}  // namespace velkor::mondrel
