/*
 * Runs GIF queries and list loads as pool tasks and turns their JSON answers into events. A query
 * carries the names of its done and error events through the task, and the answer slot emits
 * whichever one applies. Recents and favourites each live in a StoredList: a change shows in
 * memory at once, but goes to the backend only after a first successful load. Until then it also
 * waits in the pending list, which applyLoaded replays over the loaded records before storing the
 * outcome.
 */
#include "app_service/service/gif/service.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "app/core/tasks/qt/finish.h"
#include "app_service/common/error_member.h"
#include "app_service/service/gif/async_tasks/gif_task_args.h"
#include "backend/gif/gif.h"
#include "logging/logger.h"

namespace velkor::gif {

namespace {

const logging::Logger kLog{"gif-service"};

// Explicit ASCII ranges keep the test independent of the locale; bytes of 0x80 and above are never
// unreserved.
bool isUnreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~';
}

std::shared_ptr<GifListArgs> listArgs(std::vector<GifDto> gifs, std::string error = {}) {
  auto args = std::make_shared<GifListArgs>();
  args->gifs = std::move(gifs);
  args->error = std::move(error);
  return args;
}

std::string textMember(const Json& object, const char* key) {
  const auto it = object.find(key);
  return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

// Works byte by byte, so a multi-byte UTF-8 character becomes several escapes: "a b&é" gives
// "search?q=a+b%26%C3%A9". Empty text gives just "search?q=".
std::string searchQuery(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out = "search?q=";
  for (const char ch : text) {
    // Where char is signed, a byte such as 0xC3 is negative; without the cast, the shift below
    // would give a negative index into kHex.
    const auto c = static_cast<unsigned char>(ch);
    if (isUnreserved(c)) {
      out.push_back(ch);
    } else if (c == ' ') {
      out.push_back('+');
    } else {
      out.push_back('%');
      // High half first, then low half: '&' is 0x26, so the digits are kHex[2] and kHex[6], giving
      // "%26".
      out.push_back(kHex[c >> 4]);
      out.push_back(kHex[c & 0x0F]);
    }
  }
  return out;
}

// The slot names here are the strings that the task arguments carry in their slot field. Rename a
// slot in both places, or its answer no longer finds it.
const qml::BridgedType<GifService>& GifService::bridgedType() {
  using B = qml::BridgedType<GifService>;
  static const B type{
      "Service",
      qml::QObject::staticMetaObject(),
      {},
      {B::slot("onAsyncGetRecentGifsDone", &GifService::onAsyncGetRecentGifsDone, {"response"}),
       B::slot("onAsyncGetFavoriteGifsDone", &GifService::onAsyncGetFavoriteGifsDone, {"response"}),
       B::slot("onAsyncTenorQueryDone", &GifService::onAsyncTenorQueryDone, {"response"})},
      {}};
  return type;
}

GifService::GifService(settings::SettingsService& settingsService, core::EventEmitter& events,
                       core::ThreadPool& threadpool, std::string apiKey)
    : threadpool_(threadpool),
      settingsService_(settingsService),
      events_(events),
      apiKey_(std::move(apiKey)) {}

// The started event goes out before the task is queued. If anything up to the queueing throws, the
// error event follows from here; otherwise the ending is reported by onAsyncTenorQueryDone.
void GifService::startQuery(const std::string& query, const core::Event<GifListArgs>& event,
                            const core::Event<GifListArgs>& errorEvent) {
  std::string failure;
  try {
    // The done event tells the two kinds of query apart: the search one selects the search start
    // event, and any other selects the trending one.
    events_.emit(event == kEventSearchGifsDone ? kEventSearchGifsStarted
                                               : kEventLoadTrendingGifsStarted);
    AsyncTenorQueryArg arg;
    arg.apiKeySet = apiKeySet_;
    arg.apiKey = apiKey_;
    arg.query = query;
    // Only the names travel with the task, as text; the answer slot builds the events again from
    // them.
    arg.event = std::string(event.name());
    arg.errorEvent = std::string(errorEvent.name());
    arg.vptr = core::taskReceiver(*this);
    arg.slot = "onAsyncTenorQueryDone";
    threadpool_.start(arg, &asyncTenorQuery);
    // Leaves before the error event below, which is for a query that could not be started.
    return;
  } catch (const std::exception& e) {
    kLog.error("Error getting trending gifs", {{"msg", e.what()}});
    failure = e.what();
  }
  // The screen was told the query started: it hears that it ended, as a
  // failed query's answer tells it.
  events_.emit(errorEvent, listArgs({}, std::move(failure)));
}

void GifService::search(const std::string& query) {
  startQuery(searchQuery(query), kEventSearchGifsDone, kEventSearchGifsError);
}

// A filled cache answers within this call, with a done event and no started event. An empty
// trending result is not treated as cached, so the next call asks again.
void GifService::getTrending() {
  if (!trending_.empty()) {
    events_.emit(kEventLoadTrendingGifsDone, listArgs(trending_));
    return;
  }
  startQuery("trending?", kEventLoadTrendingGifsDone, kEventLoadTrendingGifsError);
}

void GifService::asyncLoadRecentGifs() {
  events_.emit(kEventLoadRecentGifsStarted);
  try {
    AsyncGetRecentGifsTaskArg arg;
    arg.vptr = core::taskReceiver(*this);
    arg.slot = "onAsyncGetRecentGifsDone";
    threadpool_.start(arg, &recentGifsLoadTask);
    // Set only once the task has been accepted. If start throws, the flag stays as it was, so a
    // later addToRecents can try the load again. No done event is sent in that case.
    recentList_.loading = true;
  } catch (const std::exception& e) {
    kLog.error("Error loading recent gifs", {{"msg", e.what()}});
  }
}

void GifService::asyncLoadFavoriteGifs() {
  events_.emit(kEventLoadFavoriteGifsStarted);
  try {
    AsyncGetFavoriteGifsTaskArg arg;
    arg.vptr = core::taskReceiver(*this);
    arg.slot = "onAsyncGetFavoriteGifsDone";
    threadpool_.start(arg, &favoriteGifsLoadTask);
    // As with the recents, a failed start leaves the flag unchanged and is only logged.
    favoriteList_.loading = true;
  } catch (const std::exception& e) {
    kLog.error("Error loading favorite gifs", {{"msg", e.what()}});
  }
}

void GifService::onAsyncTenorQueryDone(const std::string& response) {
  // With exceptions switched off, malformed text yields a discarded value, which fails the
  // is_object checks below.
  const Json parsed = Json::parse(response, nullptr, false);
  // Read before the try block so that the handler can still name the event to emit. If the answer
  // is no object, the name stays empty and the failure is only logged.
  const std::string errorEvent =
      parsed.is_object() ? textMember(parsed, "errorEvent") : std::string();
  try {
    if (!parsed.is_object()) throw std::runtime_error("the query answer is not a JSON object");
    if (std::string error = common::answerError(parsed); !error.empty())
      throw std::runtime_error(error);
    // Set by the first answer without an error, even if its items prove unusable; later queries
    // pass the flag to the task.
    apiKeySet_ = true;
    const auto items = parsed.find("items");
    if (items == parsed.end() || !items->is_array())
      throw std::runtime_error("the query answer holds no items");
    std::vector<GifDto> gifs;
    // The items are read in the stored form, not in the provider's nested one.
    for (const auto& item : *items) gifs.push_back(settingToGifDto(item));
    const std::string event = textMember(parsed, "event");
    // The query's events came back with its answer, as names.
    if (event == kEventLoadTrendingGifsDone.name()) trending_ = gifs;
    events_.emit(core::Event<GifListArgs>(event), listArgs(std::move(gifs)));
  } catch (const std::exception& e) {
    kLog.error("Error requesting sending query to Tenor", {{"msg", e.what()}});
    if (!errorEvent.empty())
      events_.emit(core::Event<GifListArgs>(errorEvent), listArgs({}, e.what()));
  }
}

// Handles the load answer for both lists; `recents` selects the list, the done event and the way
// pending changes are replayed. There is no separate error event: a failure uses the done event
// too, with the message and the list as it stands in memory. A failed load leaves `loaded` and
// `pending` untouched, so held changes survive until a load succeeds.
void GifService::applyLoaded(const std::string& response, bool recents) {
  StoredList& list = recents ? recentList_ : favoriteList_;
  const auto& doneEvent = recents ? kEventLoadRecentGifsDone : kEventLoadFavoriteGifsDone;
  list.loading = false;
  const Json parsed = Json::parse(response, nullptr, false);
  if (!parsed.is_object()) {
    kLog.error("error: ", {{"errMsg", "the load answer is not a JSON object"}});
    events_.emit(doneEvent, listArgs(list.gifs, "the load answer is not a JSON object"));
    return;
  }
  if (const auto error = parsed.find("error"); error != parsed.end() && error->is_object()) {
    const std::string message = textMember(*error, "message");
    kLog.error("error: ", {{"errMsg", message}});
    events_.emit(doneEvent, listArgs(list.gifs, message));
    return;
  }
  std::vector<GifDto> gifs;
  if (const auto result = parsed.find("result"); result != parsed.end() && result->is_array()) {
    for (const auto& item : *result) gifs.push_back(settingToGifDto(item));
  }
  // Replaces the in-memory list, including changes shown early; those return through the replay
  // below. An answer without a "result" array counts as an empty list.
  list.gifs = std::move(gifs);
  list.loaded = true;
  if (!list.pending.empty()) {
    // Emptied before the replay and the store, so a store that throws can't cause the same changes
    // to be applied again by the next load. For favourites a second replay would undo the toggle.
    const std::vector<GifDto> pending = std::exchange(list.pending, {});
    // Replayed in the order they were made: the last GIF added ends up first in the recents, and
    // two toggles of one favourite cancel out.
    for (const auto& gif : pending) recents ? addTo(list.gifs, gif) : toggleIn(list.gifs, gif);
    // A failed store is only logged here, so the done event still goes out with the merged list.
    try {
      recents ? storeRecents() : storeFavorites();
    } catch (const std::exception& e) {
      kLog.error("error: ", {{"errMsg", e.what()}});
    }
  }
  events_.emit(doneEvent, listArgs(list.gifs));
}

void GifService::onAsyncGetRecentGifsDone(const std::string& response) {
  applyLoaded(response, true);
}

void GifService::onAsyncGetFavoriteGifsDone(const std::string& response) {
  applyLoaded(response, false);
}

// Builds a new list with the GIF in front and its older entry, matched by id, left out: adding C
// to [A, B, C] gives [C, A, B].
void GifService::addTo(std::vector<GifDto>& recents, const GifDto& gif) {
  std::vector<GifDto> next{gif};
  // Looks at no more than 49 old entries, so with the new one the result never exceeds
  // kMaxRecents, 50.
  for (std::size_t i = 0; i < recents.size() && i < kMaxRecents - 1; ++i) {
    if (recents[i].id != gif.id) next.push_back(recents[i]);
  }
  recents = std::move(next);
}

// An unchanged size after the erase means the GIF was not a favourite, so it is appended. With [A,
// B], toggling B leaves [A], while toggling C gives [A, B, C].
void GifService::toggleIn(std::vector<GifDto>& favorites, const GifDto& gif) {
  const auto before = favorites.size();
  std::erase_if(favorites, [&](const GifDto& f) { return f.id == gif.id; });
  if (favorites.size() == before) favorites.push_back(gif);
}

void GifService::storeRecents() {
  (void)backend::gif::updateRecentGifs(Json{{"items", toJsonNode(recentList_.gifs)}});
}

void GifService::storeFavorites() {
  (void)backend::gif::updateFavoriteGifs(Json{{"items", toJsonNode(favoriteList_.gifs)}});
}

void GifService::addToRecents(const GifDto& gif) {
  // Applied before the load check so that getRecents shows the GIF at once. If the store below
  // throws, the change stays in memory.
  addTo(recentList_.gifs, gif);
  if (!recentList_.loaded) {
    recentList_.pending.push_back(gif);
    // A load already on its way will replay this change too, so no second one is started.
    if (!recentList_.loading) asyncLoadRecentGifs();
    return;
  }
  storeRecents();
}

// Follows the same path as addToRecents. Each call is held as a toggle, not as a wanted end state,
// so the final result depends on what the backend's list holds.
void GifService::toggleFavorite(const GifDto& gif) {
  toggleIn(favoriteList_.gifs, gif);
  if (!favoriteList_.loaded) {
    favoriteList_.pending.push_back(gif);
    if (!favoriteList_.loading) asyncLoadFavoriteGifs();
    return;
  }
  storeFavorites();
}

// Compares ids only. Before the first load it knows just the toggles made so far.
bool GifService::isFavorite(const GifDto& gif) const {
  return std::any_of(favoriteList_.gifs.begin(), favoriteList_.gifs.end(),
                     [&](const GifDto& f) { return f.id == gif.id; });
}

}  // namespace velkor::gif
