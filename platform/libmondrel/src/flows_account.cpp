// Flows that read, load or wipe the card's keys: GetAppInfo, RecoverAccount,
// LoadAccount and Login.
#include <openssl/crypto.h>

#include "flow_context.h"
#include "flow_steps.h"
#include "flows.h"
#include "key_export.h"
#include "protocol.h"
#include "velkor_keys/mnemonic.h"

namespace velkor::mondrel {
namespace {

constexpr int kDefaultMnemonicLength = 12;

bool isValidMnemonic(const std::string& mnemonic) { return keys::validateMnemonic(mnemonic).valid; }

// Takes 12, 15, 18, 21 or 24 and uses the default for the rest: 13, 27 and the text "24" all give
// 12. Reading a long long first keeps a huge number from being cut down to int before the range
// check.
int mnemonicLength(FlowContext& ctx) {
  const nlohmann::json given = ctx.value(param::kMnemonicLength);
  if (!given.is_number_integer()) return kDefaultMnemonicLength;
  const auto words = given.get<long long>();
  return words >= 12 && words <= 24 && words % 3 == 0 ? static_cast<int>(words)
                                                      : kDefaultMnemonicLength;
}

// keyUID is present here even when it is empty, whereas status leaves the field out for a card
// without keys.
nlohmann::json applicationInfo(const CardInfo& info) {
  std::string keyUid = info.keyUid;
  if (keyUid.starts_with("0x")) keyUid.erase(0, 2);
  return {
      {"initialized", info.initialized},
      {"instanceUID", info.instanceUid},
      {"version", SimulatedCard::kAppletVersion},
      {"availableSlots", info.freePairingSlots},
      {"keyUID", keyUid},
  };
}

// Sets PIN, PUK and pairing code of a blank card, asking for what is missing,
// and pairs this computer with it.
void initializeCard(FlowContext& ctx, const CardInfo& info) {
  // Each answer restarts the round, so PIN and PUK are both present and valid before anything is
  // written to the card. The pairing code is never asked for: without one from the app the default
  // is set.
  for (;;) {
    auto newPin = ctx.text(param::kNewPin);
    if (!newPin) {
      ctx.ask(response::kEnterNewPin, withError(status(info), code::kRequireInit));
      continue;
    }
    if (!isValidPin(*newPin)) fail(ctx, code::kInvalidPin);
    auto newPuk = ctx.text(param::kNewPuk);
    if (!newPuk) {
      ctx.ask(response::kEnterNewPuk, withError(status(info), code::kRequireInit));
      continue;
    }
    if (!isValidPuk(*newPuk)) fail(ctx, code::kInvalidPuk);
    std::string pairingCode = ctx.text(param::kNewPairingPass).value_or(defaultPairingCode());
    CardSession& session = ctx.session();
    session.cardKey = ctx.write([&](SimulatedCard& card) {
      keys::Bytes cardKey = card.initialize(*newPin, *newPuk, pairingCode);
      const keys::Bytes pairingKey = vault::randomBytes(32);
      // With no slot given nothing is stored, and ensurePaired below has to pair by itself.
      if (const auto index = card.addPairing(pairingKey))
        ctx.pairings().put(card.instanceUid(), {pairingKey, *index});
      return cardKey;
    });
    keys::wipe(*newPin);
    keys::wipe(*newPuk);
    keys::wipe(pairingCode);
    session.authenticated = true;
    // Normally finds the pairing stored just above and only marks the session as paired.
    ensurePaired(ctx);
    return;
  }
}

}  // namespace

// Needs neither pairing nor PIN, since it reports public state only. Success is marked with kOk
// here, while the other flows of this group send an empty error.
nlohmann::json getAppInfoFlow(FlowContext& ctx) {
  CardInfo info = selectCard(ctx);
  if (ctx.flag(param::kFactoryReset)) {
    info = resetCard(ctx);
    ctx.drop(param::kFactoryReset);
  }
  nlohmann::json event = status(info);
  event[key::kApplicationInfo] = applicationInfo(info);
  return withError(std::move(event), code::kOk);
}

// The seed can be read only after authenticate has put the card key into the session; it is
// overwritten when the flow returns or is left by an exception. The status is read again because
// pairing and PIN checks can change the free slots and attempts.
nlohmann::json loginFlow(FlowContext& ctx) {
  const CardInfo info = selectCard(ctx);
  requireKeys(ctx, info);
  authenticate(ctx);
  const CardSeed seed(ctx);
  nlohmann::json event = status(readCard(ctx));
  event.update(keyexport::loginKeys(seed.get()));
  return withError(std::move(event), "");
}

nlohmann::json recoverAccountFlow(FlowContext& ctx) {
  CardInfo info = selectCard(ctx);
  if (ctx.flag(param::kFactoryReset)) {
    info = resetCard(ctx);
    ctx.drop(param::kFactoryReset);
  }
  // After a reset info describes the wiped card, so this asks for another one; the reset flag is
  // already gone by then.
  requireKeys(ctx, info);
  authenticate(ctx);
  const CardSeed seed(ctx);
  nlohmann::json event = status(readCard(ctx));
  event.update(keyexport::profileKeys(seed.get()));
  return withError(std::move(event), "");
}

nlohmann::json loadAccountFlow(FlowContext& ctx) {
  CardInfo info = selectCard(ctx);
  if (ctx.flag(param::kFactoryReset)) {
    // Asked for explicitly; dropped once done so that a card put in later is
    // never wiped by the same request.
    info = resetCard(ctx);
    ctx.drop(param::kFactoryReset);
  }
  // Keys are never replaced without a factory reset.
  if (info.hasKeys) ctx.askForAnotherCard(withError(status(info), code::kHasKeys));
  // Checked before the card is initialised or opened, so that an unusable phrase ends the flow
  // without a PIN being asked for.
  if (auto given = ctx.text(param::kMnemonic); given && !isValidMnemonic(*given))
    fail(ctx, code::kInvalidMnemonic);
  // Both branches leave the session authenticated and holding the card key, which loadSeed needs.
  if (!info.initialized) {
    initializeCard(ctx, info);
  } else {
    authenticate(ctx);
  }
  // Kept outside the loop so that every further request shows the same words instead of a new
  // phrase.
  std::optional<std::string> generated;
  for (;;) {
    if (auto mnemonic = ctx.text(param::kMnemonic)) {
      // Checked again because the phrase may have arrived only in answer to the request below.
      if (!isValidMnemonic(*mnemonic)) fail(ctx, code::kInvalidMnemonic);
      // The seed is derived from the text itself, so the phrase is normalised first; another
      // spelling of the same words could otherwise give different keys.
      keys::Seed seed = keys::seedFromMnemonic(keys::normalizeMnemonic(*mnemonic));
      keys::wipe(*mnemonic);
      ctx.write([&](SimulatedCard& card) { card.loadSeed(ctx.session().cardKey, seed); });
      OPENSSL_cleanse(seed.data(), seed.size());
      if (generated) keys::wipe(*generated);
      return withError(status(readCard(ctx)), "");
    }
    // No phrase given: the card makes one and shows its words; the app
    // confirms by sending the phrase back.
    if (!generated) generated = keys::generateMnemonic(mnemonicLength(ctx));
    nlohmann::json indexes = nlohmann::json::array();
    std::string_view rest = *generated;
    // Cuts off one word per round: in "abandon ability able" the first space is at 7, so "abandon"
    // is looked up and "ability able" remains. At the last word find gives npos, substr takes all
    // that is left, and the emptied rest ends the loop.
    while (!rest.empty()) {
      const auto space = rest.find(' ');
      indexes.push_back(keys::wordIndex(rest.substr(0, space)));
      rest = space == std::string_view::npos ? std::string_view() : rest.substr(space + 1);
    }
    nlohmann::json event = withError(status(readCard(ctx)), code::kLoadingKeys);
    event[key::kMnemonicIndexes] = std::move(indexes);
    ctx.ask(response::kEnterMnemonic, std::move(event));
  }
}

}  // namespace velkor::mondrel
