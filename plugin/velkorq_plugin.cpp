#include <QQmlExtensionPlugin>

// The component library's types are registered here as they arrive.
class VelkorQPlugin : public QQmlExtensionPlugin {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID QQmlExtensionInterface_iid)

 public:
  void registerTypes(const char* uri) override { Q_UNUSED(uri) }
};

#include "velkorq_plugin.moc"
