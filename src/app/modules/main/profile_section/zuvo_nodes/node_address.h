#pragma once

#include <string>
#include <string_view>

namespace velkor::profile_section::zuvo_nodes {

// What is wrong with a messaging-node address a person typed, in words; ""
// for a multiaddress that names its peer (/ip4, /ip6, /dns, /dns4, /dns6 ...
// /p2p/<id>) or an "enrtree://" or "enr:" record.
[[nodiscard]] std::string nodeAddressProblem(std::string_view address);

}  // namespace velkor::profile_section::zuvo_nodes
