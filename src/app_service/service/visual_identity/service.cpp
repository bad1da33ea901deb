/*
 * Asks the backend library for the emoji hash, colour hash and colour id of a public key. The
 * three lookups share lookUp, which takes the backend call and the reader for its result, and the
 * two JSON functions format what those lookups return. A failed lookup therefore reaches them as
 * an empty answer.
 */
#include "app_service/service/visual_identity/service.h"

#include <exception>
#include <string_view>

#include "app_service/service/accounts/failure_log.h"
#include "backend/visual_identity/visual_identity.h"
#include "logging/logger.h"

namespace velkor::visual_identity {
namespace {

// These lines carry no topic.
const logging::Logger& log() {
  // Built on first use, so it does not depend on the order in which globals of other source files
  // are initialised.
  static const logging::Logger logger{""};
  return logger;
}

// One lookup: ask the library, log an error inside the reply and read the
// result anyway; every failure gives the empty answer.
template <typename Answer, typename Call, typename Reader>
Answer lookUp(const std::string& publicKey, std::string_view procName,
              std::string_view replyErrorMessage, Call call, Reader reader) {
  try {
    const backend::RpcResponse response = call(publicKey);
    // An error in the reply does not end the lookup: a result that came with it is still read.
    if (response.error) {
      log().error(replyErrorMessage, {{"errDescription", response.error->message}});
    }
    // Without a result the reader gets a JSON null, so the reader decides what "nothing" means;
    // toEmojiHashDto turns it into the empty list.
    return response.result ? reader(*response.result) : reader(nlohmann::ordered_json());
  } catch (const std::exception& failure) {
    accounts::logFailure(log(), procName, failure);
    // Value-initialised, which matters for the colour id: std::int64_t{} is 0, not an
    // indeterminate number. Exceptions from the reader end here as well as those from the call.
    return Answer{};
  }
}

}  // namespace

EmojiHashDto emojiHashOf(const std::string& publicKey) {
  return lookUp<EmojiHashDto>(publicKey, "emojiHashOf",
                              "error emojiHashOf: ", &backend::visual_identity::emojiHashOf,
                              &toEmojiHashDto);
}

std::string getEmojiHashAsJson(const std::string& publicKey) {
  return toJsonText(emojiHashOf(publicKey));
}

ColorHashDto colorHashOf(const std::string& publicKey) {
  return lookUp<ColorHashDto>(publicKey, "colorHashOf",
                              "error colorHashOf: ", &backend::visual_identity::colorHashOf,
                              &toColorHashDto);
}

std::string getColorHashAsJson(const std::string& publicKey) {
  return colorHashOf(publicKey).toJson();
}

std::int64_t colorIdOf(const std::string& publicKey) {
  return lookUp<std::int64_t>(publicKey, "colorIdOf",
                              "error colorIdOf: ", &backend::visual_identity::colorIdOf,
                              &toColorId);
}

}  // namespace velkor::visual_identity
