// Flat functions of the clipboard, image saving and resizing, and text.
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QTextDocumentFragment>
#include <QUrl>

#include "app_handles.h"
#include "desktop/lazy_module.h"
#include "handles.h"
#include "image_download.h"
#include "image_resizer.h"
#include "message_output.h"
#include "modules/web/velkor_web.h"

namespace {

// Serves the clipboard, image saving and resizing, a web profile filter and HTML text conversion
// as flat C calls. Images come either as data URLs, decoded during the call, or from https
// addresses, where startImageDownload checks the address and caps the reply, and a handler on its
// finished signal does the rest after the call has returned. Download failures therefore show up
// only as bridge warnings. Without a QGuiApplication there is no clipboard: writes to it do
// nothing and reading gives empty text.
QClipboard* clipboard() {
  return QGuiApplication::instance() == nullptr ? nullptr : QGuiApplication::clipboard();
}

// Writes the body unchanged through an atomic save file, so that a failed
// write leaves an earlier file of that name as it was.
void saveDownloadedBody(const QString& path, const QByteArray& body) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    QB::bridgeWarning(QStringLiteral("qb_qguiapplication_download_imageByUrl: Downloading image "
                                     "failed while opening the save file: ") +
                      path);
    return;
  }
  // A short write, as on a full disk, skips the commit, so the temporary file never takes the
  // target's name.
  if (file.write(body) != body.size() || !file.commit()) {
    file.cancelWriting();
    QB::bridgeWarning(QStringLiteral("qb_qguiapplication_download_imageByUrl: Downloading image "
                                     "failed while saving to file: ") +
                      path);
  }
}

// Accepts an absolute path or a file URL. A bare word such as "pics" is read as a web host, has no
// local path and so falls back to the home directory.
QString downloadFolder(const char* folder) {
  const QString local = QUrl::fromUserInput(QB::textOf(folder)).toLocalFile();
  return local.isEmpty() ? QDir::homePath() : local;
}

// Only image data URLs, and only pictures within the caps, are decoded.
std::optional<QImage> dataUrlRasterImage(const char* dataUrlImage) {
  const QString text = QB::textOf(dataUrlImage);
  if (!QB::isImageDataUrl(text)) return std::nullopt;
  const auto bytes = QB::dataUrlImageBytes(text);
  if (!bytes) return std::nullopt;
  QImage image = QB::decodeRasterImage(*bytes);
  if (image.isNull()) return std::nullopt;
  return image;
}

// Starts a capped download of an https image; nothing (with a warning) for
// any other address.
QNetworkReply* startImageDownload(QNetworkAccessManager* manager, const char* url,
                                  const char* operation) {
  const QUrl address(QB::textOf(url), QUrl::TolerantMode);
  if (!QB::isAllowedImageUrl(address)) {
    QB::bridgeWarning(QString::fromLatin1(operation) +
                      QStringLiteral(": only https addresses are fetched"));
    return nullptr;
  }
  QNetworkReply* reply = manager->get(QNetworkRequest(address));
  // The cap is set here, before the callers connect their finished handlers, so both kinds of
  // download are limited alike.
  QB::capImageReply(reply);
  return reply;
}

}  // namespace

