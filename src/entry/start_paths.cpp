/*
 * Gives the start its fixed relative paths and normalised option texts. Both file paths begin with
 * a slash because they are appended directly to a folder path.
 */
#include "entry/start_paths.h"

namespace velkor::entry {

std::string isExperimental(const std::optional<std::string>& experimental) {
  return experimental == "1" ? "1" : "0";
}

std::string determineResourcePath() { return "/../resources.rcc"; }

std::string determineFleetsPath() { return "/../fleets.json"; }

std::string determineOpenUri(const std::string& openUri) { return openUri; }

std::string determineVelkorAppIconPath() { return {}; }

}  // namespace velkor::entry
