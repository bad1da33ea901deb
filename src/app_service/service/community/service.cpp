#include "app_service/service/community/service.h"

#include <string_view>

#include "app/core/eventemitter/event_emitter.h"
#include "qml_bridge/logic/bridged_type.h"

namespace velkor::community {

// Turns one call into an event announced on a later turn of the event loop.
class CommunityDataRelay : public qml::Bridged<CommunityDataRelay> {
 public:
  static constexpr std::string_view kLoaded = "loaded";

  static const qml::BridgedType<CommunityDataRelay>& bridgedType() {
    using B = qml::BridgedType<CommunityDataRelay>;
    static const B type{"CommunityDataRelay",
                        qml::QObject::staticMetaObject(),
                        {B::signal(kLoaded)},
                        {B::slot("onLoaded", &CommunityDataRelay::onLoaded)},
                        {}};
    return type;
  }
  [[nodiscard]] std::string_view logTopic() const override { return "community-service"; }

  void connectSelf() {
    qml::signalConnect(*this, "loaded()", *this, "onLoaded()", qml::ConnectionType::Queued);
  }
  void onLoaded() {
    if (events != nullptr) events->emit(kEventCommunityDataLoaded, std::make_shared<core::Args>());
  }

  core::EventEmitter* events = nullptr;
};

CommunityService::CommunityService(core::EventEmitter& events) : events_(events) {}

CommunityService::~CommunityService() { dispose(); }

void CommunityService::init() {
  initialised_ = true;
  if (relay_ == nullptr) {
    relay_ = qml::makeBridged<CommunityDataRelay>();
    relay_->events = &events_;
    relay_->connectSelf();
  }
  relay_->emitSignal(CommunityDataRelay::kLoaded);
}

void CommunityService::dispose() noexcept {
  disposed_ = true;
  if (relay_ != nullptr) {
    relay_->events = nullptr;
    relay_->dispose();
    relay_.reset();
  }
}

CommunityDto CommunityService::getCommunityById(const std::string& /*communityId*/) const {
  return {};
}

}  // namespace velkor::community
