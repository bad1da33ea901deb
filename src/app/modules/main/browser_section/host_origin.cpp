/*
 * Finds the single origin for a bare host by collecting the distinct matching origins in a set.
 */
#include "app/modules/main/browser_section/host_origin.h"

#include <set>

#include "qml_bridge/logic/url_helpers.h"

namespace velkor::browser_section {

std::string originOfHost(const std::string& host, const std::vector<std::string>& openedUrls) {
  std::set<std::string> origins;
  for (const std::string& url : openedUrls) {
    const std::string origin = qml::url_origin(url);
    if (!origin.empty() && !host.empty() && qml::url_host(url) == host) origins.insert(origin);
  }
  return origins.size() == 1 ? *origins.begin() : std::string();
}

}  // namespace velkor::browser_section
