#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/core/custom_urls/velkor_url_args.h"

namespace velkor::core {

// The host under which the product publishes shareable web links; such links
// convert to the application's own "velkor-app" scheme.
inline constexpr std::string_view kWebLinkDomain = "velkor.app";

// A link as it arrived, without spaces, carriage-return line-feed pairs and
// line feeds (links from the single-instance channel carry their line end).
[[nodiscard]] std::string cleanDeepLink(std::string_view raw);

// What a cleaned link asks for: the action and its id, taken as written
// (a community id is not converted here); nothing for a link of another form.
[[nodiscard]] std::optional<VelkorUrlArgs> readDeepLink(std::string_view link);

// A web link whose host is the product's web link domain ("https://", "http://"
// or no scheme, an optional "www.") in the application's own scheme; any other
// text unchanged.
[[nodiscard]] std::string webLinkToInternal(std::string_view link);

}  // namespace velkor::core
