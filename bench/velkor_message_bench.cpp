// Fifty chat messages (a link, a mention, code, three emoji and reactions)
// built as VelkorMessage items against fifty plain Text delegates showing
// the same rendered text in the same font and size, side by side in one run. The
// target: the messages take at most one and a half times as long. The kit's
// base font costs a text about a third more to lay out than the system's
// default one, so the plain delegates in the default font are timed too,
// for the figure against them.
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QElapsedTimer>
#include <QFont>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlError>
#include <QQuickItem>
#include <QString>
#include <QUrl>
#include <algorithm>
#include <cstdio>
#include <memory>

#include "support/run_once.h"

namespace {

constexpr int kMessages = 50;

QQmlEngine* engine() {
  static QQmlEngine* e = [] {
    auto* made = new QQmlEngine;
    made->addImportPath(QStringLiteral(VELKOR_BUILD_BIN));
    made->addImportPath(QStringLiteral("qrc:/"));
    return made;
  }();
  return e;
}

const char* const kMessagesQml = R"(
import QtQuick 2.15
import VelkorQ 0.1
import VelkorQ.Components 0.1
Column {
    width: 600
    ListModel {
        id: reactions
        ListElement { emojiId: 1; numberOfReactions: 2; didIReactWithThisEmoji: true; jsonArrayOfUsersReactedWithThisEmoji: "[\"ann\",\"bob\"]" }
        ListElement { emojiId: 3; numberOfReactions: 1; didIReactWithThisEmoji: false; jsonArrayOfUsersReactedWithThisEmoji: "[\"cid\"]" }
    }
    Repeater {
        model: 50
        VelkorMessage {
            width: 600
            timestamp: 1700000000000 + index * 60000
            reactionsModel: reactions
            messageId: "m" + index
            messageDetails: VelkorMessageDetails {
                contentType: VelkorMessage.ContentType.Text
                messageText: "<p>Hi <a class='mention' href='//0x04ab'>@ann</a>, see https://velkor.example/notes/" + index
                             + " and run <code>make check</code> 😀 🎉 👍</p>"
                sender.id: "0x04abcdef0123456789"
                sender.displayName: "Alice"
            }
        }
    }
}
)";

// One message whose text is `body`, as a chat shows a peer's.
const char* const kLongQml = R"(
import QtQuick 2.15
import VelkorQ 0.1
import VelkorQ.Components 0.1
Column {
    id: column
    property string body
    width: 600
    VelkorMessage {
        width: 600
        timestamp: 1700000000000
        // No id: the body is rendered anew in each iteration, as a chat first shows it.
        messageId: ""
        messageDetails: VelkorMessageDetails {
            contentType: VelkorMessage.ContentType.Text
            messageText: column.body
            sender.id: "0x04abcdef0123456789"
            sender.displayName: "Alice"
        }
    }
}
)";

// FONT stands for the delegates' font: nothing for the default one.
const char* const kPlainQml = R"(
import QtQuick 2.15
Column {
    id: column
    property string body
    width: 600
    Repeater {
        model: 50
        Text { width: 600; wrapMode: Text.Wrap; textFormat: Text.RichText; FONT text: column.body + index }
    }
}
)";

std::unique_ptr<QQmlComponent> component(const QByteArray& qml) {
  auto c = std::make_unique<QQmlComponent>(engine());
  c->setData(qml, QUrl::fromLocalFile(QStringLiteral("/bench.qml")));
  if (!c->isReady()) {
    for (const QQmlError& e : c->errors()) std::fprintf(stderr, "%s\n", qPrintable(e.toString()));
    std::abort();
  }
  return c;
}

// Builds the items and lays out their text, as showing them would.
qreal build(QQmlComponent& c, const QString& body = QString()) {
  std::unique_ptr<QObject> root(c.beginCreate(engine()->rootContext()));
  if (!body.isNull()) root->setProperty("body", body);
  c.completeCreate();
  qreal height = 0;
  for (QQuickItem* child : qobject_cast<QQuickItem*>(root.get())->childItems())
    height += child->implicitHeight();
  return height;
}

// The item named `name` among the visual children of `item`, at any depth:
// Repeater delegates are not QObject children of the Repeater's parent.
QQuickItem* findItem(QQuickItem* item, const QString& name) {
  for (QQuickItem* child : item->childItems()) {
    if (child->objectName() == name) return child;
    if (QQuickItem* found = findItem(child, name)) return found;
  }
  return nullptr;
}

struct RenderedBody {
  QString text;
  QFont font;
};

