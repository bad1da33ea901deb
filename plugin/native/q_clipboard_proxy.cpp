/*
 * Reads the application's clipboard afresh on each call and keeps no copy of its content. The
 * properties share one signal, contentChanged(), emitted when the main clipboard changes. Getters
 * that ask about formats go through mainData() and treat null data as an empty clipboard.
 */
#include "native/q_clipboard_proxy.h"

#include <QBuffer>
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>

QClipboardProxy::QClipboardProxy(QObject* parent)
    : QObject(parent), clipboard_(QGuiApplication::clipboard()) {
  connect(clipboard_, &QClipboard::changed, this, [this](QClipboard::Mode mode) {
    // QClipboard reports the selection and the find buffer by the same signal; passing those on
    // would make bindings read again for nothing.
    if (mode == QClipboard::Clipboard) {
      emit contentChanged();
    }
  });
}

namespace {

// The data belongs to the clipboard and may be replaced when its content changes, so callers use
// it at once and don't keep it.
const QMimeData* mainData(const QClipboard* clipboard) {
  return clipboard->mimeData(QClipboard::Clipboard);
}

}  // namespace

bool QClipboardProxy::hasText() const {
  const QMimeData* data = mainData(clipboard_);
  return data != nullptr && data->hasText();
}

QString QClipboardProxy::text() const { return clipboard_->text(QClipboard::Clipboard); }

bool QClipboardProxy::hasHtml() const {
  const QMimeData* data = mainData(clipboard_);
  return data != nullptr && data->hasHtml();
}

QString QClipboardProxy::html() const {
  const QMimeData* data = mainData(clipboard_);
  return data != nullptr ? data->html() : QString();
}

bool QClipboardProxy::hasImage() const {
  const QMimeData* data = mainData(clipboard_);
  return data != nullptr && data->hasImage();
}

QImage QClipboardProxy::image() const { return clipboard_->image(QClipboard::Clipboard); }

QString QClipboardProxy::imageBase64() const {
  if (!hasImage()) {
    return {};
  }
  // The picture is encoded anew on each read, and JPEG has no alpha channel, so transparency is
  // lost.
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image().save(&buffer, "JPG");
  return QStringLiteral("data:image/jpeg;base64,") + QString::fromLatin1(bytes.toBase64());
}

bool QClipboardProxy::hasUrls() const {
  const QMimeData* data = mainData(clipboard_);
  return data != nullptr && data->hasUrls();
}

QList<QUrl> QClipboardProxy::urls() const {
  const QMimeData* data = mainData(clipboard_);
  return data != nullptr ? data->urls() : QList<QUrl>();
}

bool QClipboardProxy::isValidImageUrl(const QUrl& url,
                                      const QStringList& acceptedExtensions) const {
  // A name such as cat.png?x=1#top is tested as cat.png, so the suffix .png matches and .PNG does
  // not; an empty list matches nothing.
  const QString bare =
      url.toString(QUrl::RemoveAuthority | QUrl::RemoveQuery | QUrl::RemoveFragment);
  for (const QString& extension : acceptedExtensions) {
    if (bare.endsWith(extension, Qt::CaseSensitive)) {
      return true;
    }
  }
  return false;
}

qint64 QClipboardProxy::getFileSize(const QUrl& url) const {
  if (!url.isLocalFile()) {
    return 0;
  }
  const QFileInfo file(url.toLocalFile());
  // A directory or a missing file gives 0, just as an empty file does.
  return file.isFile() ? file.size() : 0;
}
