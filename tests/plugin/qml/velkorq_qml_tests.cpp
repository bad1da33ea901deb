// Qt Quick Test runner for libVelkorQ's QML singletons and helpers. The
// library's modules resolve under "qrc:/" once a test imports VelkorQ, as in
// the app.
#include <QQmlEngine>
#include <QtQuickTest>

class Setup : public QObject {
  Q_OBJECT

 public slots:
  void qmlEngineAvailable(QQmlEngine* engine) { engine->addImportPath(QStringLiteral("qrc:/")); }
};

QUICK_TEST_MAIN_WITH_SETUP(velkorq_qml, Setup)

#include "velkorq_qml_tests.moc"
