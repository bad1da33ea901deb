// Flows that write and read the card's name and wallet list: StoreMetadata and
// GetMetadata. The list is readable without the PIN; addresses need it.
#include <string>
#include <vector>

#include "flow_context.h"
#include "flow_steps.h"
#include "flows.h"
#include "key_export.h"
#include "protocol.h"

namespace velkor::mondrel {
namespace {

constexpr std::size_t kCardNameBytes = 20;

// At most 20 bytes, never ending inside a UTF-8 sequence.
std::string cutCardName(std::string name) {
  if (name.size() <= kCardNameBytes) return name;
  // name[end] is the first byte that would be cut off. If it is a UTF-8 continuation byte
  // (10xxxxxx), the cut would split a character, so end moves back to that character's first byte.
  // With 19 ASCII letters followed by the two bytes of "é", name[20] is the second byte, end
  // becomes 19, and the 19 letters remain.
  std::size_t end = kCardNameBytes;
  while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80) --end;
  name.resize(end);
  return name;
}

nlohmann::json walletsJson(const std::vector<std::string>& paths) {
  nlohmann::json wallets = nlohmann::json::array();
  for (const auto& path : paths) wallets.push_back({{"path", path}});
  return wallets;
}

}  // namespace

// Builds the metadata from the request alone, without merging what the card already has: a missing
// name is stored as an empty one and a missing list as an empty list. All input is checked before
// the PIN is asked for.
nlohmann::json storeMetadataFlow(FlowContext& ctx) {
  const CardInfo info = selectCard(ctx);
  requireKeys(ctx, info);
  const nlohmann::json name = ctx.value(param::kCardName);
  if (!name.is_null() && !name.is_string()) fail(ctx, code::kInvalidCardName);
  CardMetadata metadata{cutCardName(name.is_string() ? name.get<std::string>() : std::string()),
                        {}};
  const nlohmann::json paths = ctx.value(param::kWalletPaths);
  if (!paths.is_null() && !paths.is_array()) fail(ctx, code::kInvalidPath);
  if (paths.is_array()) {
    for (const auto& path : paths) {
      if (!path.is_string() || !keyexport::isValidPath(path.get<std::string>()))
        fail(ctx, code::kInvalidPath);
      metadata.walletPaths.push_back(path.get<std::string>());
    }
  }
  authenticate(ctx);
  // setMetadata takes no card key; it is the call to authenticate above that makes this flow need
  // an opened card.
  ctx.write([&](SimulatedCard& card) { card.setMetadata(metadata); });
  nlohmann::json event = status(readCard(ctx));
  event[key::kCardMetadata] = {{"name", metadata.name},
                               {"wallets", walletsJson(metadata.walletPaths)}};
  return withError(std::move(event), "");
}

nlohmann::json getMetadataFlow(FlowContext& ctx) {
  const CardInfo info = selectCard(ctx);
  // Ends the flow, where requireKeys would ask for another card and wait.
  if (!info.initialized || !info.hasKeys) fail(ctx, code::kNoKeys);
  if (!info.metadata) fail(ctx, code::kNoData);
  const bool resolveAddresses = ctx.flag(param::kResolveAddresses);
  const bool exportMasterAddress = ctx.flag(param::kExportMasterAddress);
  const CardMetadata metadata = *info.metadata;
  nlohmann::json wallets = walletsJson(metadata.walletPaths);
  nlohmann::json event;
  // The card is opened only when something has to be derived from the seed. Otherwise nothing has
  // touched the card since info was read, and its status can be reported as it is.
  if (resolveAddresses || exportMasterAddress) {
    authenticate(ctx);
    const CardSeed seed(ctx);
    if (resolveAddresses) {
      // Taken by reference so that address and public key are added to the entries themselves;
      // false keeps the private key out of the export.
      for (auto& wallet : wallets) {
        const auto key =
            keyexport::exportedKey(seed.get(), wallet["path"].get<std::string>(), false);
        wallet["address"] = key["address"];
        wallet["publicKey"] = key["publicKey"];
      }
    }
    event = status(readCard(ctx));
    if (exportMasterAddress) event[key::kMasterKeyAddress] = keyexport::masterAddress(seed.get());
  } else {
    event = status(info);
  }
  event[key::kCardMetadata] = {{"name", metadata.name}, {"wallets", std::move(wallets)}};
  return withError(std::move(event), "");
}

}  // namespace velkor::mondrel
