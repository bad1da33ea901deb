#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "simulated_card.h"

// Steps that many flows share: taking the card, checking its kind and
// content, pairing with it and opening it with the PIN (or the PUK when the
// PIN is used up). Each step reports what it needs and waits, like the card
// library does, until the app supplies it.
namespace velkor::mondrel {

class FlowContext;

// A look at the card's public state.
struct CardInfo {
  bool supported = true;
  bool initialized = false;
  bool hasKeys = false;
  std::string instanceUid;
  std::string keyUid;  // "0x…" or empty
  int pinRetries = 0;
  int pukRetries = 0;
  int freePairingSlots = 0;
  std::optional<CardMetadata> metadata;

  [[nodiscard]] static CardInfo of(const SimulatedCard& card);
};

// The pairing code a card gets when the app gives none, and the one tried
// before asking: VELKOR_MONDREL_PAIRING_CODE, else a fixed default.
[[nodiscard]] std::string defaultPairingCode();

[[nodiscard]] CardInfo readCard(FlowContext& ctx);
// The fields every event about a read card carries: instance uid, key uid
// (only when the card holds keys, without "0x"), free pairing slots and, for an
// initialised card, the attempts left.
[[nodiscard]] nlohmann::json status(const CardInfo& info);
[[nodiscard]] nlohmann::json withError(nlohmann::json event, std::string_view error);

// Waits for a card and asks for another one while it is not of our kind.
CardInfo selectCard(FlowContext& ctx);
// Asks for another card while this one holds no keys.
void requireKeys(FlowContext& ctx, const CardInfo& info);
// Asks for another card while this one is blank.
void requireInitialized(FlowContext& ctx, const CardInfo& info);
// Uses this computer's pairing with the card, or pairs (asking for the pairing
// code when the default one does not fit; asking for another card when no
// slot is free).
void ensurePaired(FlowContext& ctx);
// Opens the card: the PIN, or, once the PIN is used up, the PUK and a new PIN.
// Afterwards the session holds the card key.
void authenticate(FlowContext& ctx);
// The card's seed, read in an authenticated session and overwritten when the
// holder goes.
class CardSeed {
 public:
  explicit CardSeed(FlowContext& ctx);
  ~CardSeed();
  CardSeed(const CardSeed&) = delete;
  CardSeed& operator=(const CardSeed&) = delete;
  [[nodiscard]] const keys::Seed& get() const { return seed_; }

 private:
  keys::Seed seed_{};
};

// Wipes the card (an explicit factory reset), drops this computer's pairing
// with it and forgets what the session knew.
CardInfo resetCard(FlowContext& ctx);

// Ends the flow with this error and the card's status.
[[noreturn]] void fail(FlowContext& ctx, std::string_view error);

}  // namespace velkor::mondrel
