#include "app_service/service/stickers/async_tasks/sticker_tasks.h"

#include <exception>
#include <limits>
#include <map>
#include <stdexcept>

#include "app/core/tasks/common/task_arg_codec.h"
#include "app/core/tasks/qt/finish.h"
#include "app_service/service/stickers/async_tasks/sticker_task_args.h"
#include "app_service/service/stickers/dto/stickers.h"
#include "app_service/service/stickers/service.h"
#include "backend/stickers/stickers.h"
#include "codecs/conversion.h"
#include "codecs/stickers/sticker_task_results.h"
#include "logging/logger.h"

namespace velkor::stickers {

namespace {

using Json = nlohmann::ordered_json;

const logging::Logger kLog{"stickers-service"};

Json replyJson(const backend::RpcResponse& response) {
  return Json{{"jsonrpc", "2.0"},
              {"result", response.result.value_or(Json())},
              {"id", response.id},
              {"error", nullptr}};
}

// A failed call answers with the error, so that the service announces the
// failure instead of leaving the load unanswered.
Json failedReplyJson(const backend::RpcException& e) {
  return Json{
      {"jsonrpc", "2.0"}, {"result", nullptr}, {"id", 0}, {"error", {{"message", e.what()}}}};
}

template <class Call>
Json replyOrFailureJson(Call call) {
  try {
    return replyJson(call());
  } catch (const backend::RpcException& e) {
    return failedReplyJson(e);
  }
}

}  // namespace

void marketStickerPacksTaskProcedure(const std::string& argText) {
  const auto arg = core::decode<ObtainMarketStickerPacksTaskArg>(argText);
  if (!arg) return;
  std::map<std::string, StickerPackDto> packs;
  codecs::MarketStickerPacksResult result;
  try {
    const backend::RpcResponse response = backend::stickers::market(arg->chainId);
    if (response.result && response.result->is_array()) {
      for (const auto& element : *response.result) {
        // One pack the reader refuses does not sink the market.
        try {
          StickerPackDto pack = toStickerPackDto(element);
          packs[pack.id] = std::move(pack);
        } catch (const std::exception& e) {
          kLog.warn("skipping a sticker pack that cannot be read", {{"message", e.what()}});
        }
      }
    }
  } catch (const backend::RpcException& e) {
    kLog.error("Error in getMarketStickerPacks", {{"message", e.what()}});
    result.error = e.what();
    packs.clear();
  }
  for (auto& [id, pack] : packs) result.packs.push_back(std::move(pack));
  core::finish(*arg, codecs::toJson(result));
}

void recentStickersTaskProcedure(const std::string& argText) {
  const auto arg = core::decode<AsyncGetRecentStickersTaskArg>(argText);
  if (!arg) return;
  core::finish(*arg, replyOrFailureJson([] { return backend::stickers::recent(); }));
}

void installedStickerPacksTaskProcedure(const std::string& argText) {
  const auto arg = core::decode<AsyncGetInstalledStickerPacksTaskArg>(argText);
  if (!arg) return;
  core::finish(*arg, replyOrFailureJson([] { return backend::stickers::installed(); }));
}

void installStickerPackTaskProcedure(const std::string& argText) {
  const auto arg = core::decode<InstallStickerPackTaskArg>(argText);
  if (!arg) return;
  codecs::StickerPackInstalledResult result{arg->packId, false};
  if (arg->hasKey) {
    try {
      (void)backend::stickers::install(arg->chainId, arg->packId);
      result.installed = true;
    } catch (const backend::RpcException& e) {
      kLog.error("Error installing stickers", {{"message", e.what()}});
    }
  }
  core::finish(*arg, codecs::toJson(result));
}

void stickerGasEstimateTaskProcedure(const std::string& argText) {
  const auto arg = core::decode<EstimateTaskArg>(argText);
  if (!arg) return;
  codecs::StickerGasEstimateResult result{kDefaultBuyGas, arg->uuid};
  try {
    if (!common::isAddress(arg->fromAddress))
      throw std::invalid_argument("invalid address: " + arg->fromAddress);
    const backend::RpcResponse response = backend::stickers::buyEstimate(
        arg->chainId, common::parseAddress(arg->fromAddress), arg->packId);
    const std::int64_t gas = response.result && response.result->is_number_integer()
                                 ? response.result->get<std::int64_t>()
                                 : 0;
    // The margin must not carry the sum past the 64-bit range.
    if (gas > std::numeric_limits<std::int64_t>::max() - kBuyGasMargin)
      throw std::out_of_range("the gas estimate is out of range");
    result.estimate = gas + kBuyGasMargin;
  } catch (const std::exception& e) {
    logging::Logger{""}.error("Error in buyPack estimate", {{"message", e.what()}});
    result.estimate = kDefaultBuyGas;
  }
  core::finish(*arg, codecs::toJson(result));
}

}  // namespace velkor::stickers
