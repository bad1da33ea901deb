/*
 * Declares the calls that meet at one chat's input area. Commands from the view, such as sending
 * or searching, travel through the module to its controller; the GIF callbacks travel back from
 * the controller's event handlers to the module, which updates the view. Lifecycle calls come from
 * the surrounding chat content and from the view once it has loaded. An implementation overrides
 * what it supports, and a call it leaves out raises at run time instead of failing to compile.
 */
#pragma once

#include <string>
#include <vector>

#include "app/modules/main/chat_section/io_interface.h"
#include "app/modules/shared/value_error.h"
#include "app_service/service/gif/dto/gif_dto.h"
#include "qml_bridge/logic/q_variant.h"

namespace velkor::chat_section {

using shared::unimplemented;

// How the chat content module and the input area's view reach one chat's
// input area. Every default body raises ValueError. GUI thread only.
class InputAreaInterface {
 public:
  // Copying is ruled out because the controller and view refer back to one particular object; a
  // copy would not be the one they call. The virtual destructor allows deletion through this
  // interface.
  InputAreaInterface() = default;
  InputAreaInterface(const InputAreaInterface&) = delete;
  InputAreaInterface& operator=(const InputAreaInterface&) = delete;
  virtual ~InputAreaInterface() = default;

  virtual void dispose() { unimplemented(); }
  virtual void load() { unimplemented(); }
  // Bodies with a return type have no return statement, which is valid because unimplemented()
  // raises and control never reaches the closing brace.
  virtual bool isLoaded() { unimplemented(); }
  virtual qml::QVariant getModuleAsVariant() { unimplemented(); }
  // The sender's preferred name is absent here: the module adds it before calling the controller,
  // so the view need not know it.
  virtual void sendChatMessage(const std::string& /*msg*/, const std::string& /*replyTo*/,
                               std::int64_t /*contentType*/) {
    unimplemented();
  }
  virtual std::string sendImages(const std::string& /*imagePathsAndDataJson*/,
                                 const std::string& /*msg*/, const std::string& /*replyTo*/) {
    unimplemented();
  }
  virtual void requestAddressForTransaction(const std::string& /*fromAddress*/,
                                            const std::string& /*amount*/,
                                            const std::string& /*tokenAddress*/) {
    unimplemented();
  }
  virtual void requestTransaction(const std::string& /*fromAddress*/, const std::string& /*amount*/,
                                  const std::string& /*tokenAddress*/) {
    unimplemented();
  }
  virtual void declineRequestTransaction(const std::string& /*messageId*/) { unimplemented(); }
  virtual void declineRequestAddressForTransaction(const std::string& /*messageId*/) {
    unimplemented();
  }
  virtual void acceptRequestAddressForTransaction(const std::string& /*messageId*/,
                                                  const std::string& /*address*/) {
    unimplemented();
  }
  virtual void acceptRequestTransaction(const std::string& /*transactionHash*/,
                                        const std::string& /*messageId*/,
                                        const std::string& /*signature*/) {
    unimplemented();
  }
  virtual void searchGifs(const std::string& /*query*/) { unimplemented(); }
  virtual void getTrendingsGifs() { unimplemented(); }
  virtual std::vector<gif::GifDto> getRecentsGifs() { unimplemented(); }
  virtual void loadRecentGifs() { unimplemented(); }
  // Called from the controller's event handler, not by the view; a missing override would
  // therefore raise while an event is being delivered.
  virtual void loadRecentGifsDone(const std::vector<gif::GifDto>& /*gifs*/) { unimplemented(); }
  virtual void loadTrendingGifsStarted() { unimplemented(); }
  virtual void loadTrendingGifsError() { unimplemented(); }
  virtual void loadTrendingGifsDone(const std::vector<gif::GifDto>& /*gifs*/) { unimplemented(); }
  virtual void searchGifsStarted() { unimplemented(); }
  virtual void searchGifsError() { unimplemented(); }
  // The spelling is part of the contract: the controller calls this name and the module defines
  // it, so a rename has to change all three together.
  virtual void serachGifsDone(const std::vector<gif::GifDto>& /*gifs*/) { unimplemented(); }
  virtual std::vector<gif::GifDto> getFavoritesGifs() { unimplemented(); }
  virtual void loadFavoriteGifs() { unimplemented(); }
  virtual void loadFavoriteGifsDone(const std::vector<gif::GifDto>& /*gifs*/) { unimplemented(); }
  virtual void toggleFavoriteGif(const gif::GifDto& /*gif*/) { unimplemented(); }
  virtual void addToRecentsGif(const gif::GifDto& /*gif*/) { unimplemented(); }
  virtual bool isFavorite(const gif::GifDto& /*gif*/) { unimplemented(); }
  virtual void viewDidLoad() { unimplemented(); }
};

}  // namespace velkor::chat_section
