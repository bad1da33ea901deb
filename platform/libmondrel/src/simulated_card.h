#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "card_vault.h"
#include "velkor_keys/mnemonic.h"

// One simulated card: what its applet keeps, in the form the state file
// stores. Owned by the hardware store; flows reach it only through the engine
// lock. Credentials are checked by opening their wraps, so nothing here holds a
// PIN, PUK, pairing code or seed in clear.
namespace velkor::mondrel {

struct CardMetadata {
  std::string name;
  std::vector<std::string> walletPaths;
};

[[nodiscard]] bool isValidPin(std::string_view pin);           // 6 digits
[[nodiscard]] bool isValidPuk(std::string_view puk);           // 12 digits
[[nodiscard]] bool isValidPairingCode(std::string_view code);  // not empty

class SimulatedCard {
 public:
  static constexpr int kPinRetries = 3;
  static constexpr int kPukRetries = 5;
  static constexpr int kPairingSlots = 5;
  static constexpr int kAppletVersion = 1;

  enum class Check { Ok, Wrong, Blocked };
  struct CheckResult {
    Check outcome = Check::Wrong;
    keys::Bytes cardKey;  // set when Ok; wipe after use
  };

  // A blank card of the supported kind, or of another kind.
  [[nodiscard]] static SimulatedCard blank(std::string id, bool supported = true);

  [[nodiscard]] const std::string& id() const { return id_; }
  [[nodiscard]] bool supported() const { return supported_; }
  [[nodiscard]] const std::string& instanceUid() const { return instanceUid_; }
  [[nodiscard]] bool initialized() const { return initialized_; }
  [[nodiscard]] bool hasKeys() const { return sealedSeed_.has_value(); }
  [[nodiscard]] const std::string& keyUid() const { return keyUid_; }  // "0x…" or empty
  [[nodiscard]] int pinRetries() const { return pinRetries_; }
  [[nodiscard]] int pukRetries() const { return pukRetries_; }
  [[nodiscard]] int freePairingSlots() const;
  [[nodiscard]] const std::optional<CardMetadata>& metadata() const { return metadata_; }

  // Wipes everything the applet holds; a new instance uid marks the new life.
  void factoryReset();
  // Sets PIN, PUK and pairing code of a blank card; returns the new card key.
  [[nodiscard]] keys::Bytes initialize(std::string_view pin, std::string_view puk,
                                       std::string_view pairingCode);

  // A wrong try uses up one attempt; a right one restores them all.
  [[nodiscard]] CheckResult verifyPin(std::string_view pin);
  [[nodiscard]] CheckResult verifyPuk(std::string_view puk);
  void setPin(const keys::Bytes& cardKey, std::string_view pin);
  void setPuk(const keys::Bytes& cardKey, std::string_view puk);
  void setPairingCode(std::string_view code);
  [[nodiscard]] bool pairingCodeMatches(std::string_view code) const;
  void setRetries(int pinRetries, int pukRetries);

  // Pairing slots hold the digest of a computer's pairing key.
  [[nodiscard]] std::optional<int> addPairing(const keys::Bytes& pairingKey);
  [[nodiscard]] bool isPaired(int index, const keys::Bytes& pairingKey) const;
  void removePairing(int index);
  void removeOtherPairings(int keepIndex);
  // Occupies or frees slots of other computers until `count` are free; the
  // slot in `keepIndex` (our own pairing, or -1) is left alone.
  void setFreePairingSlots(int count, int keepIndex);

  void loadSeed(const keys::Bytes& cardKey, const keys::Seed& seed);
  // Throws when the card holds no keys or the card key does not open them.
  [[nodiscard]] keys::Seed readSeed(const keys::Bytes& cardKey) const;
  void deleteKeys();
  void setMetadata(CardMetadata metadata) { metadata_ = std::move(metadata); }

  [[nodiscard]] nlohmann::json toJson() const;
  // nullopt when the stored form is damaged.
  [[nodiscard]] static std::optional<SimulatedCard> fromJson(std::string id,
                                                             const nlohmann::json& value);
  // What tests may see: no wraps, no digests.
  [[nodiscard]] nlohmann::json publicJson() const;

 private:
  std::string id_;
  bool supported_ = true;
  std::string instanceUid_;
  bool initialized_ = false;
  int pinRetries_ = kPinRetries;
  int pukRetries_ = kPukRetries;
  std::optional<vault::CredentialWrap> pinWrap_;
  std::optional<vault::CredentialWrap> pukWrap_;
  std::optional<vault::CredentialHash> pairingCode_;
  std::vector<std::optional<keys::Bytes>> pairingSlots_ =
      std::vector<std::optional<keys::Bytes>>(kPairingSlots);
  std::string keyUid_;
  std::optional<vault::SealedBox> sealedSeed_;
  std::optional<CardMetadata> metadata_;
};

}  // namespace velkor::mondrel
