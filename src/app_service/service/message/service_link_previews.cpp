// Link previews of a message's links.
#include <exception>
#include <nlohmann/json.hpp>

#include "app/core/tasks/qt/finish.h"
#include "app_service/service/message/async_tasks/message_task_args.h"
#include "app_service/service/message/async_tasks/message_tasks.h"
#include "app_service/service/message/object_id.h"
#include "app_service/service/message/service.h"
#include "logging/logger.h"

namespace velkor::message {

namespace {

using Json = nlohmann::ordered_json;

const logging::Logger kLog{"messages-service"};

}  // namespace

// The work runs as a task on the thread pool, so the call returns before any preview exists. The
// returned id is made after the try block, so the caller gets one even when starting the task
// threw and was only logged. That id isn't put into the task argument; the uuid is what travels
// with the request.
std::string MessageService::asyncGetLinkPreviewData(const std::string& links,
                                                    const std::string& uuid,
                                                    const std::string& whiteListedUrls,
                                                    const std::string& whiteListedImgExtensions,
                                                    bool unfurlImages) {
  try {
    AsyncGetLinkPreviewDataTaskArg arg;
    arg.vptr = core::taskReceiver(*this);
    arg.slot = std::string(kLinkPreviewDataSlot);
    arg.links = links;
    arg.uuid = uuid;
    arg.whiteListedUrls = whiteListedUrls;
    arg.whiteListedImgExtensions = whiteListedImgExtensions;
    arg.unfurlImages = unfurlImages;
    threadpool_.start(std::move(arg), &asyncGetLinkPreviewDataTask);
  } catch (const std::exception& e) {
    kLog.error("error: ", {{"procName", "asyncGetLinkPreviewData"}, {"errDesription", e.what()}});
  }
  return newObjectId();
}

void MessageService::onAsyncGetLinkPreviewData(const std::string& response) {
  // With exceptions switched off, malformed text parses to a discarded value, which is not an
  // object. Broken text and a wrong kind of JSON therefore share the branch below, and neither
  // raises an event.
  const Json answer = Json::parse(response, nullptr, false);
  if (!answer.is_object()) {
    kLog.info("expected response is not a json object",
              {{"methodName", "onAsyncGetLinkPreviewData"}});
    return;
  }
  auto out = std::make_shared<LinkPreviewDataArgs>();
  // The previews are handed on as they came, whatever their JSON kind. Without the key the event
  // still goes out, with the response left at its default.
  if (const auto data = answer.find("previewData"); data != answer.end()) out->response = *data;
  // The kind is checked first because get would throw on a non-string, and this method has no try
  // block to catch it.
  if (const auto uuid = answer.find("uuid"); uuid != answer.end() && uuid->is_string())
    out->uuid = uuid->get<std::string>();
  events_.emit(kEventMessageLinkPreviewDataLoaded, out);
}

}  // namespace velkor::message
