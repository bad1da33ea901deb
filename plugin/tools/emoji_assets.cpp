// Build step for the emoji assets of libVelkorQ. From the emoji catalogue
// (index.json and its SVG folder) and Unicode's emoji-test.txt it writes:
//   emojiList.js   the catalogue for QML (emoji_json, emojiCategories), in
//                  Unicode's emoji order, ids in lower case;
//   72x72/, 26x26/ one PNG per emoji, drawn from its SVG;
//   emoji.qrc      the resource list of assets/twemoji/{svg,72x72,26x26}.
// Usage: emoji_assets INDEX_JSON SVG_DIR EMOJI_TEST OUT_DIR
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>
#include <algorithm>
#include <climits>
#include <cstdio>
#include <thread>
#include <vector>

namespace {

struct Record {
  QString key;
  QJsonObject entry;
  QString id;  // lower-case code points joined by "-", the file name
  int order = 0;
};

// "2764-FE0F" -> "2764": the order table ignores presentation selectors.
QString withoutSelectors(const QString& id) {
  QStringList parts = id.toLower().split(QLatin1Char('-'));
  parts.removeAll(QStringLiteral("fe0f"));
  return parts.join(QLatin1Char('-'));
}

// Position of each sequence in emoji-test.txt, first appearance wins.
QHash<QString, int> readOrder(const QString& path) {
  QHash<QString, int> order;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
    return order;
  }
  QTextStream in(&file);
  int position = 0;
  while (!in.atEnd()) {
    const QString line = in.readLine();
    const int semicolon = line.indexOf(QLatin1Char(';'));
    if (line.startsWith(QLatin1Char('#')) || semicolon < 0) {
      continue;
    }
    const QString codes =
        line.left(semicolon).simplified().replace(QLatin1Char(' '), QLatin1Char('-'));
    const QString key = withoutSelectors(codes);
    if (!order.contains(key)) {
      order.insert(key, ++position);
    }
  }
  return order;
}

