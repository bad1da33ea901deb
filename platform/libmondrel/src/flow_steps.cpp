/*
 * Carries a flow from whatever card is on the reader to one that is paired and opened. A flow
 * calls selectCard, checks the content with requireKeys or requireInitialized, then calls
 * authenticate, which pairs first and then verifies the PIN or goes through unblock. What is
 * learned stays in the CardSession of the context: the paired, pukVerified and authenticated marks
 * and the card key, which CardSeed and later writes need. Steps that need input loop: they look
 * for the parameter, ask when it is absent and start again with a fresh look at the card.
 */
#include "flow_steps.h"

#include <openssl/crypto.h>

#include <cstdlib>

#include "flow_context.h"
#include "protocol.h"

namespace velkor::mondrel {
namespace {

constexpr std::string_view kBuiltInPairingCode = "MondrelDefaultPairing";

// "0xab12" becomes "ab12"; text without the prefix, the empty one included, comes back as it is.
std::string withoutPrefix(const std::string& hex) {
  return hex.starts_with("0x") ? hex.substr(2) : hex;
}

// Entered from authenticate when no PIN attempts are left. An accepted PUK is remembered in the
// session, so the rounds that still wait for the new PIN do not ask for the PUK or spend an
// attempt again.
void unblock(FlowContext& ctx) {
  for (;;) {
    const CardInfo info = readCard(ctx);
    if (info.pukRetries <= 0) ctx.askForAnotherCard(withError(status(info), code::kPukRetries));
    CardSession& session = ctx.session();
    if (!session.pukVerified) {
      auto puk = ctx.text(param::kPuk);
      if (!puk) {
        ctx.ask(response::kEnterPuk, withError(status(info), ""));
        continue;
      }
      auto checked = ctx.write([&](SimulatedCard& card) { return card.verifyPuk(*puk); });
      keys::wipe(*puk);
      if (checked.outcome != SimulatedCard::Check::Ok) {
        // Without the drop the next round would find the same PUK and spend another attempt on it.
        ctx.drop(param::kPuk);
        // The attempts in info were read before the check, so the card is read again for the
        // event.
        ctx.ask(response::kEnterPuk, withError(status(readCard(ctx)), code::kPuk));
        continue;
      }
      // Move assignment does not clear the old buffer, so the old key is overwritten first.
      keys::wipe(session.cardKey);
      session.cardKey = std::move(checked.cardKey);
      session.pukVerified = true;
    }
    auto newPin = ctx.text(param::kNewPin);
    if (!newPin) {
      ctx.ask(response::kEnterNewPin, withError(status(info), code::kUnblocking));
      continue;
    }
    if (!isValidPin(*newPin)) fail(ctx, code::kInvalidPin);
    // Needs the card key that the PUK check returned, hence the order: PUK first, new PIN second.
    ctx.write([&](SimulatedCard& card) { card.setPin(session.cardKey, *newPin); });
    keys::wipe(*newPin);
    session.authenticated = true;
    return;
  }
}

}  // namespace

CardInfo CardInfo::of(const SimulatedCard& card) {
  return {card.supported(),   card.initialized(),      card.hasKeys(),
          card.instanceUid(), card.keyUid(),           card.pinRetries(),
          card.pukRetries(),  card.freePairingSlots(), card.metadata()};
}

std::string defaultPairingCode() {
  // A variable that is set but empty counts as not set.
  const char* configured = std::getenv("VELKOR_MONDREL_PAIRING_CODE");
  return configured && *configured ? std::string(configured) : std::string(kBuiltInPairingCode);
}

CardInfo readCard(FlowContext& ctx) {
  return ctx.read([](SimulatedCard& card) { return CardInfo::of(card); });
}

nlohmann::json status(const CardInfo& info) {
  nlohmann::json out = nlohmann::json::object();
  if (!info.instanceUid.empty()) out[key::kInstanceUid] = info.instanceUid;
  if (info.hasKeys) out[key::kKeyUid] = withoutPrefix(info.keyUid);
  out[key::kFreePairingSlots] = info.freePairingSlots;
  if (info.initialized) {
    out[key::kPinRetries] = info.pinRetries;
    out[key::kPukRetries] = info.pukRetries;
  }
  return out;
}

nlohmann::json withError(nlohmann::json event, std::string_view error) {
  event[key::kError] = error;
  return event;
}

// There is no loop here: returning info only for a supported card relies on askForAnotherCard not
// coming back.
CardInfo selectCard(FlowContext& ctx) {
  ctx.connect();
  const CardInfo info = readCard(ctx);
  if (!info.supported) ctx.askForAnotherCard({{key::kError, code::kNotAMondrel}});
  return info;
}

void requireKeys(FlowContext& ctx, const CardInfo& info) {
  if (!info.initialized || !info.hasKeys)
    ctx.askForAnotherCard(withError(status(info), code::kNoKeys));
}

// Lets an initialised card without keys pass, unlike requireKeys; a blank one is reported with the
// same code.
void requireInitialized(FlowContext& ctx, const CardInfo& info) {
  if (!info.initialized) ctx.askForAnotherCard(withError(status(info), code::kNoKeys));
}

void ensurePaired(FlowContext& ctx) {
  CardSession& session = ctx.session();
  while (!session.paired) {
    // A stored pairing counts only while the card itself confirms its index and key. A record the
    // card no longer knows leads to a new pairing below.
    const bool known = ctx.read([&](SimulatedCard& card) {
      auto pairing = ctx.pairings().find(card.instanceUid());
      return pairing && card.isPaired(pairing->index, pairing->key);
    });
    if (known) {
      session.paired = true;
      return;
    }
    const CardInfo info = readCard(ctx);
    if (info.freePairingSlots <= 0)
      ctx.askForAnotherCard(withError(status(info), code::kFreePairingSlots));
    // The app's code goes first, else the default, so the first round can pair without asking
    // anything.
    std::string pairingCode = ctx.text(param::kPairingPass).value_or(defaultPairingCode());
    const bool paired = ctx.write([&](SimulatedCard& card) {
      if (!card.pairingCodeMatches(pairingCode)) return false;
      // The same random key goes to the card and into this computer's pairings, together with the
      // slot index; the check at the top of the loop needs all three to agree. If no slot is
      // given, nothing is stored and the result is treated like a code that does not fit.
      const keys::Bytes pairingKey = vault::randomBytes(32);
      const auto index = card.addPairing(pairingKey);
      if (!index) return false;
      ctx.pairings().put(card.instanceUid(), {pairingKey, *index});
      return true;
    });
    keys::wipe(pairingCode);
    if (paired) {
      session.paired = true;
      return;
    }
    ctx.drop(param::kPairingPass);
    ctx.ask(response::kEnterPairing, withError(status(readCard(ctx)), code::kPairing));
  }
}

// Returns right after pairing if the session is already authenticated. The PUK count is looked at
// before the PIN count: with 3 PIN and 0 PUK attempts another card is asked for, with 0 PIN and 5
// PUK attempts unblock takes over.
void authenticate(FlowContext& ctx) {
  ensurePaired(ctx);
  CardSession& session = ctx.session();
  while (!session.authenticated) {
    const CardInfo info = readCard(ctx);
    if (info.pukRetries <= 0) ctx.askForAnotherCard(withError(status(info), code::kPukRetries));
    if (info.pinRetries <= 0) {
      unblock(ctx);
      return;
    }
    auto pin = ctx.text(param::kPin);
    if (!pin) {
      ctx.ask(response::kEnterPin, withError(status(info), ""));
      continue;
    }
    auto checked = ctx.write([&](SimulatedCard& card) { return card.verifyPin(*pin); });
    keys::wipe(*pin);
    if (checked.outcome == SimulatedCard::Check::Ok) {
      keys::wipe(session.cardKey);
      session.cardKey = std::move(checked.cardKey);
      session.authenticated = true;
      return;
    }
    // A wrong PIN is never tried again by itself.
    ctx.drop(param::kPin);
    // Any outcome other than Ok or Wrong goes straight to the next round, where the fresh count
    // decides between asking for a PIN and unblocking.
    if (checked.outcome == SimulatedCard::Check::Wrong) {
      ctx.ask(response::kEnterPin, withError(status(readCard(ctx)), code::kPin));
    }
  }
}

// Reads with the session's card key, so authenticate has to come before the construction.
CardSeed::CardSeed(FlowContext& ctx) {
  seed_ = ctx.read([&](SimulatedCard& card) { return card.readSeed(ctx.session().cardKey); });
}

// A plain memset on an object about to die may be optimised away; OPENSSL_cleanse is not.
CardSeed::~CardSeed() { OPENSSL_cleanse(seed_.data(), seed_.size()); }

CardInfo resetCard(FlowContext& ctx) {
  const CardInfo info = ctx.write([&](SimulatedCard& card) {
    // The pairing is filed under the uid from before the reset, so that uid is taken first.
    const std::string oldUid = card.instanceUid();
    card.factoryReset();
    ctx.pairings().remove(oldUid);
    return CardInfo::of(card);
  });
  keys::wipe(ctx.session().cardKey);
  // A fresh session clears the paired and authenticated marks, so the wiped card has to go through
  // those steps again. The key is wiped beforehand because the assignment would not overwrite its
  // bytes.
  ctx.session() = CardSession{};
  return info;
}

void fail(FlowContext& ctx, std::string_view error) {
  FlowContext::end(withError(status(readCard(ctx)), error));
}

}  // namespace velkor::mondrel
