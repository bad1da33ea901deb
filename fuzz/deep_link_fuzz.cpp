// Deep links on both of their roads: bytes that a later instance wrote to the
// single-instance channel (read as the running instance reads its one line),
// and a --uri or page link taken through the web-link conversion; both then
// through the deep-link manager's cleaning and reading. Checks: a line is an
// event only once it has ended and holds no NUL and no second line; a
// cleaned link holds no space or line feed; a read link carries exactly the id
// its prefix names; only a link whose host is the product's domain (as Qt's
// URL parser sees it) is converted.
#include <QBuffer>
#include <QByteArray>
#include <QUrl>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/core/custom_urls/deep_link.h"
#include "desktop/single_instance_line.h"

namespace {

using velkor::core::VelkorUrlAction;

void readLink(const std::string& raw) {
  const std::string link = velkor::core::cleanDeepLink(raw);
  if (link.find_first_of(" \n") != std::string::npos) __builtin_trap();
  const auto args = velkor::core::readDeepLink(link);
  if (!args) return;
  const auto only = [&](const std::string& id, std::string_view prefix) {
    if (!link.starts_with(prefix) || id != link.substr(prefix.size())) __builtin_trap();
    const int set = !args->userId.empty() + !args->communityId.empty() + !args->chatId.empty() +
                    !args->url.empty();
    if (set > 1 || (!id.empty() && set != 1)) __builtin_trap();
  };
  switch (args->action) {
    case VelkorUrlAction::DisplayUserProfile:
      only(args->userId, "velkor-app://u/");
      break;
    case VelkorUrlAction::OpenCommunity:
      only(args->communityId, "velkor-app://c/");
      break;
    case VelkorUrlAction::OpenCommunityChannel:
      only(args->chatId, "velkor-app://cc/");
      break;
    default:
      __builtin_trap();
  }
}

void convertLink(const std::string& link) {
  const std::string internal = velkor::core::webLinkToInternal(link);
  if (internal == link) return;
  if (!internal.starts_with("velkor-app:/")) __builtin_trap();
  // Converted: the link must be one of the domain's, by Qt's own reading.
  const QString text = QString::fromStdString(link);
  const bool withScheme = text.startsWith(QLatin1String("https://"), Qt::CaseInsensitive) ||
                          text.startsWith(QLatin1String("http://"), Qt::CaseInsensitive);
  const QUrl url(withScheme ? text : QStringLiteral("https://") + text, QUrl::StrictMode);
  if (url.isValid()) {
    const QString host = url.host();
    if (host != QLatin1String("velkor.app") && host != QLatin1String("www.velkor.app")) {
      __builtin_trap();
    }
  }
  readLink(internal);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<int>(size));
  QBuffer channel;
  channel.setData(bytes);
  channel.open(QIODevice::ReadOnly);
  const auto event = readSingleInstanceEvent(channel);
  const int lineEnd = bytes.indexOf('\n');
  if (event.has_value() != (lineEnd >= 0)) __builtin_trap();
  if (event) {
    const std::string text = event->toStdString();
    if (text.find('\0') != std::string::npos) __builtin_trap();
    const std::size_t feed = text.find('\n');
    if (feed != std::string::npos && feed + 1 != text.size()) __builtin_trap();
    readLink(text);
  }
  const std::string link(reinterpret_cast<const char*>(data), size);
  convertLink(link);
  readLink(link);
  return 0;
}