bool renderPng(const QString& svgPath, int size, const QString& pngPath) {
  QSvgRenderer renderer(svgPath);
  if (!renderer.isValid()) {
    return false;
  }
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  renderer.render(&painter, QRectF(0, 0, size, size));
  painter.end();
  return image.save(pngPath, "PNG");
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc != 5) {
    std::fprintf(stderr, "usage: emoji_assets INDEX_JSON SVG_DIR EMOJI_TEST OUT_DIR\n");
    return 2;
  }
  const QString indexPath = QString::fromLocal8Bit(argv[1]);
  const QDir svgDir(QString::fromLocal8Bit(argv[2]));
  const QHash<QString, int> unicodeOrder = readOrder(QString::fromLocal8Bit(argv[3]));
  const QDir out(QString::fromLocal8Bit(argv[4]));

  QFile indexFile(indexPath);
  if (!indexFile.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "emoji_assets: cannot read %s\n", argv[1]);
    return 1;
  }
  const QJsonObject index = QJsonDocument::fromJson(indexFile.readAll()).object();
  if (index.isEmpty()) {
    std::fprintf(stderr, "emoji_assets: %s holds no catalogue\n", argv[1]);
    return 1;
  }

  std::vector<Record> records;
  for (auto it = index.begin(); it != index.end(); ++it) {
    const QJsonObject entry = it.value().toObject();
    // "extras" are the catalogue's own additions, not Unicode emoji.
    if (entry.value(QStringLiteral("category")).toString() == QLatin1String("extras")) {
      continue;
    }
    const QString unicode = entry.value(QStringLiteral("unicode")).toString();
    if (!QFileInfo::exists(svgDir.filePath(unicode + QStringLiteral(".svg")))) {
      std::fprintf(stderr, "emoji_assets: no image for %s, left out\n", qPrintable(unicode));
      continue;
    }
    records.push_back({it.key(), entry, unicode.toLower(), 0});
  }
  // Unicode's order first; what it lacks follows in catalogue order.
  std::stable_sort(records.begin(), records.end(), [&](const Record& a, const Record& b) {
    const int left = unicodeOrder.value(withoutSelectors(a.id), INT_MAX);
    const int right = unicodeOrder.value(withoutSelectors(b.id), INT_MAX);
    return left < right;
  });
  for (std::size_t i = 0; i < records.size(); ++i) {
    records[i].order = static_cast<int>(i) + 1;
  }

  out.mkpath(QStringLiteral("72x72"));
  out.mkpath(QStringLiteral("26x26"));

  // emojiList.js
  QFile list(out.filePath(QStringLiteral("emojiList.js")));
  if (!list.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    std::fprintf(stderr, "emoji_assets: cannot write emojiList.js\n");
    return 1;
  }
  QTextStream js(&list);
  js.setCodec("UTF-8");
  js << ".pragma library\n\n"
        "// Generated at build time from the emoji catalogue; do not edit.\n\n"
        "var emojiCategories = [\"time\", \"smileys-and-people\", \"animals-and-nature\", "
        "\"food-and-drinks\", \"activity\", \"travel-and-places\", \"objects\", \"symbols\", "
        "\"flags\"];\n\nvar emoji_json = [\n";
  for (std::size_t i = 0; i < records.size(); ++i) {
    const QJsonObject& entry = records[i].entry;
    QJsonArray alternates;
    for (const QJsonValue& alternate :
         entry.value(QStringLiteral("unicode_alternates")).toArray()) {
      alternates.append(alternate.toString().toLower());
    }
    QJsonObject record;
    record.insert(QStringLiteral("unicode"), records[i].id);
    record.insert(QStringLiteral("unicode_alternates"), alternates);
    record.insert(QStringLiteral("name"), entry.value(QStringLiteral("name")));
    record.insert(QStringLiteral("shortname"), entry.value(QStringLiteral("shortname")));
    record.insert(QStringLiteral("category"), entry.value(QStringLiteral("category")));
    record.insert(QStringLiteral("emoji_order"), QString::number(records[i].order));
    record.insert(QStringLiteral("aliases"), entry.value(QStringLiteral("aliases")));
    record.insert(QStringLiteral("aliases_ascii"), entry.value(QStringLiteral("aliases_ascii")));
    js << "  " << QString::fromUtf8(QJsonDocument(record).toJson(QJsonDocument::Compact))
       << (i + 1 < records.size() ? ",\n" : "\n");
  }
  js << "];\n";
  js.flush();
  list.close();

  // PNGs, on two threads (the build runs beside other jobs).
  std::vector<QString> failures;
  auto work = [&](std::size_t first, std::size_t step, std::vector<QString>& failed) {
    for (std::size_t i = first; i < records.size(); i += step) {
      const QString svg = svgDir.filePath(
          records[i].entry.value(QStringLiteral("unicode")).toString() + QStringLiteral(".svg"));
      for (const int size : {72, 26}) {
        const QString png =
            out.filePath(QStringLiteral("%1x%1/%2.png").arg(size).arg(records[i].id));
        if (!renderPng(svg, size, png)) {
          failed.push_back(png);
        }
      }
    }
  };
  std::vector<QString> failedA;
  std::vector<QString> failedB;
  std::thread other(work, 1, 2, std::ref(failedB));
  work(0, 2, failedA);
  other.join();
  failures.insert(failures.end(), failedA.begin(), failedA.end());
  failures.insert(failures.end(), failedB.begin(), failedB.end());
  for (const QString& failed : failures) {
    std::fprintf(stderr, "emoji_assets: could not draw %s\n", qPrintable(failed));
  }
  if (!failures.empty()) {
    return 1;
  }

  // emoji.qrc: the SVGs straight from the catalogue, under lower-case names.
  QFile qrc(out.filePath(QStringLiteral("emoji.qrc")));
  if (!qrc.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    std::fprintf(stderr, "emoji_assets: cannot write emoji.qrc\n");
    return 1;
  }
  QTextStream rc(&qrc);
  rc << "<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"/\">\n";
  for (const Record& record : records) {
    const QString svg = svgDir.absoluteFilePath(
        record.entry.value(QStringLiteral("unicode")).toString() + QStringLiteral(".svg"));
    rc << "  <file alias=\"assets/twemoji/svg/" << record.id << ".svg\">" << svg << "</file>\n";
    for (const char* size : {"72x72", "26x26"}) {
      rc << "  <file alias=\"assets/twemoji/" << size << "/" << record.id << ".png\">"
         << out.absoluteFilePath(QStringLiteral("%1/%2.png").arg(QLatin1String(size), record.id))
         << "</file>\n";
    }
  }
  rc << "</qresource>\n</RCC>\n";
  std::printf("emoji_assets: %zu emoji\n", records.size());
  return 0;
}
