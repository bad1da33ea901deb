/*
 * Holds the state of one simulated card and the rules for changing it. A random card key is
 * wrapped once under the PIN and once under the PUK, so either credential opens the same key.
 * verifyPin and verifyPuk hand that key out; the caller passes it on to loadSeed and readSeed for
 * the seed, or to setPin and setPuk to wrap it again. No method takes a lock, so callers must keep
 * calls on one card from overlapping. toJson and fromJson carry the state through storage, while
 * publicJson gives a view without wraps or digests.
 */
#include "simulated_card.h"

#include <sys/random.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>

#include "velkor_keys/derived_key.h"

namespace velkor::mondrel {
namespace {

// Each purpose is passed both when a secret is closed and when it is opened, so the two sides must
// keep using the same text, also for cards already stored.
constexpr std::string_view kPinPurpose = "mondrel-pin";
constexpr std::string_view kPukPurpose = "mondrel-puk";
constexpr std::string_view kSeedPurpose = "mondrel-seed";
constexpr std::size_t kCardKeySize = 32;

// Compares against '0' to '9' directly, so the locale plays no part; the length is in bytes, and
// "12345" fails where 6 are wanted.
bool allDigits(std::string_view text, std::size_t length) {
  return text.size() == length &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The instance UID is public (a card tells it to anyone who asks), so the
// kernel's random source will do: a blank card made at the library's start
// does not start OpenSSL's generator.
std::string newInstanceUid() {
  keys::Bytes uid(16);
  std::size_t filled = 0;
  while (filled < uid.size()) {
    // The call may deliver fewer bytes than asked for, so each pass requests only the rest.
    const ssize_t n = ::getrandom(uid.data() + filled, uid.size() - filled, 0);
    if (n < 0 && errno == EINTR) continue;
    // Any failure other than an interrupted call drops the bytes gathered so far and takes a whole
    // uid from the vault's generator.
    if (n <= 0) return keys::toHex(vault::randomBytes(uid.size()));
    filled += static_cast<std::size_t>(n);
  }
  return keys::toHex(uid);
}

// Takes a long long so that an oversized stored number is limited before it is narrowed: with max
// 3, 9 becomes 3 and -1 becomes 0.
int clampRetries(long long value, int max) {
  return static_cast<int>(std::clamp<long long>(value, 0, max));
}

// Tells a field that is absent or null, which is allowed, from one that is present but unreadable.
// The flag is only ever raised here, so one flag can collect the result of several calls.
template <typename T>
std::optional<T> optionalField(const nlohmann::json& value, const char* name, bool& damaged) {
  if (!value.contains(name) || value[name].is_null()) return std::nullopt;
  auto parsed = T::fromJson(value[name]);
  if (!parsed) damaged = true;
  return parsed;
}

}  // namespace

bool isValidPin(std::string_view pin) { return allDigits(pin, 6); }
bool isValidPuk(std::string_view puk) { return allDigits(puk, 12); }
bool isValidPairingCode(std::string_view code) { return !code.empty(); }

// Whatever is not set here keeps its member default: full retry counters, empty pairing slots, no
// credentials and no keys.
SimulatedCard SimulatedCard::blank(std::string id, bool supported) {
  SimulatedCard card;
  card.id_ = std::move(id);
  card.supported_ = supported;
  card.instanceUid_ = newInstanceUid();
  return card;
}

int SimulatedCard::freePairingSlots() const {
  return static_cast<int>(std::count_if(pairingSlots_.begin(), pairingSlots_.end(),
                                        [](const auto& slot) { return !slot.has_value(); }));
}

void SimulatedCard::factoryReset() {
  // Only the id and the kind survive the reset; pairings, counters, keys and metadata fall back to
  // those of a blank card.
  const std::string id = id_;
  const bool supported = supported_;
  *this = blank(id, supported);
}

keys::Bytes SimulatedCard::initialize(std::string_view pin, std::string_view puk,
                                      std::string_view pairingCode) {
  // Thrown before anything is touched. The format of the credentials is not checked here;
  // isValidPin and its siblings are for the caller to apply first.
  if (initialized_) throw std::logic_error("card is already initialised");
  keys::Bytes cardKey = vault::randomBytes(kCardKeySize);
  pinWrap_ = vault::wrap(pin, cardKey, kPinPurpose);
  pukWrap_ = vault::wrap(puk, cardKey, kPukPurpose);
  pairingCode_ = vault::hashCredential(pairingCode);
  pinRetries_ = kPinRetries;
  pukRetries_ = kPukRetries;
  // Set last, so that if a wrap or the hash throws, the card still counts as uninitialised.
  initialized_ = true;
  return cardKey;
}

SimulatedCard::CheckResult SimulatedCard::verifyPin(std::string_view pin) {
  if (!initialized_ || !pinWrap_) return {Check::Wrong, {}};
  // Comes before the unwrap, so at zero attempts even the right PIN is refused. From 3 attempts,
  // three wrong PINs each answer Wrong and the fourth try answers Blocked.
  if (pinRetries_ <= 0) return {Check::Blocked, {}};
  auto key = vault::unwrap(pin, *pinWrap_, kPinPurpose);
  if (!key) {
    --pinRetries_;
    return {Check::Wrong, {}};
  }
  pinRetries_ = kPinRetries;
  return {Check::Ok, std::move(*key)};
}

// Follows verifyPin with its own counter. Success leaves the PIN counter alone; unblocking the PIN
// takes a setPin with the key returned here.
SimulatedCard::CheckResult SimulatedCard::verifyPuk(std::string_view puk) {
  if (!initialized_ || !pukWrap_) return {Check::Wrong, {}};
  if (pukRetries_ <= 0) return {Check::Blocked, {}};
  auto key = vault::unwrap(puk, *pukWrap_, kPukPurpose);
  if (!key) {
    --pukRetries_;
    return {Check::Wrong, {}};
  }
  pukRetries_ = kPukRetries;
  return {Check::Ok, std::move(*key)};
}

// Wraps the existing card key under the new PIN, so the PUK wrap and the sealed seed stay usable.
// The key must be the one from initialize or a successful check; a different one would not open
// the seed.
void SimulatedCard::setPin(const keys::Bytes& cardKey, std::string_view pin) {
  pinWrap_ = vault::wrap(pin, cardKey, kPinPurpose);
  pinRetries_ = kPinRetries;
}

void SimulatedCard::setPuk(const keys::Bytes& cardKey, std::string_view puk) {
  pukWrap_ = vault::wrap(puk, cardKey, kPukPurpose);
  pukRetries_ = kPukRetries;
}

void SimulatedCard::setPairingCode(std::string_view code) {
  pairingCode_ = vault::hashCredential(code);
}

// Wrong codes are not counted, unlike wrong PINs and PUKs.
bool SimulatedCard::pairingCodeMatches(std::string_view code) const {
  return initialized_ && pairingCode_ && vault::matches(code, *pairingCode_);
}

void SimulatedCard::setRetries(int pinRetries, int pukRetries) {
  pinRetries_ = std::clamp(pinRetries, 0, kPinRetries);
  pukRetries_ = std::clamp(pukRetries, 0, kPukRetries);
}

// Takes the lowest free slot and returns its index, or nullopt when all are taken. It does not
// look for the same key in another slot.
std::optional<int> SimulatedCard::addPairing(const keys::Bytes& pairingKey) {
  for (std::size_t i = 0; i < pairingSlots_.size(); ++i) {
    if (!pairingSlots_[i]) {
      pairingSlots_[i] = vault::pairingKeyDigest(pairingKey);
      return static_cast<int>(i);
    }
  }
  return std::nullopt;
}

// The key must match in the very slot named by the index; a match in another slot does not count.
bool SimulatedCard::isPaired(int index, const keys::Bytes& pairingKey) const {
  if (index < 0 || index >= static_cast<int>(pairingSlots_.size())) return false;
  const auto& slot = pairingSlots_[static_cast<std::size_t>(index)];
  return slot && *slot == vault::pairingKeyDigest(pairingKey);
}

void SimulatedCard::removePairing(int index) {
  if (index >= 0 && index < static_cast<int>(pairingSlots_.size()))
    pairingSlots_[static_cast<std::size_t>(index)].reset();
}

// An index outside the slots, such as -1, clears them all.
void SimulatedCard::removeOtherPairings(int keepIndex) {
  for (std::size_t i = 0; i < pairingSlots_.size(); ++i) {
    if (static_cast<int>(i) != keepIndex) pairingSlots_[i].reset();
  }
}

void SimulatedCard::setFreePairingSlots(int count, int keepIndex) {
  count = std::clamp(count, 0, kPairingSlots);
  // At most one of the two loops does anything, and the free count is taken anew on each pass.
  // With 5 free and a count of 2, slots 0, 1 and 2 are filled.
  for (std::size_t i = 0; i < pairingSlots_.size() && freePairingSlots() > count; ++i) {
    if (!pairingSlots_[i]) pairingSlots_[i] = vault::randomBytes(32);  // another computer's pairing
  }
  // An occupied kept slot is never freed, so asking for 5 then ends with 4 free.
  for (std::size_t i = 0; i < pairingSlots_.size() && freePairingSlots() < count; ++i) {
    if (pairingSlots_[i] && static_cast<int>(i) != keepIndex) pairingSlots_[i].reset();
  }
}

void SimulatedCard::loadSeed(const keys::Bytes& cardKey, const keys::Seed& seed) {
  keys::Bytes plain(seed.begin(), seed.end());
  auto master = keys::masterKey(seed);
  sealedSeed_ = vault::seal(cardKey, plain, kSeedPurpose);
  // Must be set together with the sealed seed, since fromJson rejects a card that has one without
  // the other.
  keyUid_ = master.keyUid;
  keys::wipe(master.key.privateKey);
  keys::wipe(plain);
}

keys::Seed SimulatedCard::readSeed(const keys::Bytes& cardKey) const {
  if (!sealedSeed_) throw std::runtime_error("the card holds no keys");
  auto plain = vault::open(cardKey, *sealedSeed_, kSeedPurpose);
  // The size is checked before the copy, because the seed is a fixed-size array that longer data
  // would overrun.
  if (!plain || plain->size() != keys::Seed{}.size())
    throw std::runtime_error("the card's keys cannot be read");
  keys::Seed seed{};
  std::copy(plain->begin(), plain->end(), seed.begin());
  keys::wipe(*plain);
  return seed;
}

void SimulatedCard::deleteKeys() {
  sealedSeed_.reset();
  keyUid_.clear();
  metadata_.reset();
}

nlohmann::json SimulatedCard::toJson() const {
  nlohmann::json slots = nlohmann::json::array();
  // Empty slots are written as null to hold their place, because a pairing is known by its index.
  for (const auto& slot : pairingSlots_)
    slots.push_back(slot ? nlohmann::json(keys::toHex(*slot)) : nlohmann::json());
  nlohmann::json out = {
      {"supported", supported_},   {"instanceUid", instanceUid_}, {"initialized", initialized_},
      {"pinRetries", pinRetries_}, {"pukRetries", pukRetries_},   {"pairingSlots", slots},
      {"keyUid", keyUid_},
  };
  out["pinWrap"] = pinWrap_ ? pinWrap_->toJson() : nlohmann::json();
  out["pukWrap"] = pukWrap_ ? pukWrap_->toJson() : nlohmann::json();
  out["pairingCode"] = pairingCode_ ? pairingCode_->toJson() : nlohmann::json();
  out["sealedSeed"] = sealedSeed_ ? sealedSeed_->toJson() : nlohmann::json();
  if (metadata_) {
    out["metadata"] = {{"name", metadata_->name}, {"walletPaths", metadata_->walletPaths}};
  } else {
    out["metadata"] = nullptr;
  }
  return out;
}

std::optional<SimulatedCard> SimulatedCard::fromJson(std::string id, const nlohmann::json& value) {
  try {
    if (!value.is_object()) return std::nullopt;
    SimulatedCard card;
    card.id_ = std::move(id);
    card.supported_ = value.value("supported", true);
    card.instanceUid_ = value.value("instanceUid", std::string());
    card.initialized_ = value.value("initialized", false);
    // A missing counter reads as 0, which means blocked, not as a full set of attempts.
    card.pinRetries_ = clampRetries(value.value("pinRetries", 0LL), kPinRetries);
    card.pukRetries_ = clampRetries(value.value("pukRetries", 0LL), kPukRetries);
    card.keyUid_ = value.value("keyUid", std::string());
    bool damaged = false;
    card.pinWrap_ = optionalField<vault::CredentialWrap>(value, "pinWrap", damaged);
    card.pukWrap_ = optionalField<vault::CredentialWrap>(value, "pukWrap", damaged);
    card.pairingCode_ = optionalField<vault::CredentialHash>(value, "pairingCode", damaged);
    card.sealedSeed_ = optionalField<vault::SealedBox>(value, "sealedSeed", damaged);
    if (damaged || card.instanceUid_.empty()) return std::nullopt;
    if (card.initialized_ && (!card.pinWrap_ || !card.pukWrap_ || !card.pairingCode_))
      return std::nullopt;
    // True when both or neither would be there in part: a seed without a key uid, or a key uid
    // without a seed, counts as damage.
    if (card.sealedSeed_.has_value() == card.keyUid_.empty()) return std::nullopt;
    if (value.contains("pairingSlots") && value["pairingSlots"].is_array()) {
      const auto& slots = value["pairingSlots"];
      // Surplus stored slots are ignored and missing ones stay empty.
      for (std::size_t i = 0; i < slots.size() && i < card.pairingSlots_.size(); ++i) {
        if (slots[i].is_string())
          card.pairingSlots_[i] = keys::fromHex(slots[i].get<std::string>());
      }
    }
    // Metadata that is not an object is dropped without rejecting the card, as are wallet paths
    // that are not text.
    const auto& meta = value.contains("metadata") ? value["metadata"] : nlohmann::json();
    if (meta.is_object()) {
      CardMetadata metadata{meta.value("name", std::string()), {}};
      if (meta.contains("walletPaths") && meta["walletPaths"].is_array()) {
        for (const auto& path : meta["walletPaths"]) {
          if (path.is_string()) metadata.walletPaths.push_back(path.get<std::string>());
        }
      }
      card.metadata_ = std::move(metadata);
    }
    return card;
  } catch (const nlohmann::json::exception&) {
    // A field of the wrong type makes value() throw, which ends here as a damaged card.
    return std::nullopt;
  }
}

nlohmann::json SimulatedCard::publicJson() const {
  nlohmann::json out = {
      {"id", id_},
      {"supported", supported_},
      {"instanceUid", instanceUid_},
      {"initialized", initialized_},
      {"hasKeys", hasKeys()},
      {"keyUid", keyUid_},
      {"pinRetries", pinRetries_},
      {"pukRetries", pukRetries_},
      {"freePairingSlots", freePairingSlots()},
  };
  if (metadata_) {
    out["metadata"] = {{"name", metadata_->name}, {"walletPaths", metadata_->walletPaths}};
  } else {
    out["metadata"] = nullptr;
  }
  return out;
}

}  // namespace velkor::mondrel
