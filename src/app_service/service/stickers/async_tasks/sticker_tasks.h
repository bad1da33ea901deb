#pragma once

#include <string>

// The sticker service's task procedures; each answers the slot its argument
// names.
namespace velkor::stickers {

void obtainMarketStickerPacksTask(const std::string& argText);
void asyncGetRecentStickersTask(const std::string& argText);
void asyncGetInstalledStickerPacksTask(const std::string& argText);
void installStickerPackTask(const std::string& argText);
void estimateTask(const std::string& argText);

}  // namespace velkor::stickers
