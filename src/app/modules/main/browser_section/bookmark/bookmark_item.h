/*
 * Holds the name, url and image url of a bookmark; there are no setters, so a change means
 * assigning a whole new item.
 */
#pragma once

#include <string>
#include <utility>

namespace velkor::browser_section {

// One saved page; its url is its identity.
class BookmarkItem {
 public:
  BookmarkItem() = default;
  BookmarkItem(std::string name, std::string url, std::string imageUrl)
      : name_(std::move(name)), url_(std::move(url)), imageUrl_(std::move(imageUrl)) {}

  // The getters return references into the item, which end with it or change when it is assigned.
  [[nodiscard]] const std::string& getName() const { return name_; }
  [[nodiscard]] const std::string& getUrl() const { return url_; }
  [[nodiscard]] const std::string& getImageUrl() const { return imageUrl_; }

 private:
  std::string name_;
  std::string url_;
  std::string imageUrl_;
};

[[nodiscard]] inline BookmarkItem initItem(std::string name, std::string url,
                                           std::string imageUrl) {
  return {std::move(name), std::move(url), std::move(imageUrl)};
}

}  // namespace velkor::browser_section
