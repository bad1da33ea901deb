#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <QtGlobal>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;
class QUrl;

namespace QB {

// Images come from outside: the bytes taken in, and the picture decoded (a
// small file can announce a huge one) have caps.
inline constexpr qint64 kMaxImageBytes = 32 * 1024 * 1024;
inline constexpr int kMaxImageSide = 16384;
inline constexpr qint64 kMaxImagePixels = 64 * 1024 * 1024;

// Whether a remote image may be fetched from `url`: https only (plain http
// to loopback too while a test allows it).
[[nodiscard]] bool isAllowedImageUrl(const QUrl& url);
// Whether `text` is a data URL of an image type other than SVG.
[[nodiscard]] bool isImageDataUrl(const QString& text);
// The size a raster image in `bytes` announces, told by its content: none
// for anything else (SVG, which is a document, included), for more than
// kMaxImageBytes, and for a picture beyond the caps. Nothing is decoded.
[[nodiscard]] std::optional<QSize> rasterImageSize(const QByteArray& bytes);
// The raster image in `bytes`; a null image for anything else (SVG, which is
// a document, included), for more than kMaxImageBytes, and for a picture the
// reader says is beyond the caps, before anything is decoded.
[[nodiscard]] QImage decodeRasterImage(const QByteArray& bytes);
// Aborts `reply` as soon as it announces or brings more than kMaxImageBytes.
void capImageReply(QNetworkReply* reply);
// Fetches `url` on a thread of its own and waits for it there, at most
// `timeLimitMs`: the caller's thread runs no event loop meanwhile. The body,
// or nothing on failure (`timedOut` then says whether the limit ended it).
[[nodiscard]] std::optional<QByteArray> fetchImageBytes(const QUrl& url, int timeLimitMs,
                                                        bool* timedOut = nullptr);
// Tests serve their images over plain http on loopback.
void allowLoopbackHttpForTests(bool allowed);

// The base64 image bytes of a data-URL text: the text after the first
// "base64," marker up to a second marker if there is one. None without a
// marker.
[[nodiscard]] std::optional<QByteArray> dataUrlImageBytes(const QString& text);

// The suffix a downloaded body is saved with: the preferred suffix of its
// detected type when that is a raster image type, "jpg" for anything else
// (content from outside never names an executable, script or SVG type).
[[nodiscard]] QString imageSuffixFor(const QByteArray& body);

// "dd-MM-yyyy_hh-mm-ss" of the local time now.
[[nodiscard]] QString imageTimeStamp();

// The download managers of the clipboard-by-URL and the download-by-URL
// operations: one of each per calling thread, made at its first use, with
// replies deleted once they have finished.
[[nodiscard]] QNetworkAccessManager* clipboardDownloadManager();
[[nodiscard]] QNetworkAccessManager* imageDownloadManager();

}  // namespace QB
