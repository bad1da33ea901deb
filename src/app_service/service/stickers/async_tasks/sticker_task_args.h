#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

#include "app/core/tasks/common/record_fields.h"
#include "app/core/tasks/common/task_arg.h"

// The arguments of the sticker service's background tasks. Each answers a
// slot of the service's own object; the market, install and estimate tasks
// with the results of codecs/stickers, the other two with the backend's reply.
namespace velkor::stickers {

inline constexpr std::string_view kMarketStickerPacksSlot = "setMarketStickerPacks";
inline constexpr std::string_view kStickerPackInstalledSlot = "onStickerPackInstalled";
inline constexpr std::string_view kGasEstimateSlot = "setGasEstimate";
inline constexpr std::string_view kRecentStickersSlot = "onAsyncGetRecentStickersDone";
inline constexpr std::string_view kInstalledStickerPacksSlot =
    "onAsyncGetInstalledStickerPacksDone";

// The sticker market's packs on a chain.
struct ObtainMarketStickerPacksTaskArg : core::QObjectTaskArg {
  std::int64_t chainId = 0;

  static constexpr std::string_view typeName = "ObtainMarketStickerPacksTaskArg";
  static constexpr auto fields() {
    return std::tuple{core::field("chainId", &ObtainMarketStickerPacksTaskArg::chainId)};
  }
};

// Installs a pack; the task installs only when the market knew the pack
// (`hasKey`). Writes "packId" before "chainId".
struct InstallStickerPackTaskArg : core::QObjectTaskArg {
  std::string packId;
  std::int64_t chainId = 0;
  bool hasKey = false;

  static constexpr std::string_view typeName = "InstallStickerPackTaskArg";
  static constexpr auto fields() {
    using A = InstallStickerPackTaskArg;
    return std::tuple{core::field("packId", &A::packId), core::field("chainId", &A::chainId),
                      core::field("hasKey", &A::hasKey)};
  }
};

// The gas of buying a pack from an address; `uuid` travels back with the
// estimate. Writes "chainId" before "packId".
struct EstimateTaskArg : core::QObjectTaskArg {
  std::int64_t chainId = 0;
  std::string packId;
  std::string fromAddress;
  std::string uuid;

  static constexpr std::string_view typeName = "EstimateTaskArg";
  static constexpr auto fields() {
    using A = EstimateTaskArg;
    return std::tuple{core::field("chainId", &A::chainId), core::field("packId", &A::packId),
                      core::field("fromAddress", &A::fromAddress), core::field("uuid", &A::uuid)};
  }
};

// The recently used stickers.
struct AsyncGetRecentStickersTaskArg : core::QObjectTaskArg {
  static constexpr std::string_view typeName = "AsyncGetRecentStickersTaskArg";
  static constexpr auto fields() { return std::tuple{}; }
};

// The installed packs.
struct AsyncGetInstalledStickerPacksTaskArg : core::QObjectTaskArg {
  static constexpr std::string_view typeName = "AsyncGetInstalledStickerPacksTaskArg";
  static constexpr auto fields() { return std::tuple{}; }
};

}  // namespace velkor::stickers
