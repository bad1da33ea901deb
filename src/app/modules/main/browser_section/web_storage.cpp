/*
 * Builds the path of one profile's web storage folder, giving an empty string when the data folder
 * or the encoded key uid is empty.
 */
#include "app/modules/main/browser_section/web_storage.h"

#include <filesystem>

#include "app/global/safe_file_name.h"

namespace velkor::browser_section {

std::string webStorageFolder(const std::string& appDataDir, const std::string& keyUid) {
  const std::string folder = global::encodeFileNameComponent(keyUid);
  if (appDataDir.empty() || folder.empty()) return {};
  return (std::filesystem::path(appDataDir) / "browser" / folder).string();
}

}  // namespace velkor::browser_section
