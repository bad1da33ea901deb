#pragma once

#include <string>

// What the PUK, pairing-code and unlock steps share.
namespace velkor::mondrel_popup::credential_helpers {

// A PUK goes to the card only when complete.
[[nodiscard]] inline bool completePuk(const std::string& puk) { return puk.size() == 12; }

}  // namespace velkor::mondrel_popup::credential_helpers
