// Qt Quick Test runner for libVelkorQ's QML singletons and helpers. The
// library's modules resolve under "qrc:/" once a test imports VelkorQ, as in
// the app.
#include <QFile>
#include <QQmlContext>
#include <QQmlEngine>
#include <QResource>
#include <QtQuickTest>

class Setup : public QObject {
  Q_OBJECT

 public slots:
  void qmlEngineAvailable(QQmlEngine* engine) {
    engine->addImportPath(QStringLiteral("qrc:/"));
    // The icon table, so a test can ask for every icon it names.
    QFile table(QStringLiteral(VELKOR_ICON_TABLE));
    const QString text =
        table.open(QIODevice::ReadOnly) ? QString::fromUtf8(table.readAll()) : QString();
    engine->rootContext()->setContextProperty(QStringLiteral("iconTableText"), text);
#ifdef VELKOR_SCREENS_BUNDLE
    // The screens as the program ships them, the scripts made at build time
    // included, under "qrc:/".
    QResource::registerResource(QStringLiteral(VELKOR_SCREENS_BUNDLE));
#endif
  }
};

QUICK_TEST_MAIN_WITH_SETUP(velkorq_qml, Setup)

#include "velkorq_qml_tests.moc"
