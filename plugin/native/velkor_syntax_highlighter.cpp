/*
 * Formats markdown spans in a text document by running a fixed list of expressions over each
 * block. componentComplete() fills the list, and highlightBlock() applies it in order. setFormat()
 * replaces a character's whole format, so where spans overlap the later rule wins and formats do
 * not add up.
 */
#include "native/velkor_syntax_highlighter.h"

#include <QQuickTextDocument>

VelkorSyntaxHighlighter::VelkorSyntaxHighlighter(QObject* parent) : QSyntaxHighlighter(parent) {}

void VelkorSyntaxHighlighter::setQuickTextDocument(QQuickTextDocument* document) {
  if (document == nullptr || document == quickTextDocument_) {
    return;
  }
  quickTextDocument_ = document;
  setDocument(document->textDocument());
  emit quickTextDocumentChanged();
}

void VelkorSyntaxHighlighter::setCodeBackgroundColor(const QColor& color) {
  if (color == codeBackgroundColor_) {
    return;
  }
  codeBackgroundColor_ = color;
  emit codeBackgroundColorChanged();
}

void VelkorSyntaxHighlighter::setCodeForegroundColor(const QColor& color) {
  if (color == codeForegroundColor_) {
    return;
  }
  codeForegroundColor_ = color;
  emit codeForegroundColorChanged();
}

void VelkorSyntaxHighlighter::componentComplete() {
  boldFormat_.setFontWeight(QFont::Bold);
  // The rule takes a copy of the format, so the format must be finished before it is appended.
  rules_.append(
      {QRegularExpression(QStringLiteral("(\\*\\*(.*?)\\*\\*)|(\\_\\_(.*?)\\_\\_)")), boldFormat_});

  italicFormat_.setFontItalic(true);
  rules_.append({QRegularExpression(QStringLiteral("(\\*(.*?)\\*)|(\\_(.*?)\\_)")), italicFormat_});

  strikeThroughFormat_.setFontStrikeOut(true);
  rules_.append({QRegularExpression(QStringLiteral("\\~\\~(.*?)\\~\\~")), strikeThroughFormat_});

  // "Roboto Mono" is asked for by name; the hint picks a monospace font where
  // it is not installed.
  codeFormat_.setFontFamily(QStringLiteral("Roboto Mono"));
  codeFormat_.setFontStyleHint(QFont::Monospace);
  codeFormat_.setBackground(QBrush(codeBackgroundColor_));
  codeFormat_.setForeground(QBrush(codeForegroundColor_));
  // Inverted greediness makes .+ stop at the nearest backtick: "`a` and `b`" gives two spans and
  // leaves "and" plain.
  rules_.append({QRegularExpression(QStringLiteral("\\`{1}(.+)\\`{1}"),
                                    QRegularExpression::InvertedGreedinessOption),
                 codeFormat_});
  // Needed after the single-backtick rule, which on "```x```" takes each group of three backticks
  // as a span of its own and leaves x plain; this one covers the whole run.
  rules_.append({QRegularExpression(QStringLiteral("\\`{3}(.+)\\`{3}")), codeFormat_});
}

void VelkorSyntaxHighlighter::highlightBlock(const QString& text) {
  // A partial match runs to the end of the block, so a construct still being
  // typed is formatted already.
  for (const HighlightingRule& rule : qAsConst(rules_)) {
    QRegularExpressionMatchIterator matches =
        rule.pattern.globalMatch(text, 0, QRegularExpression::PartialPreferCompleteMatch);
    while (matches.hasNext()) {
      const QRegularExpressionMatch match = matches.next();
      setFormat(match.capturedStart(), match.capturedLength(), rule.format);
    }
  }
}
