#pragma once

#include <QQmlExtensionPlugin>

// libVelkorQ's entry: registers the native types, the proxy-model kit and
// `VelkorAssets` (where the font files beside the library are). The QML
// modules themselves come from the two resource trees, which register
// themselves when the library loads. The barcode kit is registered by its own
// small module (QZXing 3.3) so that Qt Multimedia stays off the app's start.
class VelkorQPlugin : public QQmlExtensionPlugin {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID QQmlExtensionInterface_iid)

 public:
  void registerTypes(const char* uri) override;
  void initializeEngine(QQmlEngine* engine, const char* uri) override;
};
