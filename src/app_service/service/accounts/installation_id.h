#pragma once

#include <string>

namespace velkor::accounts {

// A new random installation id: a UUID as 36 lower-case characters in groups
// of 8-4-4-4-12.
[[nodiscard]] std::string newInstallationId();

}  // namespace velkor::accounts
