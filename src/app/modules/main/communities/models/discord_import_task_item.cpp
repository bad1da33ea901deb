/*
 * Builds a task row from one report, creating the errors model that later reports for the same
 * task keep appending to.
 */
#include "app/modules/main/communities/models/discord_import_task_item.h"

namespace velkor::communities {

DiscordImportTaskItem initDiscordImportTaskItem(
    const std::string& type, double progress, const std::string& state,
    const std::vector<community::DiscordImportError>& errors, bool stopped,
    std::int64_t errorsCount, std::int64_t warningsCount) {
  DiscordImportTaskItem item;
  item.type = type;
  item.progress = progress;
  item.state = state;
  item.errors = DiscordImportErrorsModel::newDiscordDiscordImportErrorsModel();
  // The task's type serves as the task id of its error rows.
  item.errors->addReported(type, errors);
  item.stopped = stopped;
  item.errorsCount = errorsCount;
  item.warningsCount = warningsCount;
  return item;
}

}  // namespace velkor::communities
