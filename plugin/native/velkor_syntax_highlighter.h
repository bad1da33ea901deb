#pragma once

#include <QColor>
#include <QPointer>
#include <QQmlParserStatus>
#include <QQuickTextDocument>
#include <QRegularExpression>
#include <QSyntaxHighlighter>
#include <QTextCharFormat>
#include <QVector>

// Colours the light markdown of a chat input while it is typed: bold, italic,
// strike-through, inline code and one-line code blocks. Attached to the text
// document of a QML text editor; the rules are built once, when the component
// completes, with the colours it has then. GUI thread only.
class VelkorSyntaxHighlighter : public QSyntaxHighlighter, public QQmlParserStatus {
  Q_OBJECT
  Q_INTERFACES(QQmlParserStatus)
  Q_PROPERTY(QQuickTextDocument* quickTextDocument READ quickTextDocument WRITE setQuickTextDocument
                 NOTIFY quickTextDocumentChanged)
  Q_PROPERTY(QColor codeBackgroundColor READ codeBackgroundColor WRITE setCodeBackgroundColor NOTIFY
                 codeBackgroundColorChanged)
  Q_PROPERTY(QColor codeForegroundColor READ codeForegroundColor WRITE setCodeForegroundColor NOTIFY
                 codeForegroundColorChanged)

 public:
  struct HighlightingRule {
    QRegularExpression pattern;
    QTextCharFormat format;
  };

  explicit VelkorSyntaxHighlighter(QObject* parent = nullptr);

  [[nodiscard]] QQuickTextDocument* quickTextDocument() const { return quickTextDocument_; }
  void setQuickTextDocument(QQuickTextDocument* document);
  [[nodiscard]] QColor codeBackgroundColor() const { return codeBackgroundColor_; }
  void setCodeBackgroundColor(const QColor& color);
  [[nodiscard]] QColor codeForegroundColor() const { return codeForegroundColor_; }
  void setCodeForegroundColor(const QColor& color);

  void classBegin() override {}
  void componentComplete() override;

 signals:
  void quickTextDocumentChanged();
  void codeBackgroundColorChanged();
  void codeForegroundColorChanged();

 protected:
  void highlightBlock(const QString& text) override;

 private:
  QPointer<QQuickTextDocument> quickTextDocument_;
  QColor codeBackgroundColor_;
  QColor codeForegroundColor_;
  QVector<HighlightingRule> rules_;
  QTextCharFormat boldFormat_;
  QTextCharFormat italicFormat_;
  QTextCharFormat codeFormat_;
  QTextCharFormat strikeThroughFormat_;
};
