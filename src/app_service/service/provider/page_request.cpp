/*
 * Turns a page's text into a parsed request or a reason for refusal, without throwing on malformed
 * JSON.
 */
#include "app_service/service/provider/page_request.h"

#include "app/core/common/json_depth.h"

namespace velkor::provider {

PageRequest readPageRequest(std::string_view text) {
  PageRequest request;
  if (core::exceedsJsonNesting(text, core::kMaxJsonNesting - 1)) {
    request.refusal = "the request nests too deeply";
    return request;
  }
  request.message = nlohmann::ordered_json::parse(text, nullptr, false);
  if (request.message.is_discarded()) {
    // Replaces the parser's discarded marker, so a refused request holds plain null.
    request.message = nullptr;
    request.refusal = "the request is not JSON";
  }
  return request;
}

}  // namespace velkor::provider
