#pragma once

#include <string>

#include "constants/data_paths.h"

namespace velkor::constants {

// The values fixed once, before the main routine runs, from the command line
// and the environment; never changed afterwards (tests set their own).
struct ProcessValues {
  bool walletEnabled = true;
  std::string openUri;
  DataPaths paths;
};

// The process's values. Until the start-up sets them, the paths are those of
// the default data folder.
[[nodiscard]] const ProcessValues& processValues();
void setProcessValues(ProcessValues values);

// Shorthands for the most read values.
[[nodiscard]] inline const DataPaths& dataPaths() { return processValues().paths; }
[[nodiscard]] inline bool walletEnabled() { return processValues().walletEnabled; }

}  // namespace velkor::constants
