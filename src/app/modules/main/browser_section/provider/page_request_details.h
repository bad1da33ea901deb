#pragma once

#include <string>

namespace velkor::browser_section {

// A page's request as QML handed it over.
struct PageRequestDetails {
  std::string payloadMethod;
  std::string requestType;
  std::string message;
};

}  // namespace velkor::browser_section
