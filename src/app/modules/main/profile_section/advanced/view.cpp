/*
 * Describes the advanced page to QML and creates its view. The table links QML names to
 * AdvancedInterface methods, so a slot call reaches the page module without a method of its own in
 * the view. For telemetry, toggleTelemetry goes to the module and its controller, an accepted
 * change comes back as onTelemetryToggled, and the view then emits isTelemetryEnabledChanged, the
 * signal that the isTelemetryEnabled property names.
 */
#include "app/modules/main/profile_section/advanced/view.h"

#include "qml_bridge/logic/forget_read_values.h"

namespace velkor::profile_section::advanced {

// The strings are what QML code uses, so renaming one here breaks its users without a compile
// error. Some differ from the C++ method: logDir calls getLogDir, and getIsDebugEnabled calls
// isDebugEnabled. A property refers to its getter by slot name, so both spellings must change
// together. No property names a set slot; QML changes the fleet by calling setFleet, for instance,
// and the log folder is offered as a slot without a property.
const qml::BridgedType<AdvancedView>& AdvancedView::bridgedType() {
  using B = qml::BridgedType<AdvancedView>;
  using T = qml::QMetaType;
  // Built on the first call and shared by all views, which lets the function return a reference
  // that stays valid.
  static const B type{
      "View",
      qml::QObject::staticMetaObject(),
      {B::signal(kFleetChanged), B::signal(kBloomLevelChanged),
       B::signal(kZuvoV2LightClientEnabledChanged), B::signal(kIsTelemetryEnabledChanged),
       B::signal(kIsAutoMessageEnabledChanged), B::signal(kIsDebugEnabledChanged),
       B::signal(kIsZuvoV2StoreEnabledChanged), B::signal(kLogMaxBackupsChanged)},
      {B::slot("getFleet", &AdvancedInterface::getFleet),
       B::slot("setFleet", &AdvancedInterface::setFleet, {"fleet"}),
       B::slot("logDir", &AdvancedInterface::getLogDir),
       B::slot("getBloomLevel", &AdvancedInterface::getBloomLevel),
       B::slot("setBloomLevel", &AdvancedInterface::setBloomLevel, {"bloomLevel"}),
       B::slot("getZuvoV2LightClientEnabled", &AdvancedInterface::getZuvoV2LightClientEnabled),
       B::slot("setZuvoV2LightClientEnabled", &AdvancedInterface::setZuvoV2LightClientEnabled,
               {"enabled"}),
       B::slot("getIsTelemetryEnabled", &AdvancedInterface::isTelemetryEnabled),
       B::slot("toggleTelemetry", &AdvancedInterface::toggleTelemetry),
       B::slot("getIsAutoMessageEnabled", &AdvancedInterface::isAutoMessageEnabled),
       B::slot("toggleAutoMessage", &AdvancedInterface::toggleAutoMessage),
       B::slot("getIsDebugEnabled", &AdvancedInterface::isDebugEnabled),
       B::slot("toggleDebug", &AdvancedInterface::toggleDebug),
       B::slot("toggleWalletSection", &AdvancedInterface::toggleWalletSection),
       B::slot("toggleBrowserSection", &AdvancedInterface::toggleBrowserSection),
       B::slot("toggleCommunitySection", &AdvancedInterface::toggleCommunitySection),
       B::slot("toggleNodeManagementSection", &AdvancedInterface::toggleNodeManagementSection),
       B::slot("enableDeveloperFeatures", &AdvancedInterface::enableDeveloperFeatures),
       B::slot("toggleCommunitiesPortalSection",
               &AdvancedInterface::toggleCommunitiesPortalSection),
       B::slot("getIsZuvoV2StoreEnabled", &AdvancedInterface::isZuvoV2StoreEnabled),
       B::slot("toggleZuvoV2Store", &AdvancedInterface::toggleZuvoV2Store),
       B::slot("getLogMaxBackups", &AdvancedInterface::getLogMaxBackups),
       B::slot("setMaxLogBackups", &AdvancedInterface::setMaxLogBackups, {"value"})},
      {B::property("fleet", T::QString, "getFleet", {}, kFleetChanged),
       B::property("bloomLevel", T::QString, "getBloomLevel", {}, kBloomLevelChanged),
       B::property("zuvoV2LightClientEnabled", T::Bool, "getZuvoV2LightClientEnabled", {},
                   kZuvoV2LightClientEnabledChanged),
       B::property("isTelemetryEnabled", T::Bool, "getIsTelemetryEnabled", {},
                   kIsTelemetryEnabledChanged),
       B::property("isAutoMessageEnabled", T::Bool, "getIsAutoMessageEnabled", {},
                   kIsAutoMessageEnabledChanged),
       B::property("isDebugEnabled", T::Bool, "getIsDebugEnabled", {}, kIsDebugEnabledChanged),
       B::property("isZuvoV2StoreEnabled", T::Bool, "getIsZuvoV2StoreEnabled", {},
                   kIsZuvoV2StoreEnabledChanged),
       B::property("logMaxBackups", T::Int, "getLogMaxBackups", {}, kLogMaxBackupsChanged)}};
  return type;
}

// The view keeps only a reference to the delegate, so the delegate must outlive every use of the
// view. Reading nothing from the delegate here matters, because the module calls this while its
// controller does not exist yet.
std::shared_ptr<AdvancedView> AdvancedView::newView(AdvancedInterface& delegate) {
  auto view = qml::makeBridged<AdvancedView>(delegate);
  // Every value lives in the services, which may change one without a report.
  qml::keepNoReadValues(*view);
  return view;
}

}  // namespace velkor::profile_section::advanced
