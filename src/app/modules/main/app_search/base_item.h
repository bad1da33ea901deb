#pragma once

#include <string>

namespace velkor::app_search {

// What both levels of the search location menu have in common. `value` is
// the key of every lookup: a channel group id on the first level, a chat id
// on the second.
class AppSearchBaseItem {
 public:
  AppSearchBaseItem() = default;
  AppSearchBaseItem(const AppSearchBaseItem&) = delete;
  AppSearchBaseItem& operator=(const AppSearchBaseItem&) = delete;
  virtual ~AppSearchBaseItem() = default;

  void setup(std::string value, std::string text, std::string image, std::string icon,
             std::string iconColor) {
    value_ = std::move(value);
    text_ = std::move(text);
    image_ = std::move(image);
    icon_ = std::move(icon);
    iconColor_ = std::move(iconColor);
  }

  [[nodiscard]] virtual std::string value() const { return value_; }
  [[nodiscard]] virtual std::string text() const { return text_; }
  [[nodiscard]] virtual std::string image() const { return image_; }
  [[nodiscard]] virtual std::string icon() const { return icon_; }
  [[nodiscard]] virtual std::string iconColor() const { return iconColor_; }

 private:
  std::string value_;
  std::string text_;
  std::string image_;
  std::string icon_;
  std::string iconColor_;
};

}  // namespace velkor::app_search
