// Flows that change what guards the card or who is paired with it: ChangePIN,
// ChangePUK, ChangePairing, UnpairThis, UnpairOthers and
// DeleteAccountAndUnpair.
#include <functional>

#include "flow_context.h"
#include "flow_steps.h"
#include "flows.h"
#include "protocol.h"

namespace velkor::mondrel {
namespace {

struct CredentialChange {
  std::string_view param;
  std::string_view action;
  std::string_view invalidError;
  bool (*valid)(std::string_view);
  std::function<void(SimulatedCard&, const keys::Bytes& cardKey, std::string_view value)> apply;
};

// After the current PIN has opened the card, asks for the new value (unless it
// came with the start) and writes it.
nlohmann::json changeCredential(FlowContext& ctx, const CredentialChange& change) {
  const CardInfo info = selectCard(ctx);
  requireInitialized(ctx, info);
  authenticate(ctx);
  for (;;) {
    auto value = ctx.text(change.param);
    if (!value) {
      ctx.ask(change.action, withError(status(readCard(ctx)), code::kChangingCredentials));
      continue;
    }
    if (!change.valid(*value)) fail(ctx, change.invalidError);
    ctx.write([&](SimulatedCard& card) { change.apply(card, ctx.session().cardKey, *value); });
    keys::wipe(*value);
    return withError(status(readCard(ctx)), "");
  }
}

// This computer's slot on the card, or -1.
int ownSlot(FlowContext& ctx, const SimulatedCard& card) {
  const auto pairing = ctx.pairings().find(card.instanceUid());
  return pairing && card.isPaired(pairing->index, pairing->key) ? pairing->index : -1;
}

}  // namespace

nlohmann::json changePinFlow(FlowContext& ctx) {
  return changeCredential(ctx,
                          {param::kNewPin, response::kEnterNewPin, code::kInvalidPin, &isValidPin,
                           [](SimulatedCard& card, const keys::Bytes& key, std::string_view pin) {
                             card.setPin(key, pin);
                           }});
}

nlohmann::json changePukFlow(FlowContext& ctx) {
  return changeCredential(ctx,
                          {param::kNewPuk, response::kEnterNewPuk, code::kInvalidPuk, &isValidPuk,
                           [](SimulatedCard& card, const keys::Bytes& key, std::string_view puk) {
                             card.setPuk(key, puk);
                           }});
}

nlohmann::json changePairingFlow(FlowContext& ctx) {
  return changeCredential(
      ctx, {param::kNewPairingPass, response::kEnterNewPairing, code::kInvalidPairingCode,
            &isValidPairingCode,
            [](SimulatedCard& card, const keys::Bytes&, std::string_view pairingCode) {
              card.setPairingCode(pairingCode);
            }});
}

nlohmann::json unpairThisFlow(FlowContext& ctx) {
  const CardInfo info = selectCard(ctx);
  requireInitialized(ctx, info);
  authenticate(ctx);
  ctx.write([&](SimulatedCard& card) {
    card.removePairing(ownSlot(ctx, card));
    ctx.pairings().remove(card.instanceUid());
  });
  return withError(status(readCard(ctx)), "");
}

nlohmann::json unpairOthersFlow(FlowContext& ctx) {
  const CardInfo info = selectCard(ctx);
  requireInitialized(ctx, info);
  authenticate(ctx);
  ctx.write([&](SimulatedCard& card) { card.removeOtherPairings(ownSlot(ctx, card)); });
  return withError(status(readCard(ctx)), "");
}

nlohmann::json deleteAccountAndUnpairFlow(FlowContext& ctx) {
  const CardInfo info = selectCard(ctx);
  requireInitialized(ctx, info);
  authenticate(ctx);
  // The one flow besides a factory reset that removes keys: it is asked for
  // by name.
  ctx.write([&](SimulatedCard& card) {
    card.deleteKeys();
    card.removePairing(ownSlot(ctx, card));
    ctx.pairings().remove(card.instanceUid());
  });
  return withError(status(readCard(ctx)), "");
}

}  // namespace velkor::mondrel
