#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/modules/main/communities/models/discord_import_errors_model.h"
#include "codecs/community/discord_import_error.h"

namespace velkor::communities {

// One task of a running Discord import, as last reported, with the errors
// kept for it. The copies of a row share its errors model, which lives as
// long as the row.
struct DiscordImportTaskItem {
  std::string type;
  double progress = 0.0;
  std::string state;
  std::shared_ptr<DiscordImportErrorsModel> errors;
  bool stopped = false;
  std::int64_t errorsCount = 0;
  std::int64_t warningsCount = 0;

  [[nodiscard]] const std::string& getType() const { return type; }
  [[nodiscard]] double getProgress() const { return progress; }
  [[nodiscard]] const std::string& getState() const { return state; }
  [[nodiscard]] const std::shared_ptr<DiscordImportErrorsModel>& getErrors() const {
    return errors;
  }
  [[nodiscard]] bool getStopped() const { return stopped; }
  [[nodiscard]] std::int64_t getErrorsCount() const { return errorsCount; }
  [[nodiscard]] std::int64_t getWarningsCount() const { return warningsCount; }
};

// A new row with a fresh errors model holding the reported errors that the
// retention rule keeps.
[[nodiscard]] DiscordImportTaskItem initDiscordImportTaskItem(
    const std::string& type, double progress, const std::string& state,
    const std::vector<community::DiscordImportError>& errors, bool stopped,
    std::int64_t errorsCount, std::int64_t warningsCount);

}  // namespace velkor::communities
