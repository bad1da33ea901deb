#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "simulated_card.h"

// The simulated hardware around the flows: the PC/SC service, the reader, the
// card in it and every card the tests have used, kept in one JSON file. Owned
// by the flow engine and used only under its lock.
namespace velkor::mondrel {

class HardwareStore {
 public:
  static constexpr const char* kDefaultCardId = "card-1";

  // VELKOR_MONDREL_STATE, else "data/mondrel/simulator.json" in the data
  // folder ($XDG_DATA_HOME/Velkor, default ~/.local/share/Velkor).
  [[nodiscard]] static std::filesystem::path defaultPath();

  explicit HardwareStore(std::filesystem::path path);

  // Switches to another file and loads it (a missing file starts the default
  // hardware: service and reader present, a blank card inserted).
  void usePath(std::filesystem::path path);
  [[nodiscard]] const std::filesystem::path& path() const { return path_; }

  [[nodiscard]] bool pcscAvailable() const { return pcsc_; }
  [[nodiscard]] bool readerPresent() const { return reader_; }
  void setPcscAvailable(bool available) { pcsc_ = available; }
  void setReaderPresent(bool present);

  // The card in the reader, or null.
  [[nodiscard]] SimulatedCard* insertedCard();
  // Grows at every insertion, so a flow notices a card taken out and put back.
  [[nodiscard]] std::uint64_t insertionCount() const { return insertions_; }
  // Puts the card with this id into the reader (an unknown id makes a blank
  // card of the given kind), taking out the one there.
  void insert(const std::string& id, bool supported);
  void remove() { inserted_.reset(); }

  void resetToDefault();
  // Throws std::runtime_error when the file cannot be written.
  void save() const;
  [[nodiscard]] nlohmann::json publicJson() const;

 private:
  void load();
  void readState(const nlohmann::ordered_json& value, bool& damaged);

  std::filesystem::path path_;
  bool pcsc_ = true;
  bool reader_ = true;
  std::optional<std::string> inserted_;
  std::map<std::string, SimulatedCard> cards_;
  std::uint64_t insertions_ = 0;
};

}  // namespace velkor::mondrel
