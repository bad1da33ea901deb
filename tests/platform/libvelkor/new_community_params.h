/*
 * Supplies the create-community request shared by tests, so that a test chooses just the name and
 * the other fields stay the same.
 */
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace velkor::test {

// The parameters of "zuvoext_createCommunity" for an open community named
// `name`, as the create dialog sends them with no image.
inline nlohmann::json newCommunityParams(const std::string& name) {
  // The outer array is the positional parameter list and holds one object, the request itself.
  // Having no image takes several fields together: an empty path, a crop rectangle with all
  // corners at 0, and a null banner.
  return nlohmann::json::array({{{"Membership", 3},
                                 {"name", name},
                                 {"description", "A place to talk"},
                                 {"introMessage", "Welcome"},
                                 {"outroMessage", "Bye"},
                                 {"ensOnly", false},
                                 {"color", "#4360df"},
                                 {"tags", nlohmann::json::array({"Art"})},
                                 {"image", ""},
                                 {"imageAx", 0},
                                 {"imageAy", 0},
                                 {"imageBx", 0},
                                 {"imageBy", 0},
                                 {"historyArchiveSupportEnabled", true},
                                 {"pinMessageAllMembersEnabled", false},
                                 {"banner", nullptr}}});
}

}  // namespace velkor::test
