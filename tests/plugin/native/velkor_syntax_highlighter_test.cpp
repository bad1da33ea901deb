/*
 * Checks the Markdown highlighter by putting text into a QTextDocument, highlighting it, and
 * reading back the format ranges held by each block's layout. A helper owns the document and the
 * highlighter and turns a block into a string with one letter per character, so a table of
 * expected strings can be compared with it. The other tests read the code format directly, for its
 * colours, and count the signals a colour setter sends.
 */
#include "native/velkor_syntax_highlighter.h"

#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <string>
#include <vector>

namespace {

// What one character of a highlighted document looks like.
struct Look {
  bool bold = false;
  bool italic = false;
  bool strike = false;
  bool code = false;
};

class Highlighted {
 public:
  explicit Highlighted(const QString& text, QColor background = QColor(),
                       QColor foreground = QColor()) {
    // The colours go in before componentComplete(), since the colour test below expects code to be
    // drawn with those set by then.
    highlighter_.setCodeBackgroundColor(background);
    highlighter_.setCodeForegroundColor(foreground);
    highlighter_.classBegin();
    highlighter_.componentComplete();
    highlighter_.setDocument(&document_);
    document_.setPlainText(text);
    // Formats the blocks at once, so the reads that follow need no turn of the event loop.
    highlighter_.rehighlight();
  }

  [[nodiscard]] QTextCharFormat formatAt(int block, int position) const {
    const QTextBlock textBlock = document_.findBlockByNumber(block);
    for (const QTextLayout::FormatRange& range : textBlock.layout()->formats()) {
      // A range is half open: start 2 and length 3 cover positions 2, 3 and 4. A position in no
      // range gets the default format below.
      if (position >= range.start && position < range.start + range.length) {
        return range.format;
      }
    }
    return {};
  }

  [[nodiscard]] Look lookAt(int block, int position) const {
    const QTextCharFormat format = formatAt(block, position);
    return {format.fontWeight() == QFont::Bold, format.fontItalic(), format.fontStrikeOut(),
            format.fontFamily() == QStringLiteral("Roboto Mono")};
  }

  // One letter per character: b bold, i italic, s strike, c code, . none.
  [[nodiscard]] std::string map(int block) const {
    const QTextBlock textBlock = document_.findBlockByNumber(block);
    std::string out;
    // A block's length counts its separator too, so "**word**" has length 9 and gives 8 letters.
    for (int i = 0; i < textBlock.length() - 1; ++i) {
      const Look look = lookAt(block, i);
      // One letter has to stand for a mixed format, so code wins over bold, bold over italic, and
      // italic over strike.
      out += look.code ? 'c' : look.bold ? 'b' : look.italic ? 'i' : look.strike ? 's' : '.';
    }
    return out;
  }

 private:
  // Declared before the highlighter, so it is destroyed after it and the highlighter never
  // outlives its document.
  QTextDocument document_;
  VelkorSyntaxHighlighter highlighter_;
};

struct Case {
  const char* name;
  const char* text;
  std::vector<std::string> maps;  // one per block
};

TEST(VelkorSyntaxHighlighterTest, MarkdownTable) {
  const std::vector<Case> cases = {
      // The italic rule also takes each pair of stars (empty content), and a
      // later rule replaces the earlier format.
      {"bold word", "**word**", {"iibbbbii"}},
      {"two inline code spans", "a `x` b `y`", {"..ccc...ccc"}},
      {"two fences make one span", "```a``` ```b```", {"ccccccccccccccc"}},
      {"strike", "~~no~~ yes", {"ssssss...."}},
      {"underscore in a word", "snake_case word", {".....iiiiiiiiii"}},
      {"lone star runs to block end", "a * b", {"..iii"}},
      // Neither block closes: each runs bold to its end from the marker.
      {"bold across paragraphs", "x **bold\nmore** y", {"..iibbbb", "....iibb"}},
      {"code loses bold", "**`x`**", {"iicccii"}},
  };
  for (const Case& c : cases) {
    const Highlighted doc(QString::fromUtf8(c.text));
    // A newline in the text starts a new block, so "x **bold\nmore** y" fills blocks 0 and 1 and
    // needs two maps.
    for (std::size_t block = 0; block < c.maps.size(); ++block) {
      EXPECT_EQ(doc.map(static_cast<int>(block)), c.maps[block]) << c.name << " block " << block;
    }
  }
}

TEST(VelkorSyntaxHighlighterTest, CodeUsesTheColoursItHadAtCompletion) {
  const Highlighted doc(QStringLiteral("`x`"), QColor(Qt::red), QColor(Qt::blue));
  // Position 1 is the x between the two backticks.
  const QTextCharFormat format = doc.formatAt(0, 1);
  EXPECT_EQ(format.background().color(), QColor(Qt::red));
  EXPECT_EQ(format.foreground().color(), QColor(Qt::blue));
  EXPECT_EQ(format.fontStyleHint(), QFont::Monospace);
}

TEST(VelkorSyntaxHighlighterTest, UnsetColoursDrawCodeWithInvalidColours) {
  const Highlighted doc(QStringLiteral("`x`"));
  // A format without a brush would report black, which is valid, so an invalid colour shows that
  // the unset one was really put in.
  EXPECT_FALSE(doc.formatAt(0, 1).background().color().isValid());
  EXPECT_FALSE(doc.formatAt(0, 1).foreground().color().isValid());
}

TEST(VelkorSyntaxHighlighterTest, ColourSettersSignalOnlyOnChange) {
  VelkorSyntaxHighlighter highlighter;
  int changes = 0;
  QObject::connect(&highlighter, &VelkorSyntaxHighlighter::codeBackgroundColorChanged,
                   [&] { ++changes; });
  highlighter.setCodeBackgroundColor(Qt::red);
  highlighter.setCodeBackgroundColor(Qt::red);
  EXPECT_EQ(changes, 1);
  highlighter.setQuickTextDocument(nullptr);
  EXPECT_EQ(highlighter.quickTextDocument(), nullptr);
}

}  // namespace
