// The barcode kit as its own QML module ("import QZXing 3.3"): loading it
// pulls in Qt Multimedia, which only the QR scanner needs, so it is not
// registered with the rest of libVelkorQ. It also draws QR codes for the
// screens: "image://QZXing/encode/<text>".
#include <QZXing.h>

#include <QQmlEngine>
#include <QQmlExtensionPlugin>

class VelkorQZXingPlugin : public QQmlExtensionPlugin {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID QQmlExtensionInterface_iid)

 public:
  void registerTypes(const char*) override { QZXing::registerQMLTypes(); }
  void initializeEngine(QQmlEngine* engine, const char*) override {
    // Once per engine: the engine owns the provider.
    if (engine->imageProvider(QStringLiteral("QZXing")) == nullptr) {
      QZXing::registerQMLImageProvider(*engine);
    }
  }
};

#include "velkor_qzxing_plugin.moc"
