// Task texts as the pool's worker reads them: the head, the masked text the
// log would show, and the argument and answer records of real tasks. A text
// either fails with a SerializationError or reads into a record that writes
// out as a text reading back to the same record, every field equal (floats
// and documents included); a password never shows in the masked text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

#include "app/core/common/json_depth.h"
#include "app/core/tasks/common/task_arg_codec.h"
#include "app/core/tasks/threadpool/secret_masking.h"
#include "app_service/service/activity_center/async_tasks/activity_center_task_args.h"
#include "app_service/service/community/async_tasks/community_task_args.h"
#include "app_service/service/provider/async_tasks/post_message_task_arg.h"
#include "quiet_logger.h"

namespace {

using velkor::core::QObjectTaskArg;

// A record with every kind of field the codec knows, as a task argument of
// the tree would hold them.
struct Amount {
  std::string symbol;
  velkor::codecs::UInt256 value;
  double rate = 0;
  static constexpr std::string_view typeName = "Amount";
  static constexpr auto fields() {
    return std::tuple{velkor::core::field("symbol", &Amount::symbol),
                      velkor::core::field("value", &Amount::value),
                      velkor::core::field("rate", &Amount::rate)};
  }
  friend bool operator==(const Amount&, const Amount&) = default;
};

struct EveryFieldTaskArg : QObjectTaskArg {
  std::vector<Amount> amounts;
  std::optional<Amount> maybe;
  std::vector<std::string> ids;
  nlohmann::json document;
  std::uint8_t small = 0;
  std::int32_t medium = 0;
  std::uint64_t large = 0;
  bool flag = false;
  static constexpr std::string_view typeName = "EveryFieldTaskArg";
  static constexpr auto fields() {
    using A = EveryFieldTaskArg;
    return std::tuple{
        velkor::core::field("amounts", &A::amounts), velkor::core::field("maybe", &A::maybe),
        velkor::core::field("ids", &A::ids),         velkor::core::field("document", &A::document),
        velkor::core::field("small", &A::small),     velkor::core::field("medium", &A::medium),
        velkor::core::field("large", &A::large),     velkor::core::field("flag", &A::flag)};
  }
};

template <typename R>
bool sameFields(const R& a, const R& b) {
  bool same = true;
  std::apply([&](const auto&... f) { ((same = same && a.*(f.member) == b.*(f.member)), ...); },
             R::fields());
  if constexpr (std::derived_from<R, QObjectTaskArg>) {
    same = same && a.vptr == b.vptr && a.slot == b.slot && a.tptr == b.tptr;
  }
  return same;
}

template <typename T>
void argumentRoundTrip(std::string_view text) {
  std::unique_ptr<T> arg;
  try {
    arg = velkor::core::decode<T>(text);
  } catch (const velkor::codecs::SerializationError&) {
    return;
  }
  if (!arg) return;
  const std::string written = velkor::core::encode(*arg);
  std::unique_ptr<T> again;
  try {
    again = velkor::core::decode<T>(written);
  } catch (const velkor::codecs::SerializationError&) {
    __builtin_trap();  // the writer made a text its own reader refuses
  }
  if (!again || !sameFields(*arg, *again)) __builtin_trap();
  // What the worker reads first names the record's own type.
  const auto head = velkor::core::readTaskHead(written);
  if (head.type != velkor::core::taskjson::typeText<T>() || head.tptr != arg->tptr) {
    __builtin_trap();
  }
}

template <typename R>
void answerRoundTrip(std::string_view text) {
  R answer;
  try {
    answer = velkor::core::readAnswer<R>(text);
  } catch (const velkor::codecs::SerializationError&) {
    return;
  }
  const std::string written = velkor::core::answerText(answer);
  R again;
  try {
    again = velkor::core::readAnswer<R>(written);
  } catch (const velkor::codecs::SerializationError&) {
    __builtin_trap();
  }
  if (velkor::core::answerText(again) != written) __builtin_trap();
}

void passwordNeverLogged(std::string_view text) {
  std::unique_ptr<velkor::community::AsyncRequestToJoinCommunityTaskArg> arg;
  try {
    arg = velkor::core::decode<velkor::community::AsyncRequestToJoinCommunityTaskArg>(text);
  } catch (const velkor::codecs::SerializationError&) {
    return;
  }
  const std::string masked = velkor::core::maskedTaskText(text);
  if (!arg || arg->password.empty() || arg->password == velkor::core::kSecretMask) return;
  const std::string shown = "\"password\":" + velkor::core::taskjson::dumpCompact(arg->password);
  if (masked.find(shown) != std::string::npos) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  velkor::fuzz::silenceLoggerOnce();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  // The worker refuses deeper texts before it reads anything.
  if (velkor::core::exceedsJsonNesting(text)) return 0;
  try {
    (void)velkor::core::readTaskHead(text);
  } catch (const velkor::codecs::SerializationError&) {
  }
  (void)velkor::core::maskedTaskText(text);
  argumentRoundTrip<EveryFieldTaskArg>(text);
  argumentRoundTrip<velkor::provider::PostMessageTaskArg>(text);
  argumentRoundTrip<velkor::activity_center::AsyncActivityNotificationLoadTaskArg>(text);
  argumentRoundTrip<velkor::community::AsyncRequestToJoinCommunityTaskArg>(text);
  answerRoundTrip<velkor::community::AcceptRequestToJoinResult>(text);
  passwordNeverLogged(text);
  return 0;
}
