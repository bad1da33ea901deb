#pragma once

#include <QImage>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

class QClipboard;

// The system clipboard for QML (singleton `QClipboardProxy`): read-only views
// of the main clipboard, never the selection or the find buffer. One per
// engine, owned by the engine; GUI thread only.
class QClipboardProxy : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool hasText READ hasText NOTIFY contentChanged)
  Q_PROPERTY(QString text READ text NOTIFY contentChanged)
  Q_PROPERTY(bool hasHtml READ hasHtml NOTIFY contentChanged)
  Q_PROPERTY(QString html READ html NOTIFY contentChanged)
  Q_PROPERTY(bool hasImage READ hasImage NOTIFY contentChanged)
  Q_PROPERTY(QImage image READ image NOTIFY contentChanged)
  Q_PROPERTY(QString imageBase64 READ imageBase64 NOTIFY contentChanged)
  Q_PROPERTY(bool hasUrls READ hasUrls NOTIFY contentChanged)
  Q_PROPERTY(QList<QUrl> urls READ urls NOTIFY contentChanged)

 public:
  explicit QClipboardProxy(QObject* parent = nullptr);

  [[nodiscard]] bool hasText() const;
  [[nodiscard]] QString text() const;
  [[nodiscard]] bool hasHtml() const;
  [[nodiscard]] QString html() const;
  [[nodiscard]] bool hasImage() const;
  [[nodiscard]] QImage image() const;
  // The image as a JPEG data URL; empty without an image.
  [[nodiscard]] QString imageBase64() const;
  [[nodiscard]] bool hasUrls() const;
  [[nodiscard]] QList<QUrl> urls() const;

  // True when the URL, without authority, query and fragment, ends with one
  // of the suffixes (case-sensitive, first hit wins).
  Q_INVOKABLE bool isValidImageUrl(const QUrl& url, const QStringList& acceptedExtensions) const;
  // Size in bytes of a local file; 0 for anything else.
  Q_INVOKABLE qint64 getFileSize(const QUrl& url) const;

 signals:
  void contentChanged();

 private:
  QClipboard* clipboard_;
};