extern "C" {

void qb_qguiapplication_clipboard_setText(const char* text) {
  if (QClipboard* board = clipboard()) board->setText(QB::textOf(text), QClipboard::Clipboard);
}

char* qb_qguiapplication_clipboard_getText(void) {
  QClipboard* board = clipboard();
  return QB::newText(board == nullptr ? QByteArray() : board->text(QClipboard::Clipboard).toUtf8());
}

void qb_qguiapplication_clipboard_setImage(const char* dataUrlImage) {
  QClipboard* board = clipboard();
  // Text that yields no bytes leaves the clipboard as it was, unlike bytes that yield no picture.
  const auto bytes = QB::dataUrlImageBytes(QB::textOf(dataUrlImage));
  if (board == nullptr || !bytes) return;
  // The content decides; bytes that are no picture copy an empty image.
  board->setImage(QB::decodeRasterImage(*bytes), QClipboard::Clipboard);
}

void qb_qguiapplication_clipboard_setImageByUrl(const char* url) {
  QNetworkReply* reply = startImageDownload(QB::clipboardDownloadManager(), url,
                                            "qb_qguiapplication_clipboard_setImageByUrl");
  if (reply == nullptr) return;
  // The reply is also the context object, so the connection ends with it and the captured pointer
  // is valid whenever the handler runs.
  QObject::connect(reply, &QNetworkReply::finished, reply, [reply] {
    if (reply->error() != QNetworkReply::NoError) {
      QB::bridgeWarning(
          QStringLiteral("qb_qguiapplication_clipboard_setImageByUrl: Downloading image failed!"));
      return;
    }
    // A body that is no picture copies an empty image.
    const QImage image = QB::decodeRasterImage(reply->readAll());
    // The clipboard is looked up again here, so no pointer to it is held while the download runs.
    if (QClipboard* board = clipboard()) board->setImage(image, QClipboard::Clipboard);
  });
}

void qb_qguiapplication_download_image(const char* dataUrlImage, const char* folder) {
  // Composes accents, so that an e followed by a combining accent becomes the single letter and
  // the folder name has one spelling.
  const QString directory = QB::textOf(folder).normalized(QString::NormalizationForm_C);
  const QString stamp = QB::imageTimeStamp();
  const auto image = dataUrlRasterImage(dataUrlImage);
  if (!image) return;
  // The suffix makes QImage encode a PNG whatever the source format was; the download by URL
  // stores the received bytes instead.
  static_cast<void>(
      image->save(directory + QStringLiteral("/image_") + stamp + QStringLiteral(".png")));
}

void qb_qguiapplication_download_imageByUrl(const char* url, const char* folder) {
  QNetworkReply* reply =
      startImageDownload(QB::imageDownloadManager(), url, "qb_qguiapplication_download_imageByUrl");
  if (reply == nullptr) return;
  const QString directory = downloadFolder(folder);
  // The folder is captured as a QString copy, because the caller's text may be gone by the time
  // the download finishes.
  QObject::connect(reply, &QNetworkReply::finished, reply, [reply, directory] {
    if (reply->error() != QNetworkReply::NoError) {
      QB::bridgeWarning(
          QStringLiteral("qb_qguiapplication_download_imageByUrl: Downloading image ") +
          reply->request().url().toString() + QStringLiteral(" failed!"));
      return;
    }
    const QByteArray body = reply->readAll();
    // One arg call with three texts fills all places in a single pass. Chained calls would also
    // replace a "%2" that is part of the folder's name. The suffix comes from the body, so the
    // address need not carry one.
    const QString path = QStringLiteral("%1/image_%2.%3")
                             .arg(directory, QB::imageTimeStamp(), QB::imageSuffixFor(body));
    saveDownloadedBody(path, body);
  });
}

char* qb_image_resizer(const char* source, int32_t maxSide, const char* folder) {
  // A null path becomes a null answer, which the caller can tell apart from empty text.
  const QString path = QB::resizeImage(QB::textOf(source), maxSide, QB::textOf(folder));
  return path.isNull() ? nullptr : QB::newText(path.toUtf8());
}

int32_t qb_web_profile_filter_requests(QbObject* profile, int32_t (*rule)(const char* url)) {
  // Static, so all calls share one module object, made on the first call.
  static Velkor::LazyModule module("libvelkor_web.so");
  // The signature follows the header through decltype, but the name in quotes must be kept in step
  // by hand. Without the function the answer is 0.
  auto* filter =
      module.function<decltype(velkor_web_filter_requests)>("velkor_web_filter_requests");
  if (filter == nullptr || profile == nullptr) return 0;
  return filter(QB::toQt(profile), rule);
}

// The text is parsed as rich text, so entities are resolved as well as markup removed: an escaped
// ampersand comes back as a plain one.
char* qb_plain_text(const char* html) {
  return QB::newText(QTextDocumentFragment::fromHtml(QB::textOf(html)).toPlainText().toUtf8());
}

// Double quotes are escaped but single quotes are not, so the result suits text and double-quoted
// attributes.
char* qb_escape_html(const char* text) {
  return QB::newText(QB::textOf(text).toHtmlEscaped().toUtf8());
}

}  // extern "C"
