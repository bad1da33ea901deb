// Flows that use the card's keys without changing them: ExportPublic and Sign.
#include <string>
#include <vector>

#include "flow_context.h"
#include "flow_steps.h"
#include "flows.h"
#include "key_export.h"
#include "protocol.h"
#include "velkor_keys/hd_key.h"

namespace velkor::mondrel {
namespace {

constexpr std::string_view kDefaultExportPath = "m/0";

}  // namespace

// Paths and permission are checked in full before authenticate, so a request that cannot succeed
// never asks for a PIN.
nlohmann::json exportPublicFlow(FlowContext& ctx) {
  const CardInfo info = selectCard(ctx);
  requireKeys(ctx, info);
  const nlohmann::json given = ctx.value(param::kBip44Path);
  // Remembers the form of the request, because the answer takes the same form: a list for a list,
  // even with one path or none, and a single object for a single path.
  const bool asList = given.is_array();
  std::vector<std::string> paths;
  if (asList) {
    for (const auto& path : given) {
      if (!path.is_string()) fail(ctx, code::kInvalidPath);
      paths.push_back(path.get<std::string>());
    }
  } else if (given.is_string()) {
    paths.push_back(given.get<std::string>());
  } else if (given.is_null()) {
    // No path given means one export of the default path.
    paths.emplace_back(kDefaultExportPath);
  } else {
    fail(ctx, code::kInvalidPath);
  }
  for (const auto& path : paths) {
    if (!keyexport::isValidPath(path)) fail(ctx, code::kInvalidPath);
  }
  const bool withPrivateKeys = ctx.flag(param::kExportPrivate);
  if (withPrivateKeys) {
    // Only the keys of the EIP-1581 tree ever leave the card.
    for (const auto& path : paths) {
      // One path outside the tree refuses the whole request, including the paths inside it.
      if (!keyexport::isEip1581Path(path)) fail(ctx, code::kPrivateExportDenied);
    }
  }
  authenticate(ctx);
  const CardSeed seed(ctx);
  nlohmann::json exported = nlohmann::json::array();
  for (const auto& path : paths)
    exported.push_back(keyexport::exportedKey(seed.get(), path, withPrivateKeys));
  nlohmann::json event = status(readCard(ctx));
  // at(0) is reached only for a single or default path, where exactly one key was exported.
  event[key::kExportedKey] = asList ? std::move(exported) : std::move(exported.at(0));
  if (ctx.flag(param::kExportMasterAddress))
    event[key::kMasterKeyAddress] = keyexport::masterAddress(seed.get());
  return withError(std::move(event), "");
}

// Hash and path are settled before the card is opened, and the seed exists only while the
// signature is made.
nlohmann::json signFlow(FlowContext& ctx) {
  const CardInfo info = selectCard(ctx);
  requireKeys(ctx, info);
  const auto hashText = ctx.text(param::kTxHash);
  const auto hash = hashText ? keys::fromHex(*hashText) : std::nullopt;
  // The hash must be 32 bytes, that is 64 hex digits. Missing text, text that is not hex and a
  // wrong length all end with the same error.
  if (!hash || hash->size() != 32) fail(ctx, code::kInvalidTxHash);
  const std::string path =
      ctx.text(param::kBip44Path).value_or(std::string(keys::kPathDefaultWallet));
  if (!keyexport::isValidPath(path)) fail(ctx, code::kInvalidPath);
  authenticate(ctx);
  const CardSeed seed(ctx);
  nlohmann::json event = status(readCard(ctx));
  event[key::kTxSignature] = keyexport::sign(seed.get(), path, *hash);
  return withError(std::move(event), "");
}

}  // namespace velkor::mondrel
