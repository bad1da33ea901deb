#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/core/eventemitter/event_emitter.h"
#include "app/core/eventemitter/handler_id.h"
#include "app/modules/main/app_search/io_interface.h"
#include "app/modules/main/app_search/result_rows.h"
#include "app/modules/main/app_search/search_services.h"

namespace velkor::app_search {

// The app search's state (active chat, search location, latest term, where
// each result row leads) and its one subscription, "searchMessagesLoaded".
// Owned by the app search module; GUI thread only.
class AppSearchController {
 public:
  AppSearchController(AppSearchInterface& delegate, core::EventEmitter& events,
                      std::unique_ptr<SearchServices> services);
  ~AppSearchController();
  AppSearchController(const AppSearchController&) = delete;
  AppSearchController& operator=(const AppSearchController&) = delete;

  void init();
  // Drops the subscription and the stored row targets.
  void dispose() noexcept;

  void setActiveSectionIdAndChatId(const std::string& sectionId, const std::string& chatId);
  void setSearchLocation(const std::string& location, const std::string& subLocation);
  [[nodiscard]] std::string activeSectionId() const { return activeSectionId_; }
  [[nodiscard]] std::string activeChatId() const { return activeChatId_; }
  [[nodiscard]] std::string searchLocation() const { return searchLocation_; }
  [[nodiscard]] std::string searchSubLocation() const { return searchSubLocation_; }
  [[nodiscard]] std::string searchTerm() const { return searchTerm_; }

  // Starts the backend search for the term over the ids of the location.
  void searchMessages(const std::string& searchTerm);
  // The term was emptied: an outcome still on its way is not shown.
  void abandonSearch() { searchOpen_ = false; }
  void addResultItemDetails(const std::string& itemId, ResultItemDetails&& details);
  // Room for the targets of an outcome of this many rows, before they come.
  void reserveResultItems(std::size_t rows) { resultItems_.reserve(resultItems_.size() + rows); }
  [[nodiscard]] static bool isEmpty(const ResultItemDetails& details) { return details.isEmpty(); }
  void resultItemClicked(const std::string& itemId);

  [[nodiscard]] SearchServices& services() const { return *services_; }

 private:
  AppSearchInterface& delegate_;
  core::EventEmitter& events_;
  std::unique_ptr<SearchServices> services_;
  std::string activeSectionId_;
  std::string activeChatId_;
  std::string searchLocation_;
  std::string searchSubLocation_;
  std::string searchTerm_;
  // Each row's target, in the order the rows were made. An outcome adds
  // thousands and a click looks up one, so they are appended, not hashed:
  // a large outcome's hash nodes missed the cache at every insert.
  std::vector<std::pair<std::string, ResultItemDetails>> resultItems_;
  bool searchOpen_ = false;
  std::optional<core::HandlerId> handlerId_;
};

}  // namespace velkor::app_search
