/*
 * Keeps a queue of waiting requests per tab beside the origin of the tab's page. Requests enter at
 * the back; they can be looked at in place or taken out, which hands ownership to the caller.
 * Lookups use find rather than the map's index operator, so asking about an unknown tab creates no
 * entry.
 */
#include "app/modules/main/browser_section/provider/user_requests.h"

namespace velkor::browser_section {

std::string UserRequests::page(const std::string& tab) const {
  const auto it = tabs_.find(tab);
  return it == tabs_.end() ? std::string() : it->second.origin;
}

void UserRequests::add(UserRequest request) {
  Tab& tab = tabs_[request.tab];
  tab.requests.push_back(std::move(request));
}

// The pointer leads into the queue. A later add leaves it valid, but taking this request, or one
// from the middle of the queue, does not.
UserRequest* UserRequests::first(const std::string& tab) {
  const auto it = tabs_.find(tab);
  if (it == tabs_.end() || it->second.requests.empty()) return nullptr;
  return &it->second.requests.front();
}

std::size_t UserRequests::count(const std::string& tab) const {
  const auto it = tabs_.find(tab);
  return it == tabs_.end() ? 0 : it->second.requests.size();
}

UserRequest* UserRequests::find(const std::string& tab, const std::string& payloadMethod) {
  const auto it = tabs_.find(tab);
  if (it == tabs_.end()) return nullptr;
  for (UserRequest& request : it->second.requests) {
    if (request.details.payloadMethod == payloadMethod) return &request;
  }
  return nullptr;
}

std::optional<UserRequest> UserRequests::takeFirst(const std::string& tab) {
  const auto it = tabs_.find(tab);
  if (it == tabs_.end() || it->second.requests.empty()) return std::nullopt;
  UserRequest request = std::move(it->second.requests.front());
  it->second.requests.pop_front();
  return request;
}

std::optional<UserRequest> UserRequests::take(const std::string& tab,
                                              const std::string& payloadMethod) {
  const auto it = tabs_.find(tab);
  if (it == tabs_.end()) return std::nullopt;
  auto& requests = it->second.requests;
  for (auto at = requests.begin(); at != requests.end(); ++at) {
    if (at->details.payloadMethod != payloadMethod) continue;
    UserRequest request = std::move(*at);
    // Erasing invalidates the iterator, so the request is moved out first and the loop ends here.
    requests.erase(at);
    return request;
  }
  return std::nullopt;
}

std::vector<UserRequest> UserRequests::takeAll(const std::string& tab, bool forgetTab) {
  std::vector<UserRequest> taken;
  const auto it = tabs_.find(tab);
  if (it == tabs_.end()) return taken;
  for (UserRequest& request : it->second.requests) taken.push_back(std::move(request));
  // Without forgetTab the entry stays with its origin, so page still answers for the tab.
  if (forgetTab) {
    tabs_.erase(it);
  } else {
    it->second.requests.clear();
  }
  return taken;
}

}  // namespace velkor::browser_section
