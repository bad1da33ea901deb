#pragma once

#include <string>

// The sticker service's task procedures; each answers the slot its argument
// names.
namespace velkor::stickers {

void marketStickerPacksTaskProcedure(const std::string& argText);
void recentStickersTaskProcedure(const std::string& argText);
void installedStickerPacksTaskProcedure(const std::string& argText);
void installStickerPackTaskProcedure(const std::string& argText);
void stickerGasEstimateTaskProcedure(const std::string& argText);

}  // namespace velkor::stickers
