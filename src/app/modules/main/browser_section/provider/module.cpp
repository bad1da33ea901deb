#include "app/modules/main/browser_section/provider/module.h"

#include "app/global/global_singleton.h"
#include "app/global/user_profile.h"
#include "backend/provider/provider.h"
#include "qml_bridge/logic/q_qml_application_engine.h"

namespace velkor::browser_section {

namespace {

std::string compact(const PageJson& value) {
  return value.dump(-1, ' ', false, PageJson::error_handler_t::replace);
}

// The chain id an answer carries, as the backend's answers carry it.
std::string answerChainId(const std::string& requestType, const PageJson& parsed) {
  if (requestType != backend::provider::kReadOnlyRequestType || !parsed.is_object()) return {};
  const auto payload = parsed.find("payload");
  if (payload == parsed.end() || !payload->is_object()) return {};
  const auto chainId = payload->find("chainId");
  return chainId == payload->end() ? std::string() : compact(*chainId);
}

std::string origin(const PageJson& parsed) {
  if (!parsed.is_object()) return {};
  const auto it = parsed.find("hostname");
  return it != parsed.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

ProviderModule::ProviderModule(BrowserSectionInterface& delegate, core::EventEmitter& events,
                               settings::SettingsService& settingsService,
                               network::NetworkService& networkService,
                               provider::ProviderService& providerService,
                               dapp_permissions::DappPermissionsService& dappPermissionsService)
    : delegate_(delegate),
      view_(ProviderView::newView(*this)),
      viewVariant_(*view_),
      controller_(std::make_unique<ProviderController>(*this, events, settingsService,
                                                       networkService, providerService,
                                                       dappPermissionsService)) {}

ProviderModule::~ProviderModule() { dispose(); }

void ProviderModule::dispose() {
  if (disposed_) return;
  disposed_ = true;
  controller_->dispose();
  viewVariant_.dispose();
  view_->dispose();
}

void ProviderModule::load() {
  global::GlobalSingleton::engine().setRootContextProperty("providerModule", viewVariant_);
  view_->setDappsAddressValue(controller_->getDappsAddress());
  if (const auto network = controller_->getNetwork()) updateNetwork(*network);
  view_->load();
  controller_->init();
}

void ProviderModule::viewDidLoad() {
  moduleLoaded_ = true;
  delegate_.providerDidLoad();
}

void ProviderModule::updateNetwork(const network::NetworkDto& network) {
  view_->setChainId(network.chainId);
  view_->setChainName(network.chainName);
}

void ProviderModule::answerError(const PageRequestDetails& request, const PageJson& parsed,
                                 int code, std::string_view text) const {
  view_->postMessageResult(request.payloadMethod, errorResult(parsed, code, text),
                           answerChainId(request.requestType, parsed));
}

bool ProviderModule::admit(const PageRequestDetails& request, const PageJson& parsed,
                           bool authenticated) {
  if (request.requestType != backend::provider::kReadOnlyRequestType) return true;
  const MethodNeed need = methodNeed(requestMethod(parsed));
  if (need == MethodNeed::Nothing) return true;
  if (need == MethodNeed::Authentication && !authenticated) {
    answerError(request, parsed, kUnauthorized, "this request needs the user's confirmation");
    return false;
  }
  const std::string address = view_->dappsAddress();
  const std::string host = origin(parsed);
  if (host.empty() || address.empty() || !controller_->hasWeb3Permission(host, address)) {
    answerError(request, parsed, kUnauthorized, "the page is not connected to this account");
    return false;
  }
  return true;
}

void ProviderModule::postMessage(const std::string& payloadMethod, const std::string& requestType,
                                 const std::string& message) {
  PageJson parsed = PageJson::parse(message, nullptr, false);
  const PageRequestDetails request{payloadMethod, requestType, message};
  if (!admit(request, parsed, false)) return;
  // Only the authentication road puts a password into a request.
  if (parsed.is_object()) {
    const auto payload = parsed.find("payload");
    if (payload != parsed.end() && payload->is_object() && payload->contains("password")) {
      payload->erase("password");
      controller_->postMessage(payloadMethod, requestType, compact(parsed));
      return;
    }
  }
  controller_->postMessage(payloadMethod, requestType, message);
}

void ProviderModule::authenticateToPostMessage(const std::string& payloadMethod,
                                               const std::string& requestType,
                                               const std::string& message) {
  const PageJson parsed = PageJson::parse(message, nullptr, false);
  const PageRequestDetails request{payloadMethod, requestType, message};
  if (!admit(request, parsed, true)) return;
  if (tmpSendTransactionDetails_) {
    const PageRequestDetails replaced = std::move(*tmpSendTransactionDetails_);
    answerError(replaced, PageJson::parse(replaced.message, nullptr, false), kUserRejected,
                "replaced by a newer request");
  }
  tmpSendTransactionDetails_ = request;
  const global::UserProfile& profile = global::GlobalSingleton::userProfile();
  controller_->authenticateUser(profile.getIsMondrelUser() ? profile.getKeyUid() : std::string());
}

void ProviderModule::onUserAuthenticated(const std::string& password) {
  if (!tmpSendTransactionDetails_) return;
  const PageRequestDetails request = std::move(*tmpSendTransactionDetails_);
  tmpSendTransactionDetails_.reset();
  PageJson parsed = PageJson::parse(request.message, nullptr, false);
  if (password.empty()) {
    answerError(request, parsed, kUserRejected, "User rejected the request.");
    return;
  }
  const auto payload = parsed.is_object() ? parsed.find("payload") : parsed.end();
  if (!parsed.is_object() || payload == parsed.end() || !payload->is_object()) {
    answerError(request, parsed, -32600, "the request has no payload");
    return;
  }
  (*payload)["password"] = password;
  controller_->postMessage(request.payloadMethod, request.requestType, compact(parsed));
}

}  // namespace velkor::browser_section
