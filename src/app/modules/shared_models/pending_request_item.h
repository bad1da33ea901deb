/*
 * Carries one request as five texts and a number. initItem fills a default-built item and returns
 * it by value; the other methods only read, so a changed request is shown by building a new item.
 */
#pragma once

#include <cstdint>
#include <string>

namespace velkor::shared_models {

// One pending request to join a community, as a row. Plain value.
class PendingRequestItem {
 public:
  // Four texts stand side by side in the parameter list, so arguments in the wrong order still
  // compile; callers must keep the order id, public key, chat id, community id.
  [[nodiscard]] static PendingRequestItem initItem(std::string id, std::string publicKey,
                                                   std::string chatId, std::string communityId,
                                                   std::int64_t state, std::string our) {
    PendingRequestItem item;
    item.id_ = std::move(id);
    item.publicKey_ = std::move(publicKey);
    item.chatId_ = std::move(chatId);
    item.communityId_ = std::move(communityId);
    item.state_ = state;
    item.our_ = std::move(our);
    return item;
  }

  [[nodiscard]] const std::string& id() const { return id_; }
  [[nodiscard]] const std::string& pubKey() const { return publicKey_; }
  [[nodiscard]] const std::string& chatId() const { return chatId_; }
  [[nodiscard]] const std::string& communityId() const { return communityId_; }
  [[nodiscard]] std::int64_t state() const { return state_; }
  [[nodiscard]] const std::string& our() const { return our_; }

 private:
  std::string id_;
  std::string publicKey_;
  std::string chatId_;
  std::string communityId_;
  std::int64_t state_ = 0;
  std::string our_;
};

}  // namespace velkor::shared_models
