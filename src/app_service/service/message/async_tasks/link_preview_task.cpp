#include <cctype>
#include <exception>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/custom_urls/urls_manager.h"
#include "app/core/tasks/common/task_arg_codec.h"
#include "app/core/tasks/qt/finish.h"
#include "app_service/service/message/async_tasks/message_task_args.h"
#include "app_service/service/message/async_tasks/message_tasks.h"
#include "app_service/service/message/link_location.h"
#include "backend/chat/chat.h"

namespace velkor::message {

namespace {

using Json = nlohmann::ordered_json;

// The product's own deep-link hosts: the web link domain and the URL
// scheme's name used as a host.
constexpr std::string_view kSchemeHost = "velkor-app";

bool isDeepLinkHost(std::string_view host) {
  return host == core::kWebLinkDomain || host == kSchemeHost;
}

std::vector<std::string> split(std::string_view text, char separator, bool skipEmpty) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find(separator, start);
    const std::string_view piece =
        text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (!skipEmpty || !piece.empty()) pieces.emplace_back(piece);
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return pieces;
}

Json previewOf(const std::string& link, const Json& whiteList,
               const std::vector<std::string>& imageEndings, bool unfurlImages) {
  const LinkLocation where = locateLink(link);
  bool isImage = false;
  for (const auto& ending : imageEndings) isImage = isImage || where.path.ends_with(ending);
  const auto listed = whiteList.find(where.host);
  const bool isListed = listed != whiteList.end();
  if (where.host.empty() || where.path.starts_with("/u/") || (!isListed && !isImage))
    return nullptr;

  bool unfurl = false;
  if (isListed && listed->is_boolean() && listed->get<bool>()) {
    unfurl = true;
  } else if (isImage) {
    unfurl = unfurlImages;
  }
  Json record{{"link", link},
              {"success", true},
              {"unfurl", unfurl},
              {"isVelkorDeepLink", false},
              {"result", Json::object()}};
  if (!unfurl) return record;
  if (isImage) {
    const std::size_t dot = where.path.rfind('.');
    record["result"] =
        Json{{"site", where.host},
             {"thumbnailUrl", link},
             {"contentType",
              "image/" + (dot == std::string::npos ? where.path : where.path.substr(dot + 1))}};
    return record;
  }
  if (isDeepLinkHost(where.host)) {
    record["isVelkorDeepLink"] = true;
    record["result"] = Json{{"site", where.host}, {"contentType", "text/html"}};
    return record;
  }
  try {
    const auto response = backend::chat::getLinkPreviewData(link);
    record["result"] = response.result.value_or(Json::object());
  } catch (const std::exception&) {
    // One link the backend cannot preview costs only that link.
    record["success"] = false;
  }
  return record;
}

}  // namespace

void asyncGetLinkPreviewDataTask(const std::string& argText) {
  const auto arg = core::decode<AsyncGetLinkPreviewDataTaskArg>(argText);
  if (!arg) return;
  LinkPreviewResult answer{Json{{"links", Json::array()}}, arg->uuid};
  const Json whiteList = Json::parse(arg->whiteListedUrls, nullptr, false);
  // A whitelist we cannot read previews nothing, but the caller still hears back.
  if (whiteList.is_object()) {
    // Empty endings are dropped: every path ends with the empty text.
    const auto endings = split(arg->whiteListedImgExtensions, ',', true);
    for (const auto& link : split(arg->links, ' ', true)) {
      Json record = previewOf(link, whiteList, endings, arg->unfurlImages);
      if (!record.is_null()) answer.previewData["links"].push_back(std::move(record));
    }
  }
  core::finish(*arg, answer);
}

}  // namespace velkor::message
