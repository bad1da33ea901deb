#include "velkorq_plugin.h"

#include <QAbstractItemModel>
#include <QtQml>

#include "kit/kit_registration.h"
#include "native/item_order.h"
#include "native/model_change_watcher.h"
#include "native/model_utils_internal.h"
#include "native/q_clipboard_proxy.h"
#include "native/reaction_add_button.h"
#include "native/reaction_pill.h"
#include "native/reaction_pill_style.h"
#include "native/reaction_pills.h"
#include "native/rx_validator.h"
#include "native/velkor_syntax_highlighter.h"
#include "native/velkor_window.h"

namespace {

// The engine owns each singleton: one per engine, deleted with it.
template <typename T>
QObject* newSingleton(QQmlEngine*, QJSEngine*) {
  return new T();
}

// Where the library's font files are; set once, when the library registers.
QString& fontFolder() {
  static QString folder;
  return folder;
}

QJSValue newAssets(QQmlEngine*, QJSEngine* js) {
  QJSValue assets = js->newObject();
  assets.setProperty(QStringLiteral("fontFolder"), fontFolder());
  return assets;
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
  qmlRegisterUncreatableType<ReactionPill>("VelkorQ.Internal", 0, 1, "ReactionPill",
                                           QStringLiteral("made by ReactionPills"));
  qmlRegisterUncreatableType<ReactionPillStyle>("VelkorQ.Internal", 0, 1, "ReactionPillStyle",
                                                QStringLiteral("part of ReactionPills"));
  qmlRegisterType<ReactionPills>("VelkorQ.Internal", 0, 1, "ReactionPills");
  qmlRegisterType<ReactionAddButton>("VelkorQ.Internal", 0, 1, "ReactionAddButton");
  // The fonts are files beside the library (see its CMakeLists): the theme
  // finds them through this folder, a URL ending in "/".
  QString folder = baseUrl().toString(QUrl::FullyEncoded);
  if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
  fontFolder() = folder + QStringLiteral("assets/fonts/");
  qmlRegisterSingletonType("VelkorQ", 0, 1, "VelkorAssets", &newAssets);
  // ModelUtils takes models as QAbstractItemModel*: without the pointer type
  // known, QML cannot pass a model to it unless another module registered it.
  qRegisterMetaType<QAbstractItemModel*>();
  velkorq::kit::registerQmlTypes();
}

void VelkorQPlugin::initializeEngine(QQmlEngine* engine, const char* uri) {
  QQmlExtensionPlugin::initializeEngine(engine, uri);
}
