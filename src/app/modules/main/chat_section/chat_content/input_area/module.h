/*
 * Joins the two halves of a chat's composer: requests from the view are forwarded to the
 * controller, and results coming back are written into the view. A GIF list can take a round trip,
 * in which the view asks through this class, the controller starts the load, and a later "Done"
 * call refills the view's columns. Recents and favorites can also be read at once, as the list the
 * controller returns. The view and the controller therefore need no knowledge of each other beyond
 * the interface implemented here.
 */
#pragma once

#include <memory>
#include <string>

#include "app/modules/main/chat_section/chat_content/input_area/controller.h"
#include "app/modules/main/chat_section/chat_content/input_area/io_interface.h"
#include "app/modules/main/chat_section/chat_content/input_area/view.h"

namespace velkor::chat_section {

// Only a reference to the delegate is held, so this declaration is enough and the parent's
// interface header need not be included.
class ChatContentInterface;

// The composer of one chat. While its chat is the active one, its view is
// the QML root context property "chatSectionChatContentInputArea". Owned by
// the chat content module; GUI thread only.
class InputAreaModule final : public InputAreaInterface {
 public:
  static constexpr const char* kContextProperty = "chatSectionChatContentInputArea";

  // The delegate is kept as a reference, so it must outlive the module.
  InputAreaModule(ChatContentInterface& delegate, core::EventEmitter& events, std::string sectionId,
                  std::string chatId, bool belongsToCommunity, chat::ChatService& chatService,
                  community::CommunityService& communityService, gif::GifService& gifService);
  ~InputAreaModule() override;

  [[nodiscard]] InputAreaView& view() const { return *view_; }
  // Makes this area the one the context property names.
  void publishAsActive();
  // Whether the context property names this area.
  [[nodiscard]] bool isPublished() const;

  void dispose() noexcept override;
  // Follows the GIF events from here on.
  void load() override;
  bool isLoaded() override { return moduleLoaded_; }
  qml::QVariant getModuleAsVariant() override { return viewVariant_; }
  void sendChatMessage(const std::string& msg, const std::string& replyTo,
                       std::int64_t contentType) override;
  // The view binds this method directly as its "sendImages" slot, so the controller's returned
  // string goes back to the QML caller unchanged.
  std::string sendImages(const std::string& imagePathsAndDataJson, const std::string& msg,
                         const std::string& replyTo) override {
    return controller_.sendImages(imagePathsAndDataJson, msg, replyTo);
  }
  // Addresses and amounts travel as text through the payment commands; nothing is parsed or
  // checked at this level.
  void requestAddressForTransaction(const std::string& fromAddress, const std::string& amount,
                                    const std::string& tokenAddress) override {
    controller_.requestAddressForTransaction(fromAddress, amount, tokenAddress);
  }
  void requestTransaction(const std::string& fromAddress, const std::string& amount,
                          const std::string& tokenAddress) override {
    controller_.requestTransaction(fromAddress, amount, tokenAddress);
  }
  void declineRequestTransaction(const std::string& messageId) override {
    controller_.declineRequestTransaction(messageId);
  }
  void declineRequestAddressForTransaction(const std::string& messageId) override {
    controller_.declineRequestAddressForTransaction(messageId);
  }
  void acceptRequestAddressForTransaction(const std::string& messageId,
                                          const std::string& address) override {
    controller_.acceptRequestAddressForTransaction(messageId, address);
  }
  // The hash comes before the message id here, while acceptRequestAddressForTransaction takes the
  // message id first. All of them are strings, so a swapped call would still compile.
  void acceptRequestTransaction(const std::string& transactionHash, const std::string& messageId,
                                const std::string& signature) override {
    controller_.acceptRequestTransaction(transactionHash, messageId, signature);
  }
  void searchGifs(const std::string& query) override { controller_.searchGifs(query); }
  void getTrendingsGifs() override { controller_.getTrendingsGifs(); }
  // Answers immediately with a list, whereas loadRecentGifs() returns nothing and its GIFs come in
  // through loadRecentGifsDone(). The view tries this one first and loads only when the list is
  // empty.
  std::vector<gif::GifDto> getRecentsGifs() override { return controller_.getRecentsGifs(); }
  void loadRecentGifs() override { controller_.loadRecentGifs(); }
  // Leaves the loading flag alone: recents and favorites have no "Started" call that would raise
  // it, unlike trending and search.
  void loadRecentGifsDone(const std::vector<gif::GifDto>& gifs) override {
    view_->updateGifColumns(gifs);
  }
  void loadTrendingGifsStarted() override;
  // Lowers the loading flag only; the columns keep the GIFs they showed before.
  void loadTrendingGifsError() override { view_->setGifLoading(false); }
  void loadTrendingGifsDone(const std::vector<gif::GifDto>& gifs) override;
  void searchGifsStarted() override;
  void searchGifsError() override { view_->setGifLoading(false); }
  // The spelling is part of the contract with the interface: renaming it on one side only makes
  // the override fail to compile.
  void serachGifsDone(const std::vector<gif::GifDto>& gifs) override;
  std::vector<gif::GifDto> getFavoritesGifs() override { return controller_.getFavoritesGifs(); }
  void loadFavoriteGifs() override { controller_.loadFavoriteGifs(); }
  void loadFavoriteGifsDone(const std::vector<gif::GifDto>& gifs) override {
    view_->updateGifColumns(gifs);
  }
  void toggleFavoriteGif(const gif::GifDto& gif) override { controller_.toggleFavoriteGif(gif); }
  void addToRecentsGif(const gif::GifDto& gif) override { controller_.addToRecentsGif(gif); }
  bool isFavorite(const gif::GifDto& gif) override { return controller_.isFavorite(gif); }
  void viewDidLoad() override;

 private:
  ChatContentInterface& delegate_;
  std::shared_ptr<InputAreaView> view_;
  qml::QVariant viewVariant_;
  // Declared after view_ and so destroyed before it, since members go in reverse order. The
  // callbacks above dereference view_ without a check and rely on it being there.
  InputAreaController controller_;
  bool moduleLoaded_ = false;
  bool disposed_ = false;
};

}  // namespace velkor::chat_section
