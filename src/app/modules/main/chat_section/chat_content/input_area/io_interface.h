#pragma once

#include <string>
#include <vector>

#include "app/modules/main/chat_section/io_interface.h"
#include "app_service/service/gif/dto/gif_dto.h"
#include "qml_bridge/logic/q_variant.h"

namespace velkor::chat_section {

// How the chat content module and the input area's view reach one chat's
// input area. Every default body raises ValueError. GUI thread only.
class InputAreaInterface {
 public:
  InputAreaInterface() = default;
  InputAreaInterface(const InputAreaInterface&) = delete;
  InputAreaInterface& operator=(const InputAreaInterface&) = delete;
  virtual ~InputAreaInterface() = default;

  virtual void dispose() { fail(); }
  virtual void load() { fail(); }
  virtual bool isLoaded() { fail(); }
  virtual qml::QVariant getModuleAsVariant() { fail(); }
  virtual void sendChatMessage(const std::string& /*msg*/, const std::string& /*replyTo*/,
                               std::int64_t /*contentType*/) {
    fail();
  }
  virtual std::string sendImages(const std::string& /*imagePathsAndDataJson*/,
                                 const std::string& /*msg*/, const std::string& /*replyTo*/) {
    fail();
  }
  virtual void requestAddressForTransaction(const std::string& /*fromAddress*/,
                                            const std::string& /*amount*/,
                                            const std::string& /*tokenAddress*/) {
    fail();
  }
  virtual void requestTransaction(const std::string& /*fromAddress*/, const std::string& /*amount*/,
                                  const std::string& /*tokenAddress*/) {
    fail();
  }
  virtual void declineRequestTransaction(const std::string& /*messageId*/) { fail(); }
  virtual void declineRequestAddressForTransaction(const std::string& /*messageId*/) { fail(); }
  virtual void acceptRequestAddressForTransaction(const std::string& /*messageId*/,
                                                  const std::string& /*address*/) {
    fail();
  }
  virtual void acceptRequestTransaction(const std::string& /*transactionHash*/,
                                        const std::string& /*messageId*/,
                                        const std::string& /*signature*/) {
    fail();
  }
  virtual void searchGifs(const std::string& /*query*/) { fail(); }
  virtual void getTrendingsGifs() { fail(); }
  virtual std::vector<gif::GifDto> getRecentsGifs() { fail(); }
  virtual void loadRecentGifs() { fail(); }
  virtual void loadRecentGifsDone(const std::vector<gif::GifDto>& /*gifs*/) { fail(); }
  virtual void loadTrendingGifsStarted() { fail(); }
  virtual void loadTrendingGifsError() { fail(); }
  virtual void loadTrendingGifsDone(const std::vector<gif::GifDto>& /*gifs*/) { fail(); }
  virtual void searchGifsStarted() { fail(); }
  virtual void searchGifsError() { fail(); }
  virtual void serachGifsDone(const std::vector<gif::GifDto>& /*gifs*/) { fail(); }
  virtual std::vector<gif::GifDto> getFavoritesGifs() { fail(); }
  virtual void loadFavoriteGifs() { fail(); }
  virtual void loadFavoriteGifsDone(const std::vector<gif::GifDto>& /*gifs*/) { fail(); }
  virtual void toggleFavoriteGif(const gif::GifDto& /*gif*/) { fail(); }
  virtual void addToRecentsGif(const gif::GifDto& /*gif*/) { fail(); }
  virtual bool isFavorite(const gif::GifDto& /*gif*/) { fail(); }
  virtual void viewDidLoad() { fail(); }

 private:
  [[noreturn]] static void fail() { throw ValueError(); }
};

}  // namespace velkor::chat_section
