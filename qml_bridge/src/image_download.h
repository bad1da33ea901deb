#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

class QNetworkAccessManager;

namespace QB {

// The base64 image bytes of a data-URL text: the text after the first
// "base64," marker up to a second marker if there is one. None without a
// marker.
[[nodiscard]] std::optional<QByteArray> dataUrlImageBytes(const QString& text);

// The suffix a downloaded body is saved with: the preferred suffix of its
// detected type when that is an image type, "jpg" for anything else (content
// from outside never names an executable or script type).
[[nodiscard]] QString imageSuffixFor(const QByteArray& body);

// "dd-MM-yyyy_hh-mm-ss" of the local time now.
[[nodiscard]] QString imageTimeStamp();

// The download managers of the clipboard-by-URL and the download-by-URL
// operations: one of each per calling thread, made at its first use, with
// replies deleted once they have finished.
[[nodiscard]] QNetworkAccessManager* clipboardDownloadManager();
[[nodiscard]] QNetworkAccessManager* imageDownloadManager();

}  // namespace QB
