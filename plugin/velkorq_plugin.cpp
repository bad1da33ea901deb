#include "velkorq_plugin.h"

#include <QAbstractItemModel>
#include <QGuiApplication>
#include <QtQml>

#include "kit/kit_registration.h"
#include "native/avatar_letters.h"
#include "native/font_registry.h"
#include "native/image_size.h"
#include "native/item_order.h"
#include "native/letter_avatar.h"
#include "native/model_change_watcher.h"
#include "native/model_utils_internal.h"
#include "native/part_maker.h"
#include "native/q_clipboard_proxy.h"
#include "native/reaction_add_button.h"
#include "native/reaction_pill.h"
#include "native/reaction_pill_style.h"
#include "native/reaction_pills.h"
#include "native/round_picture.h"
#include "native/rx_validator.h"
#include "native/velkor_assets.h"
#include "native/velkor_syntax_highlighter.h"
#include "native/velkor_window.h"

namespace {

// The engine owns each singleton: one per engine, deleted with it.
template <typename T>
QObject* newSingleton(QQmlEngine*, QJSEngine*) {
  return new T();
}

// Where the library's font files are, as a URL and as a path; set once, when
// the library registers.
QString& fontFolderUrl() {
  static QString folder;
  return folder;
}

QString& fontFolderPath() {
  static QString folder;
  return folder;
}

QObject* newAssets(QQmlEngine*, QJSEngine*) {
  return new VelkorAssets(fontFolderUrl(), fontFolderPath());
}

// The faces the first screen shows (the base font's regular, medium and bold).
QStringList firstScreenFaces() {
  return {QStringLiteral("Inter/Inter-Regular.otf"), QStringLiteral("Inter/Inter-Medium.otf"),
          QStringLiteral("Inter/Inter-Bold.otf")};
}

}  // namespace

void VelkorQPlugin::registerTypes(const char*) {
  qmlRegisterType<VelkorWindow>("VelkorQ", 0, 1, "VelkorWindow");
  qmlRegisterType<VelkorSyntaxHighlighter>("VelkorQ", 0, 1, "VelkorSyntaxHighlighter");
  qmlRegisterType<RXValidator>("VelkorQ", 0, 1, "RXValidator");
  qmlRegisterSingletonType<QClipboardProxy>("VelkorQ", 0, 1, "QClipboardProxy",
                                            &newSingleton<QClipboardProxy>);
  qmlRegisterSingletonType<ModelUtilsInternal>("VelkorQ.Internal", 0, 1, "ModelUtils",
                                               &newSingleton<ModelUtilsInternal>);
  qmlRegisterType<ModelChangeWatcher>("VelkorQ.Internal", 0, 1, "ModelChangeWatcher");
  qmlRegisterSingletonType<ItemOrder>("VelkorQ.Internal", 0, 1, "ItemOrder",
                                      &newSingleton<ItemOrder>);
  qmlRegisterSingletonType<PartMaker>("VelkorQ.Internal", 0, 1, "PartMaker",
                                      &newSingleton<PartMaker>);
  qmlRegisterSingletonType<ImageSize>("VelkorQ.Internal", 0, 1, "ImageSize",
                                      &newSingleton<ImageSize>);
  qmlRegisterUncreatableType<ReactionPill>("VelkorQ.Internal", 0, 1, "ReactionPill",
                                           QStringLiteral("made by ReactionPills"));
  qmlRegisterType<ReactionPillStyle>("VelkorQ.Internal", 0, 1, "ReactionPillStyle");
  qmlRegisterType<ReactionPills>("VelkorQ.Internal", 0, 1, "ReactionPills");
  qmlRegisterType<ReactionAddButton>("VelkorQ.Internal", 0, 1, "ReactionAddButton");
  qmlRegisterType<LetterAvatar>("VelkorQ.Internal", 0, 1, "LetterAvatar");
  qmlRegisterType<RoundPicture>("VelkorQ.Internal", 0, 1, "RoundPicture");
  qmlRegisterSingletonType<AvatarLetters>("VelkorQ.Internal", 0, 1, "AvatarLetters",
                                          &newSingleton<AvatarLetters>);
  // The fonts are files beside the library (see its CMakeLists): the theme
  // finds them through this folder, a URL ending in "/".
  QString folder = baseUrl().toString(QUrl::FullyEncoded);
  if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
  fontFolderUrl() = folder + QStringLiteral("assets/fonts/");
  fontFolderPath() = QQmlFile::urlToLocalFileOrQrc(QUrl(fontFolderUrl()));
  qmlRegisterSingletonType<VelkorAssets>("VelkorQ", 0, 1, "VelkorAssets", &newAssets);
  // Read while the engine goes on loading the screens; only a GUI
  // application has a font database.
  if (!fontFolderPath().isEmpty() && qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    font_registry::registerEarly(fontFolderPath(), firstScreenFaces());
  // ModelUtils takes models as QAbstractItemModel*: without the pointer type
  // known, QML cannot pass a model to it unless another module registered it.
  qRegisterMetaType<QAbstractItemModel*>();
  velkorq::kit::registerQmlTypes();
}

void VelkorQPlugin::initializeEngine(QQmlEngine* engine, const char* uri) {
  QQmlExtensionPlugin::initializeEngine(engine, uri);
  // The worker uses the application's font database, which goes with it.
  QObject::connect(engine, &QObject::destroyed, [] { font_registry::waitForEarly(); });
}
