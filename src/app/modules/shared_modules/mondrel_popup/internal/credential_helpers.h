#pragma once

#include <string>
#include <string_view>

// What the PUK, pairing-code and unlock steps share.
namespace velkor::mondrel_popup::credential_helpers {

// The card asks for a new PIN once it has taken the PUK.
inline constexpr std::string_view kUnblocking = "unblocking";

// A PUK goes to the card only when complete.
[[nodiscard]] inline bool completePuk(const std::string& puk) { return puk.size() == 12; }

}  // namespace velkor::mondrel_popup::credential_helpers
