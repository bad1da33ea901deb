// Lists the files of a built binary resource bundle, one path a line, as
// "rcc --list" does for the bundle's source list; with --containing WORD,
// only the files whose content holds WORD. Exits 2 when the bundle cannot be
// read.
#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QResource>
#include <QStringList>
#include <QTextStream>

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = QCoreApplication::arguments();
  QTextStream err(stderr);
  if (args.size() != 2 && !(args.size() == 4 && args[2] == QLatin1String("--containing"))) {
    err << "usage: bundle_files BUNDLE.rcc [--containing WORD]\n";
    return 2;
  }
  // Under a root of its own, so Qt's and the program's resources stay out.
  const QString root = QStringLiteral("/listed");
  if (!QResource::registerResource(args[1], root)) {
    err << "cannot read " << args[1] << "\n";
    return 2;
  }
  const QByteArray word = args.size() == 4 ? args[3].toUtf8() : QByteArray();
  QStringList found;
  QDirIterator it(QLatin1Char(':') + root, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    if (!word.isEmpty()) {
      QFile file(path);
      if (!file.open(QIODevice::ReadOnly) || !file.readAll().contains(word)) continue;
    }
    found.append(path.mid(root.size() + 2));
  }
  found.sort();
  QTextStream out(stdout);
  for (const QString& path : found) out << path << "\n";
  return 0;
}
