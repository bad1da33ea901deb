#include "app/modules/main/profile_section/advanced/view.h"

namespace velkor::profile_section::advanced {

const qml::BridgedType<AdvancedView>& AdvancedView::bridgedType() {
  using B = qml::BridgedType<AdvancedView>;
  using V = AdvancedView;
  using T = qml::QMetaType;
  static const B type{
      "View",
      qml::QObject::staticMetaObject(),
      {B::signal(kFleetChanged), B::signal(kBloomLevelChanged),
       B::signal(kZuvoV2LightClientEnabledChanged), B::signal(kIsTelemetryEnabledChanged),
       B::signal(kIsAutoMessageEnabledChanged), B::signal(kIsDebugEnabledChanged),
       B::signal(kIsZuvoV2StoreEnabledChanged), B::signal(kLogMaxBackupsChanged)},
      {B::slot("getFleet", &V::getFleet),
       B::slot("setFleet", &V::setFleet, {"fleet"}),
       B::slot("logDir", &V::logDir),
       B::slot("getBloomLevel", &V::getBloomLevel),
       B::slot("setBloomLevel", &V::setBloomLevel, {"bloomLevel"}),
       B::slot("getZuvoV2LightClientEnabled", &V::getZuvoV2LightClientEnabled),
       B::slot("setZuvoV2LightClientEnabled", &V::setZuvoV2LightClientEnabled, {"enabled"}),
       B::slot("getIsTelemetryEnabled", &V::getIsTelemetryEnabled),
       B::slot("toggleTelemetry", &V::toggleTelemetry),
       B::slot("getIsAutoMessageEnabled", &V::getIsAutoMessageEnabled),
       B::slot("toggleAutoMessage", &V::toggleAutoMessage),
       B::slot("getIsDebugEnabled", &V::getIsDebugEnabled),
       B::slot("toggleDebug", &V::toggleDebug),
       B::slot("toggleWalletSection", &V::toggleWalletSection),
       B::slot("toggleBrowserSection", &V::toggleBrowserSection),
       B::slot("toggleCommunitySection", &V::toggleCommunitySection),
       B::slot("toggleNodeManagementSection", &V::toggleNodeManagementSection),
       B::slot("enableDeveloperFeatures", &V::enableDeveloperFeatures),
       B::slot("toggleCommunitiesPortalSection", &V::toggleCommunitiesPortalSection),
       B::slot("getIsZuvoV2StoreEnabled", &V::getIsZuvoV2StoreEnabled),
       B::slot("toggleZuvoV2Store", &V::toggleZuvoV2Store),
       B::slot("getLogMaxBackups", &V::getLogMaxBackups),
       B::slot("setMaxLogBackups", &V::setMaxLogBackups, {"value"})},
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

std::shared_ptr<AdvancedView> AdvancedView::newView(AdvancedInterface& delegate) {
  return qml::makeBridged<AdvancedView>(delegate);
}

}  // namespace velkor::profile_section::advanced
