#pragma once

#include <string>
#include <utility>

namespace velkor::profile_section::wallet_accounts {

// An account of the same keypair, as the wallet settings list it.
class RelatedAccountItem {
 public:
  RelatedAccountItem(std::string name, std::string colorId, std::string emoji)
      : name_(std::move(name)), colorId_(std::move(colorId)), emoji_(std::move(emoji)) {}

  [[nodiscard]] const std::string& getName() const { return name_; }
  [[nodiscard]] const std::string& getColorId() const { return colorId_; }
  [[nodiscard]] const std::string& getEmoji() const { return emoji_; }

 private:
  std::string name_;
  std::string colorId_;
  std::string emoji_;
};

[[nodiscard]] inline RelatedAccountItem initItem(std::string name, std::string colorId,
                                                 std::string emoji) {
  return RelatedAccountItem(std::move(name), std::move(colorId), std::move(emoji));
}

}  // namespace velkor::profile_section::wallet_accounts
