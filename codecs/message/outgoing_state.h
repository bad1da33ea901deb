#pragma once

#include <string_view>

namespace velkor::message {

// The send states of one's own message, as the backend names them.
inline constexpr std::string_view kOutgoingSending = "sending";
inline constexpr std::string_view kOutgoingSent = "sent";
inline constexpr std::string_view kOutgoingDelivered = "delivered";
inline constexpr std::string_view kOutgoingExpired = "expired";

// Whether a message in state `from` takes the news `to`. The news of one
// message comes by several roads (the send's reply, the envelope's signal,
// the peer's receipt, a page read from the store) in any order, so a state
// only moves forward: sending, sent, delivered. Nothing follows delivered;
// expired follows only sending or sent, and an expired message may be sent
// again (a resend) or turn out delivered after all (a late receipt). An
// unknown or empty state takes any news.
[[nodiscard]] bool outgoingStateMovesTo(std::string_view from, std::string_view to);

}  // namespace velkor::message
