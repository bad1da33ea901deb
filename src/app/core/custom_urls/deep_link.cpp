/*
 * Cleans link text, reads the application's own links into a typed request and rewrites web links
 * into that same form. Raw text has to go through cleanDeepLink before readDeepLink, because the
 * prefixes are compared from the first character and a leading space or line feed would defeat
 * them. The functions keep no state.
 */
#include "app/core/custom_urls/deep_link.h"

#include <array>

namespace velkor::core {

namespace {

constexpr std::string_view kUserPrefix = "velkor-app://u/";
constexpr std::string_view kCommunityPrefix = "velkor-app://c/";
constexpr std::string_view kChannelPrefix = "velkor-app://cc/";

// Only the text is folded, and only ASCII letters, so the prefix must be given in lower case to
// match.
bool startsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

}  // namespace

// Spaces go first, so a pair split by one is still caught: "a\r \nb" becomes "a\r\nb" and then
// "ab". A carriage return with no line feed after it stays.
std::string cleanDeepLink(std::string_view raw) {
  std::string link;
  link.reserve(raw.size());
  for (const char c : raw) {
    if (c != ' ') link.push_back(c);
  }
  std::string withoutPairs;
  withoutPairs.reserve(link.size());
  for (std::size_t i = 0; i < link.size(); ++i) {
    if (link[i] == '\r' && i + 1 < link.size() && link[i + 1] == '\n') {
      ++i;
      continue;
    }
    withoutPairs.push_back(link[i]);
  }
  std::string cleaned;
  cleaned.reserve(withoutPairs.size());
  for (const char c : withoutPairs) {
    if (c != '\n') cleaned.push_back(c);
  }
  return cleaned;
}

std::optional<VelkorUrlArgs> readDeepLink(std::string_view link) {
  VelkorUrlArgs args;
  if (link.starts_with(kUserPrefix)) {
    args.action = VelkorUrlAction::DisplayUserProfile;
    args.userId = std::string(link.substr(kUserPrefix.size()));
  } else if (link.starts_with(kCommunityPrefix)) {
    args.action = VelkorUrlAction::OpenCommunity;
    args.communityId = std::string(link.substr(kCommunityPrefix.size()));
  } else if (link.starts_with(kChannelPrefix)) {
    args.action = VelkorUrlAction::OpenCommunityChannel;
    args.chatId = std::string(link.substr(kChannelPrefix.size()));
  } else {
    return std::nullopt;
  }
  return args;
}

std::string webLinkToInternal(std::string_view link) {
  // Only the link's host counts: the domain inside another site's path or
  // query, or as the start of a longer host name, is no link of ours.
  std::string_view rest = link;
  for (const std::string_view scheme : std::array<std::string_view, 2>{"https://", "http://"}) {
    if (startsWithNoCase(rest, scheme)) {
      rest.remove_prefix(scheme.size());
      break;
    }
  }
  if (startsWithNoCase(rest, "www.")) rest.remove_prefix(4);
  if (!rest.starts_with(kWebLinkDomain)) return std::string(link);
  rest.remove_prefix(kWebLinkDomain.size());
  if (!rest.empty() && rest.front() != '/') return std::string(link);
  return "velkor-app:/" + std::string(rest);
}

}  // namespace velkor::core
