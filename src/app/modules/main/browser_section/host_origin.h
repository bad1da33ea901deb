#pragma once

#include <string>
#include <vector>

namespace velkor::browser_section {

// The origin, among those of the addresses the browser has opened, whose host
// is `host`; empty when none is, or when several are and which one a grant
// was made on cannot be told.
[[nodiscard]] std::string originOfHost(const std::string& host,
                                       const std::vector<std::string>& openedUrls);

}  // namespace velkor::browser_section
