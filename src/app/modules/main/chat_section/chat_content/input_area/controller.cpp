/*
 * Passes a composer's commands to the chat and GIF services and brings GIF results back to the
 * delegate. Sends and new payment requests carry the stored chat id, while answers to payment
 * requests go by message id. GIF lists come in two ways: the getters for recents and favorites
 * return one at once, whereas the loads, the search and the trending request return nothing and
 * report through the handlers set in init. Until init has run, those reports go unheard.
 */
#include "app/modules/main/chat_section/chat_content/input_area/controller.h"

#include "app/modules/main/chat_section/chat_content/input_area/io_interface.h"
#include "app_service/service/chat/service.h"
#include "app_service/service/gif/service.h"

namespace velkor::chat_section {

// Started and error events are handled without data; the done events bring their list in
// args.gifs. The handlers capture this, so they must not outlive the controller; dispose
// disconnects them.
void InputAreaController::init() {
  // The GIF events name no chat: every loaded composer follows them.
  events_.on(gif::kEventLoadRecentGifsDone,
             [this](const auto& args) { delegate_.loadRecentGifsDone(args.gifs); });
  events_.on(gif::kEventLoadFavoriteGifsDone,
             [this](const auto& args) { delegate_.loadFavoriteGifsDone(args.gifs); });
  events_.on(gif::kEventLoadTrendingGifsStarted, [this] { delegate_.loadTrendingGifsStarted(); });
  events_.on(gif::kEventLoadTrendingGifsDone,
             [this](const auto& args) { delegate_.loadTrendingGifsDone(args.gifs); });
  events_.on(gif::kEventLoadTrendingGifsError, [this] { delegate_.loadTrendingGifsError(); });
  events_.on(gif::kEventSearchGifsStarted, [this] { delegate_.searchGifsStarted(); });
  events_.on(gif::kEventSearchGifsDone,
             [this](const auto& args) { delegate_.serachGifsDone(args.gifs); });
  events_.on(gif::kEventSearchGifsError, [this] { delegate_.searchGifsError(); });
}

// preferredName comes from the input area module, which reads it from the user profile at send
// time, so a changed name applies to the next message without rebuilding the controller.
void InputAreaController::sendChatMessage(const std::string& msg, const std::string& replyTo,
                                          std::int64_t contentType,
                                          const std::string& preferredName) {
  chatService_.sendChatMessage(chatId_, msg, replyTo, contentType, preferredName, "");
}

std::string InputAreaController::sendImages(const std::string& imagePathsAndDataJson,
                                            const std::string& msg, const std::string& replyTo) {
  return chatService_.sendImages(chatId_, imagePathsAndDataJson, msg, replyTo);
}

// The amount stays text on its way to the service, so no digits are lost here to a floating-point
// conversion.
void InputAreaController::requestAddressForTransaction(const std::string& fromAddress,
                                                       const std::string& amount,
                                                       const std::string& tokenAddress) {
  chatService_.requestAddressForTransaction(chatId_, fromAddress, amount, tokenAddress);
}

void InputAreaController::requestTransaction(const std::string& fromAddress,
                                             const std::string& amount,
                                             const std::string& tokenAddress) {
  chatService_.requestTransaction(chatId_, fromAddress, amount, tokenAddress);
}

void InputAreaController::declineRequestTransaction(const std::string& messageId) {
  chatService_.declineRequestTransaction(messageId);
}

void InputAreaController::declineRequestAddressForTransaction(const std::string& messageId) {
  chatService_.declineRequestAddressForTransaction(messageId);
}

void InputAreaController::acceptRequestAddressForTransaction(const std::string& messageId,
                                                             const std::string& address) {
  chatService_.acceptRequestAddressForTransaction(messageId, address);
}

// All three parameters are strings, so a swapped pair still compiles: the hash comes first, then
// the message id, then the signature.
void InputAreaController::acceptRequestTransaction(const std::string& transactionHash,
                                                   const std::string& messageId,
                                                   const std::string& signature) {
  chatService_.acceptRequestTransaction(transactionHash, messageId, signature);
}

void InputAreaController::searchGifs(const std::string& query) { gifService_.search(query); }

void InputAreaController::getTrendingsGifs() { gifService_.getTrending(); }

std::vector<gif::GifDto> InputAreaController::getRecentsGifs() const {
  return gifService_.getRecents();
}

// The list comes back through loadRecentGifsDone on the delegate, not from this call.
void InputAreaController::loadRecentGifs() { gifService_.asyncLoadRecentGifs(); }

std::vector<gif::GifDto> InputAreaController::getFavoritesGifs() const {
  return gifService_.getFavorites();
}

void InputAreaController::loadFavoriteGifs() { gifService_.asyncLoadFavoriteGifs(); }

// The new state is not returned; a caller that needs it asks isFavorite.
void InputAreaController::toggleFavoriteGif(const gif::GifDto& gif) {
  gifService_.toggleFavorite(gif);
}

void InputAreaController::addToRecentsGif(const gif::GifDto& gif) { gifService_.addToRecents(gif); }

bool InputAreaController::isFavorite(const gif::GifDto& gif) const {
  return gifService_.isFavorite(gif);
}

}  // namespace velkor::chat_section
