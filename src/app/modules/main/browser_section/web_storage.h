#pragma once

#include <string>

namespace velkor::browser_section {

// The folder that keeps one profile's web storage (cookies, the HTTP cache,
// local and session storage, visited links): the data folder's "browser"
// folder, then one folder named after the profile's key uid, written as one
// safe file-name component so that it never leaves the "browser" folder.
// Empty when there is no key uid: such a web view keeps nothing on disk.
[[nodiscard]] std::string webStorageFolder(const std::string& appDataDir,
                                           const std::string& keyUid);

}  // namespace velkor::browser_section
