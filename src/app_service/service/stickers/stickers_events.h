/*
 * Ties each sticker event name to its payload type through the template argument of a compile-time
 * constant. The payloads are plain structs on core::Args, and events with nothing to report use
 * core::NoPayload. The recent stickers and the installed packs each follow a started, done, failed
 * pattern in which the done event alone carries data.
 */
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/eventemitter/args.h"
#include "app/core/eventemitter/event.h"
#include "codecs/stickers/sticker_dto.h"
#include "codecs/stickers/sticker_pack_dto.h"

// The sticker service's events and their payloads.
namespace velkor::stickers {

// Declared ahead because the event constants name these types before their definitions further
// down.
struct StickerGasEstimatedArgs;
struct StickerPackInstalledArgs;
struct StickerPackLoadedArgs;
struct StickerPacksArgs;
struct StickerTransactionArgs;
struct StickersArgs;

inline constexpr core::Event<StickerPackLoadedArgs> kEventStickerPackLoaded{"stickerPackLoaded"};
inline constexpr core::Event<core::NoPayload> kEventAllStickerPacksLoaded{"allStickerPacksLoaded"};
// Carries no payload, so a listener learns that loading failed but not why.
inline constexpr core::Event<core::NoPayload> kEventAllStickerPacksLoadFailed{
    "allStickerPacksLoadFailed"};
inline constexpr core::Event<core::NoPayload> kEventLoadRecentStickersStarted{
    "loadRecentStickersStarted"};
inline constexpr core::Event<StickersArgs> kEventLoadRecentStickersDone{"loadRecentStickersDone"};
inline constexpr core::Event<core::NoPayload> kEventLoadRecentStickersFailed{
    "loadRecentStickersFailed"};
inline constexpr core::Event<core::NoPayload> kEventLoadInstalledStickerPacksStarted{
    "loadInstalledStickerPacksStarted"};
inline constexpr core::Event<StickerPacksArgs> kEventLoadInstalledStickerPacksDone{
    "loadInstalledStickerPacksDone"};
inline constexpr core::Event<core::NoPayload> kEventLoadInstalledStickerPacksFailed{
    "loadInstalledStickerPacksFailed"};
inline constexpr core::Event<StickerPackInstalledArgs> kEventStickerPackInstalled{
    "stickerPackInstalled"};
inline constexpr core::Event<StickerGasEstimatedArgs> kEventStickerGasEstimated{
    "stickerGasEstimated"};
// Confirmed and reverted share one payload type without an outcome field, so the event itself is
// what tells the two apart.
inline constexpr core::Event<StickerTransactionArgs> kEventStickerTransactionConfirmed{
    "stickerTransactionConfirmed"};
inline constexpr core::Event<StickerTransactionArgs> kEventStickerTransactionReverted{
    "stickerTransactionReverted"};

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
  // Being a std::map, this iterates in the text order of its keys, not in the order of insertion.
  std::map<std::string, codecs::StickerPackDto> packs;
};

struct StickerPackInstalledArgs : core::Args {
  std::string packId;
};

struct StickerGasEstimatedArgs : core::Args {
  // Starts at 0, so a payload left unfilled looks the same as an estimate of zero.
  std::int64_t estimate = 0;
  std::string uuid;
};

struct StickerTransactionArgs : core::Args {
  std::string transactionHash;
  std::string packID;
  std::string transactionType;
};

}  // namespace velkor::stickers
