#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/core/eventemitter/args.h"
#include "app/core/eventemitter/event.h"
#include "app/core/eventemitter/event_emitter.h"
#include "app/core/tasks/threadpool/thread_pool.h"
#include "app_service/service/gif/dto/gif_dto.h"
#include "qml_bridge/logic/bridged_type.h"

namespace velkor::settings {
class SettingsService;
}

namespace velkor::gif {

struct GifListArgs;

inline constexpr core::Event<core::NoPayload> kEventSearchGifsStarted{"searchGifsStarted"};
inline constexpr core::Event<GifListArgs> kEventSearchGifsDone{"searchGifsDone"};
inline constexpr core::Event<GifListArgs> kEventSearchGifsError{"searchGifsError"};
inline constexpr core::Event<core::NoPayload> kEventLoadTrendingGifsStarted{
    "loadTrendingGifsStarted"};
inline constexpr core::Event<GifListArgs> kEventLoadTrendingGifsDone{"loadTrendingGifsDone"};
inline constexpr core::Event<GifListArgs> kEventLoadTrendingGifsError{"loadTrendingGifsError"};
inline constexpr core::Event<core::NoPayload> kEventLoadRecentGifsStarted{"loadRecentGifsStarted"};
inline constexpr core::Event<GifListArgs> kEventLoadRecentGifsDone{"loadRecentGifsDone"};
inline constexpr core::Event<core::NoPayload> kEventLoadFavoriteGifsStarted{
    "loadFavoriteGifsStarted"};
inline constexpr core::Event<GifListArgs> kEventLoadFavoriteGifsDone{"loadFavoriteGifsDone"};

inline constexpr std::size_t kMaxRecents = 50;

// A result (records, empty error) or a failure (no records, the message).
struct GifListArgs : core::Args {
  std::vector<GifDto> gifs;
  std::string error;
};

// "search?q=" + the text URL-encoded (unreserved bytes kept, space as "+",
// everything else %XX in upper case).
[[nodiscard]] std::string searchQuery(std::string_view text);

// Feeds the GIF picker: provider searches and trending GIFs through the
// backend (as pool tasks), and the profile's recent and favourite GIFs. The
// provider key is given by the entry (TENOR_API_KEY, empty when unset; no key
// is built in). Created by the app controller; GUI thread only except its
// task procedures.
class GifService : public qml::Bridged<GifService> {
 public:
  GifService(settings::SettingsService& settingsService, core::EventEmitter& events,
             core::ThreadPool& threadpool, std::string apiKey);

  [[nodiscard]] static const qml::BridgedType<GifService>& bridgedType();
  [[nodiscard]] std::string_view logTopic() const override { return "gif-service"; }

  void init() {}

  void search(const std::string& query);
  void getTrending();
  [[nodiscard]] std::vector<GifDto> getRecents() const { return recentList_.gifs; }
  void asyncLoadRecentGifs();
  [[nodiscard]] std::vector<GifDto> getFavorites() const { return favoriteList_.gifs; }
  void asyncLoadFavoriteGifs();
  // Both store the new list; before the list's first load has arrived the
  // change is held and applied on top of the loaded list, so the backend's
  // list is never overwritten by one built from nothing. Throws
  // backend::RpcException when the store fails.
  void toggleFavorite(const GifDto& gif);
  void addToRecents(const GifDto& gif);
  [[nodiscard]] bool isFavorite(const GifDto& gif) const;

  // Slots of the task answers.
  void onAsyncTenorQueryDone(const std::string& response);
  void onAsyncGetRecentGifsDone(const std::string& response);
  void onAsyncGetFavoriteGifsDone(const std::string& response);

 private:
  struct StoredList {
    std::vector<GifDto> gifs;
    bool loaded = false;
    bool loading = false;
    std::vector<GifDto> pending;  // changes made before the first load arrived
  };

  void startQuery(const std::string& query, const core::Event<GifListArgs>& event,
                  const core::Event<GifListArgs>& errorEvent);
  void applyLoaded(const std::string& response, bool recents);
  void storeRecents();
  void storeFavorites();
  static void addTo(std::vector<GifDto>& recents, const GifDto& gif);
  static void toggleIn(std::vector<GifDto>& favorites, const GifDto& gif);

  core::ThreadPool& threadpool_;
  settings::SettingsService& settingsService_;
  StoredList favoriteList_;
  StoredList recentList_;
  std::vector<GifDto> trending_;
  core::EventEmitter& events_;
  bool apiKeySet_ = false;
  std::string apiKey_;
};

}  // namespace velkor::gif
