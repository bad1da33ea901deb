#pragma once

#include <memory>
#include <string>

#include "app/modules/main/chat_section/chat_content/input_area/io_interface.h"
#include "app/modules/main/chat_section/chat_content/input_area/preserved_properties.h"
#include "qml_bridge/logic/bridged_type.h"

namespace velkor::chat_section {

// What QML sees of one chat's composer: sending text and images, the
// in-chat payment commands and the chat's unsent input. Owned by the input
// area module; GUI thread only.
class InputAreaView : public qml::Bridged<InputAreaView> {
 public:
  [[nodiscard]] static const qml::BridgedType<InputAreaView>& bridgedType();
  [[nodiscard]] static std::shared_ptr<InputAreaView> newView(InputAreaInterface& delegate);
  explicit InputAreaView(InputAreaInterface& delegate);
  ~InputAreaView() override;

  void load() { delegate_.viewDidLoad(); }
  void disposeView() noexcept;
  [[nodiscard]] PreservedProperties& preservedProperties() const { return *preserved_; }

  void sendMessage(const std::string& msg, const std::string& replyTo, int contentType) {
    delegate_.sendChatMessage(msg, replyTo, contentType);
  }
  [[nodiscard]] std::string sendImages(const std::string& imagePathsAndDataJson,
                                       const std::string& msg, const std::string& replyTo) {
    return delegate_.sendImages(imagePathsAndDataJson, msg, replyTo);
  }
  void requestAddress(const std::string& fromAddress, const std::string& amount,
                      const std::string& tokenAddress) {
    delegate_.requestAddressForTransaction(fromAddress, amount, tokenAddress);
  }
  void request(const std::string& fromAddress, const std::string& amount,
               const std::string& tokenAddress) {
    delegate_.requestTransaction(fromAddress, amount, tokenAddress);
  }
  void declineRequest(const std::string& messageId) {
    delegate_.declineRequestTransaction(messageId);
  }
  void declineAddressRequest(const std::string& messageId) {
    delegate_.declineRequestAddressForTransaction(messageId);
  }
  void acceptAddressRequest(const std::string& messageId, const std::string& address) {
    delegate_.acceptRequestAddressForTransaction(messageId, address);
  }
  void acceptRequestTransaction(const std::string& transactionHash, const std::string& messageId,
                                const std::string& signature) {
    delegate_.acceptRequestTransaction(transactionHash, messageId, signature);
  }
  [[nodiscard]] qml::QVariant getPreservedProperties() const { return preservedVariant_; }

 private:
  InputAreaInterface& delegate_;
  std::shared_ptr<PreservedProperties> preserved_;
  qml::QVariant preservedVariant_;
  bool disposed_ = false;
};

}  // namespace velkor::chat_section