// The text one message body renders and its font, to show in the plain
// delegates.
const RenderedBody& renderedBody() {
  static const RenderedBody rendered = [] {
    auto c = component(kMessagesQml);
    std::unique_ptr<QObject> root(c->create());
    auto* body = findItem(qobject_cast<QQuickItem*>(root.get()), QStringLiteral("messageText"));
    QObject* d = body != nullptr ? body->property("d").value<QObject*>() : nullptr;
    QQuickItem* text =
        body != nullptr ? findItem(body, QStringLiteral("velkorTextMessage")) : nullptr;
    if (d == nullptr || text == nullptr) {
      std::fprintf(stderr, "no rendered message body found\n");
      std::abort();
    }
    const auto font = text->property("font").value<QFont>();
    if (font.family().isEmpty() || font.pixelSize() <= 0) {
      std::fprintf(stderr, "the message body has no font family or pixel size\n");
      std::abort();
    }
    return RenderedBody{d->property("text").toString(), font};
  }();
  return rendered;
}

// The plain delegates, in the message body's font (family and size) or in
// the default one.
enum class PlainFont { Message, Default };

std::unique_ptr<QQmlComponent> plainComponent(PlainFont which) {
  QByteArray qml(kPlainQml);
  QByteArray font;
  if (which == PlainFont::Message) {
    const QFont& body = renderedBody().font;
    // A family name is a string literal here: quotes and backslashes go
    // escaped.
    const QByteArray family = body.family().toUtf8().replace('\\', "\\\\").replace('"', "\\\"");
    font = "font.family: \"" + family +
           "\"; font.pixelSize: " + QByteArray::number(body.pixelSize()) + ";";
  }
  return component(qml.replace("FONT", font));
}

void BM_PlainTextDelegates(benchmark::State& state) {
  auto c = plainComponent(PlainFont::Message);
  const QString body = renderedBody().text;
  for (auto _ : state) benchmark::DoNotOptimize(build(*c, body));
  state.SetItemsProcessed(state.iterations() * kMessages);
}

void BM_VelkorMessages(benchmark::State& state) {
  auto c = component(kMessagesQml);
  for (auto _ : state) benchmark::DoNotOptimize(build(*c));
  state.SetItemsProcessed(state.iterations() * kMessages);
}

// All three in turn in each iteration; "ratio" is messages over plain text
// in their font, "ratio_default_font" over plain text in the default font.
void BM_MessagesOverPlainText(benchmark::State& state) {
  auto messages = component(kMessagesQml);
  auto plain = plainComponent(PlainFont::Message);
  auto plainDefault = plainComponent(PlainFont::Default);
  const QString body = renderedBody().text;
  qint64 messageNs = 0;
  qint64 plainNs = 0;
  qint64 plainDefaultNs = 0;
  QElapsedTimer timer;
  for (auto _ : state) {
    timer.start();
    benchmark::DoNotOptimize(build(*plain, body));
    plainNs += timer.nsecsElapsed();
    timer.start();
    benchmark::DoNotOptimize(build(*plainDefault, body));
    plainDefaultNs += timer.nsecsElapsed();
    timer.start();
    benchmark::DoNotOptimize(build(*messages));
    messageNs += timer.nsecsElapsed();
  }
  state.counters["ratio"] = plainNs > 0 ? double(messageNs) / double(plainNs) : 0.0;
  state.counters["ratio_default_font"] =
      plainDefaultNs > 0 ? double(messageNs) / double(plainDefaultNs) : 0.0;
}

// A text of the relay's cap (64 KiB), as one message: one word of it, the
// same of two-byte letters, words, and lines. The target: each shows within
// 200 ms, the most one message may stall the window.
QString longText(int shape) {
  constexpr int kCap = 64 * 1024;
  switch (shape) {
    case 0:
      return QString(kCap, QLatin1Char('a'));
    case 1:
      return QString(kCap / 2, QChar(0x00e9));
    case 2:
      return QStringLiteral("word ").repeated(kCap / 5);
    default:
      return QStringLiteral("a line<br>").repeated(kCap / 10);
  }
}

void BM_LongText(benchmark::State& state) {
  static const char* const kShapes[] = {"one word", "one word of two-byte letters", "words",
                                        "lines"};
  auto c = component(kLongQml);
  const QString body =
      QStringLiteral("<p>") + longText(static_cast<int>(state.range(0))) + QStringLiteral("</p>");
  double longestMs = 0;
  QElapsedTimer timer;
  for (auto _ : state) {
    timer.start();
    benchmark::DoNotOptimize(build(*c, body));
    longestMs = std::max(longestMs, static_cast<double>(timer.nsecsElapsed()) / 1e6);
  }
  state.SetLabel(kShapes[state.range(0)]);
  state.counters["longestMs"] = longestMs;
}

BENCHMARK(BM_PlainTextDelegates)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VelkorMessages)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MessagesOverPlainText)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(velkor::bench::iterations(10));
BENCHMARK(BM_LongText)
    ->DenseRange(0, 3)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(velkor::bench::iterations(3));

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  delete engine();
  return 0;
}
