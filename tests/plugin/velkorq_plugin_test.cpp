// The built libVelkorQ as the QML engine sees it.
#include <gtest/gtest.h>

#include <QJsonObject>
#include <QPluginLoader>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <memory>

namespace {

// The build folder comes from the environment, so the tests load the library just built and not an
// installed one.
QString libraryPath() {
  return QString::fromLocal8Bit(qgetenv("VELKOR_BUILD_DIR")) +
         QStringLiteral("/bin/VelkorQ/libVelkorQ.so");
}

TEST(VelkorQPluginTest, OneInstanceWithOnlyTheInterfaceInItsMetadata) {
  QPluginLoader loader(libraryPath());
  QObject* first = loader.instance();
  ASSERT_NE(first, nullptr) << loader.errorString().toStdString();
  // The loader keeps one root object per library, so asking again must give the same pointer.
  EXPECT_EQ(loader.instance(), first);
  EXPECT_NE(qobject_cast<QQmlExtensionPlugin*>(first), nullptr);
  const QJsonObject metaData = loader.metaData();
  EXPECT_EQ(metaData.value(QStringLiteral("IID")).toString(),
            QStringLiteral("org.qt-project.Qt.QQmlExtensionInterface/1.0"));
  EXPECT_EQ(metaData.value(QStringLiteral("className")).toString(),
            QStringLiteral("VelkorQPlugin"));
  // The plugin declares no JSON data of its own; only the interface id and class name checked
  // above are expected.
  EXPECT_TRUE(metaData.value(QStringLiteral("MetaData")).toObject().isEmpty());
}

TEST(VelkorQPluginTest, InternalModuleGivesTheNativeModelUtilsAndNoLibraryType) {
  QQmlEngine engine;
  // The build folder's bin leads to the plugin itself, and "qrc:/" to the modules held in its
  // resources.
  engine.addImportPath(QString::fromLocal8Bit(qgetenv("VELKOR_BUILD_DIR")) +
                       QStringLiteral("/bin"));
  engine.addImportPath(QStringLiteral("qrc:/"));
  QQmlComponent component(&engine);
  component.setData(
      "import QtQml 2.15\nimport VelkorQ 0.1\nimport VelkorQ.Internal 0.1 as Internal\n"
      "QtObject { property var utils: Internal.ModelUtils; property var clip: QClipboardProxy }",
      QUrl::fromLocalFile(QStringLiteral("/velkorq-plugin-test/Test.qml")));
  // Declared after the engine, so the object is destroyed while its engine still exists.
  std::unique_ptr<QObject> object(component.create());
  ASSERT_NE(object, nullptr) << component.errorString().toStdString();
  QObject* utils = object->property("utils").value<QObject*>();
  ASSERT_NE(utils, nullptr);
  EXPECT_STREQ(utils->metaObject()->className(), "ModelUtilsInternal");
  // Made without parent, so the engine owns it.
  EXPECT_EQ(utils->parent(), nullptr);

  QQmlComponent other(&engine);
  other.setData("import VelkorQ.Internal 0.1\nStatesStack {}",
                QUrl::fromLocalFile(QStringLiteral("/velkorq-plugin-test/Other.qml")));
  std::unique_ptr<QObject> none(other.create());
  // A document that does not compile gives no object. The message is checked too, so that a failed
  // import cannot pass for the missing type.
  EXPECT_EQ(none, nullptr);
  EXPECT_TRUE(other.errorString().contains(QStringLiteral("StatesStack is not a type")))
      << other.errorString().toStdString();
}

}  // namespace
