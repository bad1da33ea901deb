// The reference for startup_bench: the least a Qt Quick application does to
// show one QML file (the file's path is the one argument).
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QUrl>

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  QGuiApplication app(argc, argv);
  QQmlApplicationEngine engine;
  // As velkor-desktop: libVelkorQ's modules resolve under "qrc:/".
  engine.addImportPath(QStringLiteral("qrc:/"));
  engine.load(QUrl::fromLocalFile(QString::fromLocal8Bit(argv[1])));
  return app.exec();
}
