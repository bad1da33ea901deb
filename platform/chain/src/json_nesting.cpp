#include "velkor_chain/json_nesting.h"

namespace velkor::chain {

nlohmann::ordered_json parseWithinNesting(std::string_view text) {
  using Json = nlohmann::ordered_json;
  // The parser's callback sees each value's depth as it starts; throwing
  // there ends the parse before anything deeper is read.
  return Json::parse(
      text,
      [](int depth, Json::parse_event_t event, Json&) {
        if (depth >= kMaxJsonNesting && (event == Json::parse_event_t::object_start ||
                                         event == Json::parse_event_t::array_start))
          throw NestingTooDeep();
        return true;
      },
      false);
}

}  // namespace velkor::chain
