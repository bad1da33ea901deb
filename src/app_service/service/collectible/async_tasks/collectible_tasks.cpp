/*
 * Runs the two owned-collectibles requests on a pool worker and hands each result back as one JSON
 * answer. Both procedures decode their argument and pass the backend call to a shared helper,
 * which turns success and failure into the same answer shape.
 */
#include <exception>
#include <functional>
#include <stdexcept>

#include "app/core/tasks/common/task_arg_codec.h"
#include "app/core/tasks/qt/finish.h"
#include "app_service/service/collectible/async_tasks/collectible_task_args.h"
#include "backend/wallet/collectibles.h"

namespace velkor::collectible {

namespace {

using Json = nlohmann::ordered_json;

// The address, chain and cursor are copied in before the call, so a failed answer still says which
// request it belongs to.
template <typename Arg>
void answerPage(const Arg& arg, const std::string& errorPrefix,
                const std::function<backend::RpcResponse()>& call) {
  Json answer{{"chainId", arg.chainId}, {"address", arg.address}, {"cursor", arg.cursor}};
  try {
    backend::RpcResponse response;
    try {
      response = call();
    } catch (const backend::RpcException& e) {
      // An error the backend answered with; a failure before any reply keeps
      // its own text.
      if (!e.code().has_value()) throw;
      // Thrown inside the outer try, so the prefixed text ends up in the answer's "error".
      throw std::runtime_error(errorPrefix + e.what());
    }
    // A reply without a result gives null here, with an empty error.
    answer["collectibles"] = response.result.value_or(Json());
    answer["error"] = "";
  } catch (const std::exception& e) {
    answer["collectibles"] = "";
    answer["error"] = e.what();
  }
  // Outside the try, so it is reached after success and failure alike.
  core::finish(arg, answer);
}

}  // namespace

void fetchOwnedCollectiblesTask(const std::string& argText) {
  const auto arg = core::decode<FetchOwnedCollectiblesTaskArg>(argText);
  // An argument that cannot be decoded names no receiver, so no answer is sent.
  if (!arg) return;
  answerPage(*arg, "Error getOpenseaAssetsByOwnerWithCursor", [&] {
    return backend::wallet::getOpenseaAssetsByOwnerWithCursor(arg->chainId, arg->address,
                                                              arg->cursor, arg->limit);
  });
}

void fetchOwnedCollectiblesFromContractAddressesTask(const std::string& argText) {
  const auto arg = core::decode<FetchOwnedCollectiblesFromContractAddressesTaskArg>(argText);
  if (!arg) return;
  answerPage(*arg, "Error getOpenseaAssetsByOwnerAndContractAddressWithCursor", [&] {
    return backend::wallet::getOpenseaAssetsByOwnerAndContractAddressWithCursor(
        arg->chainId, arg->address, arg->contractAddresses, arg->cursor, arg->limit);
  });
}

}  // namespace velkor::collectible
