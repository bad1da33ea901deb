// The test-only control of the activity centre.
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "activity_center_store.h"
#include "backend.h"
#include "libvelkor_testing.h"
#include "messenger/chat_store.h"

// Turns JSON options from a C caller into notifications and saves them for the logged-in profile
// under the backend lock, pushing each one at once when asked. The new ids, or an error object, go
// back as JSON text that the caller owns.
#define VELKOR_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

using velkor::standin::ApiError;
using velkor::standin::Backend;
using velkor::standin::Json;
namespace ac = velkor::standin::activity_center;

// Allocated with malloc so that a C caller can release it with free(); null when memory runs out.
char* copyOut(const std::string& text) {
  char* out = static_cast<char*>(std::malloc(text.size() + 1));
  if (out == nullptr) return nullptr;
  std::memcpy(out, text.c_str(), text.size() + 1);
  return out;
}

Json addNotifications(const Json& options) {
  if (!options.is_object()) throw ApiError("the options must be an object");
  const std::int64_t count = options.value("count", 1);
  if (count < 0 || count > 10000) throw ApiError("\"count\" must be 0 to 10000");
  std::vector<int> types;
  for (const auto& t : options.value("types", Json::array({ac::kMention}))) {
    if (!t.is_number_integer()) throw ApiError("\"types\" must hold numbers");
    types.push_back(t.get<int>());
  }
  if (types.empty()) throw ApiError("\"types\" is empty");
  Backend& backend = Backend::instance();
  std::lock_guard lock(backend.mutex());
  const std::int64_t base = velkor::standin::messenger::nowMillis();
  // Ids stay apart across calls made within one millisecond.
  static std::int64_t added = 0;
  Json ids = Json::array();
  for (std::int64_t i = 0; i < count; ++i) {
    ac::Notification n;
    n.id = "0xtest" + std::to_string(base) + "-" + std::to_string(++added);
    // The types take turns: types [3, 4] with a count of 3 give 3, 4 and 3.
    n.type = types[static_cast<std::size_t>(i) % types.size()];
    n.chatId = options.value("chatId", "");
    n.author = options.value("author", "");
    n.read = options.value("read", false);
    // The counter has already grown for this id, so each notification is one millisecond later
    // than the one before it and the batch has a definite page order.
    n.timestamp = base + added;
    if (options.value("push", false)) {
      (void)ac::add(backend, n);
    } else {
      (void)ac::store(backend, n);
    }
    ids.push_back(n.id);
  }
  return Json{{"ids", ids}};
}

}  // namespace

// A std::exception, such as a parse failure, becomes an {"error": ...} reply here instead of
// unwinding into the C caller.
VELKOR_EXPORT char* VelkorTestAddNotifications(const char* optionsJson) {
  try {
    const Json in = Json::parse(optionsJson == nullptr ? "" : optionsJson);
    return copyOut(velkor::standin::dump(addNotifications(in)));
  } catch (const std::exception& e) {
    return copyOut(velkor::standin::dump(Json{{"error", e.what()}}));
  }
}
