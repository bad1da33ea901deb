#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/eventemitter/args.h"
#include "codecs/stickers/sticker_dto.h"
#include "codecs/stickers/sticker_pack_dto.h"

// The sticker service's events and their payloads.
namespace velkor::stickers {

inline constexpr std::string_view kEventStickerPackLoaded = "stickerPackLoaded";
inline constexpr std::string_view kEventAllStickerPacksLoaded = "allStickerPacksLoaded";
inline constexpr std::string_view kEventAllStickerPacksLoadFailed = "allStickerPacksLoadFailed";
inline constexpr std::string_view kEventLoadRecentStickersStarted = "loadRecentStickersStarted";
inline constexpr std::string_view kEventLoadRecentStickersDone = "loadRecentStickersDone";
inline constexpr std::string_view kEventLoadRecentStickersFailed = "loadRecentStickersFailed";
inline constexpr std::string_view kEventLoadInstalledStickerPacksStarted =
    "loadInstalledStickerPacksStarted";
inline constexpr std::string_view kEventLoadInstalledStickerPacksDone =
    "loadInstalledStickerPacksDone";
inline constexpr std::string_view kEventLoadInstalledStickerPacksFailed =
    "loadInstalledStickerPacksFailed";
inline constexpr std::string_view kEventStickerPackInstalled = "stickerPackInstalled";
inline constexpr std::string_view kEventStickerGasEstimated = "stickerGasEstimated";
inline constexpr std::string_view kEventStickerTransactionConfirmed = "stickerTransactionConfirmed";
inline constexpr std::string_view kEventStickerTransactionReverted = "stickerTransactionReverted";

struct StickerPackLoadedArgs : core::Args {
  codecs::StickerPackDto stickerPack;
  bool isInstalled = false;
  bool isBought = false;
  bool isPending = false;
};

struct StickersArgs : core::Args {
  std::vector<codecs::StickerDto> stickers;
};

struct StickerPacksArgs : core::Args {
  std::map<std::string, codecs::StickerPackDto> packs;
};

struct StickerPackInstalledArgs : core::Args {
  std::string packId;
};

struct StickerGasEstimatedArgs : core::Args {
  std::int64_t estimate = 0;
  std::string uuid;
};

struct StickerTransactionArgs : core::Args {
  std::string transactionHash;
  std::string packID;
  std::string transactionType;
};

}  // namespace velkor::stickers
