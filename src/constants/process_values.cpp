/*
 * Holds the one ProcessValues instance, built from the environment's default data folder on first
 * use.
 */
#include "constants/process_values.h"

#include <cstdlib>
#include <optional>
#include <utility>

namespace velkor::constants {
namespace {

std::optional<std::string> environment(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::nullopt : std::optional<std::string>(value);
}

ProcessValues& values() {
  static ProcessValues instance = [] {
    ProcessValues v;
    v.paths = dataPathsFor(defaultDataDir(environment("XDG_DATA_HOME"), environment("HOME")));
    return v;
  }();
  return instance;
}

}  // namespace

const ProcessValues& processValues() { return values(); }

// Assigns in place without a lock, so references from processValues() stay valid and show the new
// contents; set it before other threads read.
void setProcessValues(ProcessValues newValues) { values() = std::move(newValues); }

}  // namespace velkor::constants
