#include <exception>

#include "app/core/tasks/common/task_arg_codec.h"
#include "app/core/tasks/qt/finish.h"
#include "app_service/service/activity_center/async_tasks/activity_center_task_args.h"
#include "backend/activity_center/activity_center.h"
#include "codecs/activity_center/notification.h"

namespace velkor::activity_center {

void asyncActivityNotificationLoadTask(const std::string& argText) {
  const auto arg = core::decode<AsyncActivityNotificationLoadTaskArg>(argText);
  if (!arg) return;
  using Json = nlohmann::ordered_json;
  try {
    codecs::ActivityCenterNotificationsRequest request;
    request.cursor = arg->cursor;
    request.limit = arg->limit;
    request.activityTypes = activityCenterNotificationTypesByGroup(arg->group);
    request.readType = static_cast<std::int64_t>(arg->readType);
    const auto response = backend::activity_center::activityCenterNotifications(request);
    Json answer = Json::object();
    answer["activityNotifications"] = response.result.value_or(Json());
    core::finish(*arg, answer);
  } catch (const std::exception& e) {
    core::finish(*arg, Json{{"activityNotifications", nullptr}, {"error", e.what()}});
  }
}

}  // namespace velkor::activity_center
