/*
 * Connects the QML screens to the provider module. Calls from QML arrive through a table of slots,
 * which either run on the view or go straight to the module's interface; values and answers go
 * back as signals. The view itself holds only the address, chain and password state that its
 * properties read. It also resolves ENS addresses with the module's help and installs the rule
 * that the web engine asks about page requests.
 */
#include "app/modules/main/browser_section/provider/view.h"

#include "app/modules/main/browser_section/provider/page_gate.h"
#include "logging/logger.h"
#include "qml_bridge/logic/url_helpers.h"
#include "qml_bridge/qb.h"
#include "qml_bridge/qb_utilities.h"

namespace velkor::browser_section {

const qml::BridgedType<ProviderView>& ProviderView::bridgedType() {
  using B = qml::BridgedType<ProviderView>;
  using T = qml::QMetaType;
  using V = ProviderView;
  // Built once, at the first call, and shared by all views. The entries refer to each other by
  // name: a property names its getter slot, its setter slot if it has one, and its change signal,
  // so a rename must be made in each place. Properties with an empty setter are read-only for QML.
  // Writing dappsAddress from QML calls the module, not setDappsAddressValue, which is what stores
  // and announces the value.
  static const B type{
      "View",
      qml::QObject::staticMetaObject(),
      {B::signal(kDappsAddressChanged, {{"value", T::QString}}),
       B::signal(kChainIdChanged, {{"chainId", T::Int}}), B::signal(kChainNameChanged),
       B::signal(kPostMessageResult,
                 {{"payloadMethod", T::QString}, {"result", T::QString}, {"chainId", T::QString}}),
       B::signal(kUserRequestChanged, {{"tab", T::QString}}), B::signal(kAwaitingPasswordChanged)},
      {B::slot("dappsAddress", &V::dappsAddress),
       B::slot("setDappsAddress", &ProviderInterface::setDappsAddress, {"value"}),
       B::slot("chainId", &V::chainId), B::slot("chainName", &V::chainName),
       B::slot("replaceHostByENS", &V::replaceHostByENS, {"url", "ens"}),
       B::slot("getHost", &V::getHost, {"url"}),
       B::slot("postMessage", &ProviderInterface::postMessage,
               {"payloadMethod", "requestType", "message"}),
       B::slot("ensResourceURL", &V::ensResourceURL, {"ens", "url"}),
       B::slot("authenticateToPostMessage", &ProviderInterface::authenticateToPostMessage,
               {"payloadMethod", "requestType", "message"}),
       B::slot("isLoadableUrl", &V::isLoadableUrl, {"url"}),
       B::slot("getOrigin", &V::getOrigin, {"url"}),
       B::slot("filterPageRequests", &V::filterPageRequests, {"profile"}),
       B::slot("askUser", &ProviderInterface::askUser,
               {"tab", "payloadMethod", "requestType", "message"}),
       B::slot("userRequest", &ProviderInterface::userRequest, {"tab"}),
       B::slot("answerUserRequest", &ProviderInterface::answerUserRequest,
               {"tab", "payloadMethod", "accepted"}),
       B::slot("pageChanged", &ProviderInterface::pageChanged, {"tab", "url"}),
       B::slot("tabClosed", &ProviderInterface::tabClosed, {"tab"}),
       B::slot("awaitingPassword", &V::awaitingPassword)},
      {B::property("dappsAddress", T::QString, "dappsAddress", "setDappsAddress",
                   kDappsAddressChanged),
       B::property("chainId", T::Int, "chainId", {}, kChainIdChanged),
       B::property("chainName", T::QString, "chainName", {}, kChainNameChanged),
       B::property("awaitingPassword", T::Bool, "awaitingPassword", {}, kAwaitingPasswordChanged)}};
  return type;
}

// The view keeps a reference to the delegate, which must therefore outlive it.
std::shared_ptr<ProviderView> ProviderView::newView(ProviderInterface& delegate) {
  return qml::makeBridged<ProviderView>(delegate);
}

void ProviderView::setDappsAddressValue(const std::string& value) {
  // Stored before the signal is emitted, so that a handler reading the property sees the new
  // value; the other setters keep the same order.
  dappsAddress_ = value;
  emitSignal(kDappsAddressChanged, {qml::QVariant(value)});
}

void ProviderView::setChainId(std::int64_t value) {
  chainId_ = value;
  emitSignal(kChainIdChanged, {qml::QVariant(value)});
}

void ProviderView::setChainName(const std::string& value) {
  chainName_ = value;
  emitSignal(kChainNameChanged);
}

// Nothing is kept of the answer: payloadMethod travels with it so that the receiver can tell which
// request it belongs to.
void ProviderView::postMessageResult(const std::string& payloadMethod, const std::string& result,
                                     const std::string& chainId) const {
  emitSignal(kPostMessageResult,
             {qml::QVariant(payloadMethod), qml::QVariant(result), qml::QVariant(chainId)});
}

// Only the tab's name is sent; the request itself is read through the userRequest slot.
void ProviderView::userRequestChanged(const std::string& tab) const {
  emitSignal(kUserRequestChanged, {qml::QVariant(tab)});
}

void ProviderView::setAwaitingPassword(bool value) {
  // Unlike the setters above, this one stays silent when the value is unchanged.
  if (awaitingPassword_ == value) return;
  awaitingPassword_ = value;
  emitSignal(kAwaitingPasswordChanged);
}

std::string ProviderView::replaceHostByENS(const std::string& url, const std::string& ens) const {
  return qml::url_replaceHostAndAddPath(url, ens);
}

std::string ProviderView::getHost(const std::string& url) const { return qml::url_host(url); }

std::string ProviderView::ensResourceURL(const std::string& ens, const std::string& url) {
  const provider::EnsResourceUrl resource = delegate_.ensResourceURL(ens, url);
  // An ENS name that did not resolve leaves the URL on its own host, with https as the scheme.
  if (!resource.resolved) return qml::url_replaceHostAndAddPath(url, qml::url_host(url), "https");
  std::string host = resource.host;
  // One trailing slash is dropped from the host, so "example.org/" becomes "example.org"; the
  // check for an empty host must come first, because back() needs a character.
  if (!host.empty() && host.back() == '/') host.pop_back();
  return qml::url_replaceHostAndAddPath(url, host, resource.scheme);
}

bool ProviderView::isLoadableUrl(const std::string& url) const {
  // The namespace must be spelled out: inside the class the bare name finds this method, which
  // would then call itself.
  return browser_section::isLoadableUrl(url);
}

std::string ProviderView::getOrigin(const std::string& url) const { return qml::url_origin(url); }

namespace {

const logging::Logger kLog{"provider-module"};

// Called by the web engine, on the GUI thread, for each request of a page;
// nothing may be thrown back into it, and a rule that cannot answer refuses.
std::int32_t pageRequestRule(const char* url) {
  try {
    // A null URL is refused without reaching the rule, since making a string from a null pointer
    // is not allowed.
    return url != nullptr && isPageRequestAllowed(url) ? 1 : 0;
  } catch (const std::exception& e) {
    kLog.error("a page's request could not be checked", {{"error", e.what()}});
  } catch (...) {
    kLog.error("a page's request could not be checked");
  }
  return 0;
}

}  // namespace

bool ProviderView::filterPageRequests(const qml::QVariant& profile) {
  QbObject* object = qb_qvariant_toQObject(profile.vptr());
  // The engine receives a plain function pointer, so the rule has no view or other object to work
  // with and decides from the URL alone.
  return qb_web_profile_filter_requests(object, &pageRequestRule) != 0;
}

}  // namespace velkor::browser_section
