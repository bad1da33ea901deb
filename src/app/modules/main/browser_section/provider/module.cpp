/*
 * Carries a web page's wallet requests from a browser tab to the backend and the answers back to
 * the view, stopping for the user's consent or password where the method needs it. askUser answers
 * a request at once, forwards it through postMessage, or queues it per tab in requests_ until
 * answerUserRequest. An accepted signature or transaction then joins authentications_, which is
 * worked off one password at a time, and postAuthenticated sends it. For a queued transaction,
 * lookUp checks the page's nonce and gathers missing fee values, which onLookupAnswer fills in as
 * they arrive. Answers find their request by payload method.
 */
#include "app/modules/main/browser_section/provider/module.h"

#include "app/global/global_singleton.h"
#include "app/global/user_profile.h"
#include "app/modules/main/browser_section/provider/page_transaction.h"
#include "app_service/common/utils.h"
#include "app_service/service/provider/service.h"
#include "qml_bridge/logic/q_qml_application_engine.h"
#include "qml_bridge/logic/url_helpers.h"

namespace velkor::browser_section {

namespace {

// Answers to the module's own lookups carry this payload method; they never
// reach a page.
constexpr std::string_view kLookupPrefix = "browser-lookup/";
constexpr int kInvalidParams = -32602;
constexpr int kInternalError = -32603;
constexpr std::string_view kRejected = "User rejected the request.";
constexpr std::string_view kPageGone = "the page that asked is no longer shown";

// One line without indentation. Invalid UTF-8 from a page is replaced instead of making dump
// throw.
std::string compact(const PageJson& value) {
  return value.dump(-1, ' ', false, PageJson::error_handler_t::replace);
}

// Never throws: text that is not JSON gives a discarded value, for which is_object is false.
// Callers therefore test the type before they look inside.
PageJson parse(const std::string& message) { return PageJson::parse(message, nullptr, false); }

// The chain id an answer carries, as the backend's answers carry it.
std::string answerChainId(const std::string& requestType, const PageJson& parsed) {
  if (requestType != provider::kReadOnlyRequestType || !parsed.is_object()) return {};
  const auto payload = parsed.find("payload");
  if (payload == parsed.end() || !payload->is_object()) return {};
  const auto chainId = payload->find("chainId");
  return chainId == payload->end() ? std::string() : compact(*chainId);
}

// Gives 0 when the chain id is missing or is not a JSON integer; a hex string such as "0x1" counts
// as missing here.
std::int64_t payloadChainId(const PageJson& parsed) {
  if (!parsed.is_object()) return 0;
  const auto payload = parsed.find("payload");
  if (payload == parsed.end() || !payload->is_object()) return 0;
  const auto chainId = payload->find("chainId");
  return chainId != payload->end() && chainId->is_number_integer() ? chainId->get<std::int64_t>()
                                                                   : 0;
}

// Gives JSON null when there are no params, which textOf and the is_object tests take as having no
// members.
PageJson firstParam(const PageJson& parsed) {
  const PageJson params = requestParams(parsed);
  return params.empty() ? PageJson() : params[0];
}

// A missing member, one that is not a string and an empty string all come back as empty text, so
// callers need a single test.
std::string textOf(const PageJson& object, const char* name) {
  if (!object.is_object()) return {};
  const auto it = object.find(name);
  return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Changes ASCII letters only, independent of the locale. It serves to compare addresses, whose hex
// digits may come in mixed case as a checksum.
std::string lowered(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

// Tests against the largest value of that width: for 8 bits the limit is 256 - 1 = 255, so 255
// fits and 256 does not.
bool fitsBits(const codecs::UInt256& value, unsigned bits) {
  return value <= (codecs::UInt256(1) << bits) - 1;
}

// These words go into the "kind" member that describe hands to the view, so the dialog's side
// depends on their spelling.
std::string_view kindText(UserRequestKind kind) {
  switch (kind) {
    case UserRequestKind::Connect:
      return "connect";
    case UserRequestKind::Sign:
      return "sign";
    case UserRequestKind::Send:
      return "send";
  }
  return "";
}

}  // namespace

ProviderModule::ProviderModule(BrowserSectionInterface& delegate, core::EventEmitter& events,
                               settings::SettingsService& settingsService,
                               network::NetworkService& networkService,
                               provider::ProviderService& providerService,
                               dapp_permissions::DappPermissionsService& dappPermissionsService,
                               token::TokenService& tokenService,
                               transaction::TransactionService& transactionService)
    : delegate_(delegate),
      view_(ProviderView::newView(*this)),
      viewVariant_(*view_),
      controller_(std::make_unique<ProviderController>(
          *this, events, settingsService, networkService, providerService, dappPermissionsService,
          tokenService, transactionService)) {}

ProviderModule::~ProviderModule() { dispose(); }

// Runs from the destructor as well, hence the guard. The controller goes first, so that no bus
// event reaches a view that is already disposed.
void ProviderModule::dispose() {
  if (disposed_) return;
  disposed_ = true;
  controller_->dispose();
  viewVariant_.dispose();
  view_->dispose();
}

// The order matters: the context property and the first address and network are in place before
// the view loads, and the bus subscriptions start last, when there is a view to update.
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

void ProviderModule::answerError(const PageRequestDetails& request, int code,
                                 std::string_view text) const {
  answerError(request, parse(request.message), code, text);
}

// Asks about the address the browser uses now, so a change of address changes the answer without
// touching any stored grant. A page without an origin is never connected.
bool ProviderModule::connected(const std::string& origin) {
  const std::string address = view_->dappsAddress();
  return !origin.empty() && !address.empty() && controller_->hasWeb3Permission(origin, address);
}

// Decides whether a request of the read-only type may go on. On false the page has already been
// given its error, so the caller just returns. The authenticated flag tells that the request is on
// the password road; a method needing authentication is refused without it, and still needs a
// connected page with it.
bool ProviderModule::admit(const PageRequestDetails& request, const PageJson& parsed,
                           bool authenticated) {
  if (request.requestType != provider::kReadOnlyRequestType) return true;
  const MethodNeed need = methodNeed(requestMethod(parsed));
  if (need == MethodNeed::Nothing) return true;
  if (need == MethodNeed::Authentication && !authenticated) {
    answerError(request, parsed, kUnauthorized, "this request needs the user's confirmation");
    return false;
  }
  if (!connected(requestOrigin(parsed))) {
    answerError(request, parsed, kUnauthorized, "the page is not connected to this account");
    return false;
  }
  return true;
}

// The road without a password. The page's text is forwarded as it came, unless a password member
// has to be taken out; then the parsed form is written out again.
void ProviderModule::postMessage(const std::string& payloadMethod, const std::string& requestType,
                                 const std::string& message) {
  PageJson parsed = parse(message);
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

void ProviderModule::onPostMessage(const std::string& payloadMethod, const std::string& result,
                                   const std::string& chainId) {
  // Lookup answers are turned aside first, because the view has no page waiting for them.
  if (payloadMethod.starts_with(kLookupPrefix)) {
    onLookupAnswer(payloadMethod, result);
    return;
  }
  followSentTransfer(payloadMethod, result);
  view_->postMessageResult(payloadMethod, result, chainId);
}

// Starts watching a transfer once its answer brings a transaction hash. The entry is copied and
// erased before the answer is read, so a send that failed leaves nothing behind in the map.
void ProviderModule::followSentTransfer(const std::string& payloadMethod,
                                        const std::string& result) {
  const auto sent = sentTransfers_.find(payloadMethod);
  if (sent == sentTransfers_.end()) return;
  const SentTransfer transfer = sent->second;
  sentTransfers_.erase(sent);
  const PageJson answer = parse(result);
  const auto hash = answer.is_object() ? answer.find("result") : answer.end();
  if (hash == answer.end() || !hash->is_string() || !hash->get<std::string>().starts_with("0x")) {
    return;
  }
  controller_->watchTransfer(hash->get<std::string>(), transfer.from, transfer.to,
                             transfer.chainId);
}

void ProviderModule::authenticateToPostMessage(const std::string& payloadMethod,
                                               const std::string& requestType,
                                               const std::string& message) {
  const PageRequestDetails request{payloadMethod, requestType, message};
  if (!admit(request, parse(message), true)) return;
  // The tab stays empty, which tells the later steps that no queued dialog belongs to this
  // request: the page check and showNext are skipped for it.
  authentications_.push_back({request, {}});
  askNextAuthentication();
}

// One password is asked for at a time, because the answer does not say which request it is for; it
// is taken to belong to the front of authentications_. Further requests wait until
// onUserAuthenticated calls this again.
void ProviderModule::askNextAuthentication() {
  if (askingPassword_ || authentications_.empty()) return;
  askingPassword_ = true;
  view_->setAwaitingPassword(true);
  const global::UserProfile& profile = global::GlobalSingleton::userProfile();
  controller_->authenticateUser(profile.getIsMondrelUser() ? profile.getKeyUid() : std::string());
}

void ProviderModule::onUserAuthenticated(const std::string& password) {
  // A password that arrives while none was asked for is ignored.
  if (!askingPassword_ || authentications_.empty()) return;
  askingPassword_ = false;
  view_->setAwaitingPassword(false);
  const Authentication authentication = std::move(authentications_.front());
  authentications_.pop_front();
  // An abandoned request was answered when its page went away, so its password is simply dropped
  // and the next one is asked for.
  if (!authentication.abandoned) {
    const std::string& tab = authentication.tab;
    const UserRequest* shown = tab.empty() ? nullptr : requests_.first(tab);
    // The confirmed request has stayed at the head of its tab's queue until now. It has to leave
    // before showNext runs, which stops at a confirmed request and would never reach those behind
    // it.
    if (shown != nullptr && shown->confirmed &&
        shown->details.payloadMethod == authentication.details.payloadMethod) {
      (void)requests_.takeFirst(tab);
    }
    postAuthenticated(authentication, password);
    if (!tab.empty()) showNext(tab);
  }
  askNextAuthentication();
}

// Time has passed since the request was admitted, so the page and the permission are checked again
// before the password is put in. An empty password means the user declined.
void ProviderModule::postAuthenticated(const Authentication& authentication,
                                       const std::string& password) {
  const PageRequestDetails& request = authentication.details;
  PageJson parsed = parse(request.message);
  if (password.empty()) {
    answerError(request, parsed, kUserRejected, kRejected);
    return;
  }
  if (!authentication.tab.empty() && requestOrigin(parsed) != requests_.page(authentication.tab)) {
    answerError(request, parsed, kUserRejected, kPageGone);
    return;
  }
  if (!admit(request, parsed, true)) return;
  const auto payload = parsed.is_object() ? parsed.find("payload") : parsed.end();
  if (!parsed.is_object() || payload == parsed.end() || !payload->is_object()) {
    answerError(request, parsed, -32600, "the request has no payload");
    return;
  }
  (*payload)["password"] = password;
  if (requestMethod(parsed) == "eth_sendTransaction") {
    const auto summary =
        summariseTransaction(firstParam(parsed), [](const std::string&) { return std::nullopt; });
    // Noted before posting, so that the entry is there when the answer comes. Only from and to are
    // used, so the summary is made without looking up tokens.
    if (summary) {
      sentTransfers_[request.payloadMethod] = {summary->from, summary->to, payloadChainId(parsed)};
    }
  }
  controller_->postMessage(request.payloadMethod, request.requestType, compact(parsed));
}

void ProviderModule::answerResult(const PageRequestDetails& request, const PageJson& parsed,
                                  const PageJson& result) const {
  view_->postMessageResult(request.payloadMethod, resultText(parsed, result),
                           answerChainId(request.requestType, parsed));
}

// Does not change the chain: the request succeeds with null when it names the chain the browser is
// already on, and gets an error otherwise. With the browser on chain 1, "0x1" succeeds, while
// "0xa" is chain 10 and gets one of two errors, depending on whether the wallet knows that chain.
void ProviderModule::switchChain(const PageRequestDetails& request, const PageJson& parsed) {
  const std::string asked = textOf(firstParam(parsed), "chainId");
  const auto chainId = asked.empty() ? std::nullopt : hexQuantity(asked);
  if (!chainId) {
    answerError(request, parsed, kInvalidParams,
                "wallet_switchEthereumChain takes {chainId} as a hex number");
    return;
  }
  const std::int64_t current = view_->chainId();
  if (*chainId == codecs::UInt256(current)) {
    answerResult(request, parsed, nullptr);
    return;
  }
  const std::string name = view_->chainName().empty()
                               ? "chain " + std::to_string(current)
                               : view_->chainName() + " (chain " + std::to_string(current) + ")";
  const auto walletChain = [&](std::int64_t id) { return controller_->chainName(id); };
  // The range test comes first, since chain ids are 64-bit signed in the wallet and a larger
  // number would change its value in the cast.
  const bool held = *chainId <= codecs::UInt256(INT64_MAX) &&
                    !walletChain(static_cast<std::int64_t>(*chainId)).empty();
  if (held) {
    answerError(request, parsed, kChainDisconnected,
                "This browser works on " + name + " only; " + chainText(*chainId, walletChain) +
                    " is a chain of the wallet, not of the browser");
    return;
  }
  answerError(request, parsed, kUnrecognizedChain,
              "This browser works on " + name + " only; chain " + exactAmount(*chainId, 0) +
                  " is not available here");
}

// Needs no dialog, since a page can only give up its own connection. The origin in the request
// must be that of the page the tab shows, and the grant is removed for every address it was held
// for.
void ProviderModule::revokeAccounts(const std::string& tab, const PageRequestDetails& request,
                                    const PageJson& parsed) {
  const PageJson asked = firstParam(parsed);
  if (!asked.is_object() || !asked.contains("eth_accounts")) {
    answerError(request, parsed, kInvalidParams,
                "wallet_revokePermissions revokes {eth_accounts: {}} only");
    return;
  }
  const std::string origin = requestOrigin(parsed);
  if (origin.empty() || origin != requests_.page(tab)) {
    answerError(request, parsed, kUserRejected, kPageGone);
    return;
  }
  if (!controller_->revokeWeb3(origin)) {
    answerError(request, parsed, kInternalError, "the connection could not be removed");
    return;
  }
  answerResult(request, parsed, nullptr);
}

void ProviderModule::askUser(const std::string& tab, const std::string& payloadMethod,
                             const std::string& requestType, const std::string& message) {
  const PageJson parsed = parse(message);
  const PageRequestDetails request{payloadMethod, requestType, message};
  const std::string method = requestMethod(parsed);
  if (requestType == provider::kReadOnlyRequestType && method == "wallet_switchEthereumChain") {
    switchChain(request, parsed);
    return;
  }
  if (requestType == provider::kReadOnlyRequestType && method == "wallet_revokePermissions") {
    revokeAccounts(tab, request, parsed);
    return;
  }
  // What needs no dialog goes straight on to postMessage, where admit still tests the permission.
  // eth_requestAccounts is kept back because it is the request that obtains the permission.
  if (requestType != provider::kReadOnlyRequestType || methodNeed(method) == MethodNeed::Nothing ||
      (methodNeed(method) == MethodNeed::Permission && method != "eth_requestAccounts")) {
    postMessage(payloadMethod, requestType, message);
    return;
  }
  const std::string origin = requestOrigin(parsed);
  if (origin.empty()) {
    answerError(request, parsed, kUnauthorized, "this page has no origin to connect");
    return;
  }
  // Asked by a page the tab no longer shows.
  if (origin != requests_.page(tab)) {
    answerError(request, parsed, kUserRejected, kPageGone);
    return;
  }
  // Lowercased once here, so that the comparisons below hold whichever case the page writes its
  // addresses in.
  const std::string address = lowered(view_->dappsAddress());
  UserRequest held;
  held.tab = tab;
  held.origin = origin;
  held.details = request;
  if (method == "eth_requestAccounts") {
    if (address.empty()) {
      answerError(request, parsed, kUnauthorized, "there is no account to connect");
      return;
    }
    // A page that is already connected gets its accounts without being asked about again.
    if (connected(origin)) {
      postMessage(payloadMethod, requestType, message);
      return;
    }
  } else if (method == "personal_sign" || method == "eth_sendTransaction") {
    if (!connected(origin)) {
      answerError(request, parsed, kUnauthorized, "the page is not connected to this account");
      return;
    }
    const PageJson params = requestParams(parsed);
    if (method == "personal_sign") {
      held.kind = UserRequestKind::Sign;
      // The second param names the signing account. With one param the connected account is meant;
      // with two, the second must be a string equal to that account in any case. An empty list is
      // refused below.
      const bool forAccount =
          params.size() < 2 ||
          (params[1].is_string() && lowered(params[1].get<std::string>()) == address);
      if (params.empty() || !forAccount) {
        answerError(request, parsed, kUnauthorized, "the message is not for the connected account");
        return;
      }
    } else {
      held.kind = UserRequestKind::Send;
      // Read here just to see that the transaction makes sense and whom it is from, so tokens need
      // not be known; describe looks them up for the dialog.
      const auto summary =
          summariseTransaction(firstParam(parsed), [](const std::string&) { return std::nullopt; });
      if (!summary) {
        answerError(request, parsed, kInvalidParams, "the transaction does not read");
        return;
      }
      const std::string refusal =
          pageTransactionRefusal(firstParam(parsed), view_->chainId(),
                                 [&](std::int64_t id) { return controller_->chainName(id); });
      if (!refusal.empty()) {
        answerError(request, parsed, kInvalidParams, refusal);
        return;
      }
      if (lowered(summary->from) != address) {
        answerError(request, parsed, kUnauthorized,
                    "the transaction is not from the connected account");
        return;
      }
    }
  } else {
    answerError(request, parsed, kUnsupportedMethod, unsupportedMethodText(method));
    return;
  }
  // The limit counts what already waits, so a tab never holds more than kMaxWaitingRequestsPerTab
  // through this path.
  if (requests_.count(tab) >= kMaxWaitingRequestsPerTab) {
    answerError(request, parsed, kUserRejected, "too many requests of this page wait already");
    return;
  }
  if (message.size() > kMaxWaitingMessageBytes) {
    answerError(request, parsed, kUserRejected, "the request is too large to show");
    return;
  }
  // Taken before the add, since afterwards the queue is never empty. The view is told only when
  // the new request becomes the one on screen; a later one waits for showNext.
  const bool shownNow = requests_.first(tab) == nullptr;
  requests_.add(std::move(held));
  // Searched for again because held was moved into the queue. The lookups must start after the
  // add, as their answers find the request through requests_.
  if (UserRequest* added = requests_.find(tab, payloadMethod);
      added != nullptr && added->kind == UserRequestKind::Send) {
    lookUp(*added);
  }
  if (shownNow) view_->userRequestChanged(tab);
}

std::string ProviderModule::userRequest(const std::string& tab) {
  UserRequest* shown = requests_.first(tab);
  // Empty also for a confirmed request, which is waiting for its password, and for one whose nonce
  // is still being checked, so that a dialog does not open for a transaction about to be refused.
  if (shown == nullptr || shown->confirmed || !shown->nonceChecked) return {};
  return compact(describe(*shown));
}

void ProviderModule::answerUserRequest(const std::string& tab, const std::string& payloadMethod,
                                       bool accepted) {
  UserRequest* shown = requests_.first(tab);
  // Only the request on screen is answered: a late click on a dialog that has
  // moved on does nothing.
  if (shown == nullptr || shown->confirmed || !shown->nonceChecked ||
      shown->details.payloadMethod != payloadMethod) {
    return;
  }
  // Compared again at the click, because consent given to one origin must not count for another
  // that the tab shows by now.
  const bool samePage = shown->origin == requests_.page(tab);
  if (accepted && samePage && shown->kind != UserRequestKind::Connect) {
    // A transaction is confirmed with the fee it shows, once that is known.
    if (shown->kind == UserRequestKind::Send && !shown->fee()) return;
    // The request stays at the head of the queue while the password is asked for;
    // onUserAuthenticated takes it out.
    confirm(*shown);
    return;
  }
  const UserRequest request = std::move(*requests_.takeFirst(tab));
  if (accepted && samePage) {
    answerConnect(request);
  } else {
    answerError(request.details, kUserRejected, accepted ? kPageGone : kRejected);
  }
  showNext(tab);
}

// The grant has to be stored before the request is forwarded, because postMessage runs admit,
// which refuses a page that is not connected.
void ProviderModule::answerConnect(const UserRequest& request) {
  const std::string address = view_->dappsAddress();
  if (address.empty() || !controller_->grantWeb3(request.origin, address)) {
    answerError(request.details, kInternalError, "the connection could not be stored");
    return;
  }
  postMessage(request.details.payloadMethod, request.details.requestType, request.details.message);
}

// The message is rewritten before it is copied into authentications_, since that copy is what gets
// sent. Once confirmed is set, userRequest returns nothing for this tab, so the view is told to
// take the dialog down.
void ProviderModule::confirm(UserRequest& request) {
  if (const auto fee = request.fee()) {
    // What is sent pays at most the fee the person saw.
    PageJson parsed = parse(request.details.message);
    PageJson& tx = parsed["payload"]["params"][0];
    tx["gas"] = hexText(fee->gas);
    // A tip marks a dynamic-fee transaction, whose gasPrice field holds the maximum fee per gas.
    // Without a tip the same field is a legacy gas price.
    if (request.tip) {
      tx["maxFeePerGas"] = hexText(fee->gasPrice);
      tx["maxPriorityFeePerGas"] = hexText(*request.tip);
    } else {
      tx["gasPrice"] = hexText(fee->gasPrice);
    }
    request.details.message = compact(parsed);
  }
  request.confirmed = true;
  authentications_.push_back({request.details, request.tab});
  view_->userRequestChanged(request.tab);
  askNextAuthentication();
}

// Moves the tab on to its next request. If a page asked to connect twice and the first was
// accepted, the second is forwarded here without a dialog. The view is told even when the queue
// has run empty, so that it can close.
void ProviderModule::showNext(const std::string& tab) {
  while (UserRequest* next = requests_.first(tab)) {
    if (next->confirmed || next->kind != UserRequestKind::Connect || !connected(next->origin)) {
      break;
    }
    // Connected meanwhile: its accounts need no second consent.
    const UserRequest request = std::move(*requests_.takeFirst(tab));
    postMessage(request.details.payloadMethod, request.details.requestType,
                request.details.message);
  }
  view_->userRequestChanged(tab);
}

// Answers everything the tab still has waiting and takes back confirmed requests from the password
// queue as well, so that no password is later spent on a page that is gone.
void ProviderModule::abandonTab(const std::string& tab, bool closed) {
  const std::vector<UserRequest> taken = requests_.takeAll(tab, closed);
  for (const UserRequest& request : taken) {
    answerError(request.details, kUserRejected, kPageGone);
    if (!request.confirmed) continue;
    for (auto it = authentications_.begin(); it != authentications_.end(); ++it) {
      if (it->tab != tab || it->details.payloadMethod != request.details.payloadMethod) continue;
      // The password being asked for is dropped when it comes.
      if (it == authentications_.begin() && askingPassword_) {
        // The entry must stay in place while its password is being asked for. Erasing it would
        // make the next entry the front, and that one would receive a password meant for this.
        it->abandoned = true;
      } else {
        authentications_.erase(it);
      }
      break;
    }
  }
  if (!taken.empty()) view_->userRequestChanged(tab);
}

// The old page's requests are answered before the new origin is set. This happens on every change
// of page, also between two pages of one origin.
void ProviderModule::pageChanged(const std::string& tab, const std::string& url) {
  abandonTab(tab, false);
  requests_.setPage(tab, qml::url_origin(url));
}

void ProviderModule::tabClosed(const std::string& tab) { abandonTab(tab, true); }

// Fills in what the dialog needs to show a fee, using the page's own values where it gave them and
// asking the chain for the rest. The answers may come in any order. A gas limit that cannot be
// read ends the work, as no fee can be told without it.
void ProviderModule::lookUp(UserRequest& request) {
  const PageJson parsed = parse(request.details.message);
  const PageJson tx = firstParam(parsed);
  const std::int64_t chainId = payloadChainId(parsed);
  if (const auto nonce = pageNonce(tx)) {
    request.nonce = *nonce;
    // Holds the dialog back until the answer comes. The count is asked for with "pending", so that
    // it includes transactions still waiting to be mined.
    request.nonceChecked = false;
    postLookup(request, Lookup::Nonce, PageJson::array({textOf(tx, "from"), "pending"}), chainId);
  }
  if (const std::string gas = textOf(tx, "gas"); !gas.empty()) {
    const auto value = hexQuantity(gas);
    if (!value || !fitsBits(*value, kMaxGasBits)) {
      request.feeError = "the page's gas limit does not read";
      return;
    }
    request.gas = *value;
  } else {
    PageJson call{{"from", textOf(tx, "from")}};
    for (const char* field : {"to", "value"}) {
      if (const std::string value = textOf(tx, field); !value.empty()) call[field] = value;
    }
    // Call data may come under either name; "data" wins when both are given, and the estimate is
    // asked with "data".
    const std::string data = textOf(tx, "data");
    if (const std::string given = data.empty() ? textOf(tx, "input") : data; !given.empty()) {
      call["data"] = given;
    }
    postLookup(request, Lookup::Gas, PageJson::array({call}), chainId);
  }
  // The page's fees were read before the request was shown.
  const PageFees fees = pageFees(tx);
  // Four cases: the page gave dynamic fees, it gave a legacy price, it asked for a legacy
  // transaction without a price, or it left the choice open. In the last case the latest block's
  // base fee and the node's tip are both needed.
  if (fees.dynamic) {
    request.gasPrice = fees.maxFeePerGas;
    request.tip = fees.maxPriorityFeePerGas;
  } else if (fees.gasPrice) {
    request.gasPrice = fees.gasPrice;
  } else if (fees.type == "0x0") {
    postLookup(request, Lookup::Price, PageJson::array(), chainId);
  } else {
    postLookup(request, Lookup::BaseFee, PageJson::array({"latest", false}), chainId);
    postLookup(request, Lookup::Tip, PageJson::array(), chainId);
  }
}

void ProviderModule::postLookup(const UserRequest& request, Lookup what, const PageJson& params,
                                std::int64_t chainId) {
  // The counter keeps the keys apart, so several lookups for one request can be under way
  // together: a counter at 7 gives "browser-lookup/7".
  const std::string key = std::string(kLookupPrefix) + std::to_string(nextLookup_++);
  lookups_[key] = {request.tab, request.details.payloadMethod, what};
  const char* method = "eth_estimateGas";
  switch (what) {
    case Lookup::Gas:
      break;
    case Lookup::Price:
      method = "eth_gasPrice";
      break;
    case Lookup::BaseFee:
      method = "eth_getBlockByNumber";
      break;
    case Lookup::Tip:
      method = "eth_maxPriorityFeePerGas";
      break;
    case Lookup::Nonce:
      method = "eth_getTransactionCount";
      break;
  }
  const PageJson message{{"type", provider::kReadOnlyRequestType},
                         {"payload",
                          {{"jsonrpc", "2.0"},
                           {"id", 0},
                           {"method", method},
                           {"params", params},
                           {"chainId", chainId}}}};
  // Goes to the controller directly, past admit: the message is the module's own and carries no
  // page origin that could be connected.
  controller_->postMessage(key, std::string(provider::kReadOnlyRequestType), compact(message));
}

// Called after each fee answer and does nothing until both base fee and tip are there, so their
// order does not matter. A price that is already set, by the page or by the legacy fallback, is
// left alone.
void ProviderModule::settleDynamicFee(UserRequest& request) {
  if (!request.baseFee || !request.nodeTip || request.gasPrice) return;
  const codecs::UInt256 maxFee = dynamicMaxFee(*request.baseFee, *request.nodeTip);
  if (!fitsBits(maxFee, kMaxGasPriceBits)) {
    if (request.feeError.empty()) request.feeError = "the chain's base fee is out of range";
    return;
  }
  request.gasPrice = maxFee;
  request.tip = request.nodeTip;
}

// Returns true when the request was refused and taken out of the queue; the reference is then
// dangling and the caller must not use it.
bool ProviderModule::refuseNonce(UserRequest& request, const std::optional<codecs::UInt256>& next) {
  request.nonceChecked = true;
  // Unread, the nonce is left to the send, which checks it again.
  const std::string refusal = next ? nonceRefusal(*request.nonce, *next) : std::string();
  if (refusal.empty()) return false;
  // Tab, details and position are read before the take, which destroys the request they come from.
  const std::string tab = request.tab;
  const bool shownFirst = requests_.first(tab) == &request;
  const PageRequestDetails details = request.details;
  (void)requests_.take(tab, details.payloadMethod);
  answerError(details, kTransactionRejected, refusal);
  if (shownFirst) showNext(tab);
  return true;
}

void ProviderModule::onLookupAnswer(const std::string& payloadMethod, const std::string& result) {
  const auto it = lookups_.find(payloadMethod);
  if (it == lookups_.end()) return;
  const ChainLookup lookup = std::move(it->second);
  // Each lookup is answered once. The request itself may have left the queue meanwhile, through a
  // refusal or a change of page, and then the answer is dropped.
  lookups_.erase(it);
  UserRequest* request = requests_.find(lookup.tab, lookup.payloadMethod);
  if (request == nullptr) return;
  const PageJson answer = parse(result);
  const auto reasonOr = [&](const char* fallback) {
    const std::string reason =
        answer.is_object() && answer.contains("error") ? textOf(answer["error"], "message") : "";
    return reason.empty() ? std::string(fallback) : reason;
  };
  const auto noteFailure = [&] {
    // The first reason stays, so a later failing lookup does not replace what the dialog already
    // says.
    if (request->feeError.empty()) request->feeError = reasonOr("the fee could not be estimated");
  };
  // Nothing comes back when the member is missing, is no string, does not read as a hex quantity
  // or is wider than the given number of bits.
  const auto quantityIn = [](const PageJson& object, const char* member, unsigned bits) {
    const auto value =
        textOf(object, member).empty() ? std::nullopt : hexQuantity(textOf(object, member));
    return value && fitsBits(*value, bits) ? value : std::nullopt;
  };
  switch (lookup.what) {
    case Lookup::Nonce:
      // On true the request no longer exists, so the function has to leave before the last line
      // looks at it.
      if (refuseNonce(*request, quantityIn(answer, "result", 64))) return;
      break;
    case Lookup::Gas:
    case Lookup::Price:
    case Lookup::Tip: {
      const unsigned bits = lookup.what == Lookup::Gas ? kMaxGasBits : kMaxGasPriceBits;
      const auto value = quantityIn(answer, "result", bits);
      if (!value) {
        noteFailure();
        break;
      }
      if (lookup.what == Lookup::Gas) request->gas = *value;
      if (lookup.what == Lookup::Price) request->gasPrice = *value;
      if (lookup.what == Lookup::Tip) request->nodeTip = *value;
      settleDynamicFee(*request);
      break;
    }
    case Lookup::BaseFee: {
      const auto block = answer.is_object() ? answer.find("result") : answer.end();
      if (block == answer.end() || !block->is_object()) {
        noteFailure();
        break;
      }
      if (block->contains("baseFeePerGas")) {
        const auto baseFee = quantityIn(*block, "baseFeePerGas", kMaxGasPriceBits);
        if (!baseFee) {
          noteFailure();
          break;
        }
        request->baseFee = *baseFee;
        settleDynamicFee(*request);
      } else if (pageFees(firstParam(parse(request->details.message))).type == "0x2") {
        if (request->feeError.empty()) {
          request->feeError = "the chain has no base fee: it takes legacy transactions only";
        }
      } else {
        // A chain without a base fee takes the node's legacy price.
        postLookup(*request, Lookup::Price, PageJson::array(),
                   payloadChainId(parse(request->details.message)));
      }
      break;
    }
  }
  // A request further back is not on screen, so its changes need no signal; the view reads them
  // when its turn comes.
  if (requests_.first(lookup.tab) == request) view_->userRequestChanged(lookup.tab);
}

// Built anew at each call from the stored message and the lookups so far, so the same request
// first shows its fee as estimating and later as ready or failed.
PageJson ProviderModule::describe(const UserRequest& request) {
  const PageJson parsed = parse(request.details.message);
  const PageJson params = requestParams(parsed);
  PageJson out{{"tab", request.tab},
               {"payloadMethod", request.details.payloadMethod},
               {"kind", kindText(request.kind)},
               {"origin", request.origin},
               {"method", requestMethod(parsed)}};
  switch (request.kind) {
    case UserRequestKind::Connect:
      out["account"] = common::checksumAddress(view_->dappsAddress());
      break;
    case UserRequestKind::Sign: {
      const SignedMessage message = signedMessage(params.empty() ? PageJson() : params[0]);
      // Shows the account the page named, or the browser's own when the page left it out, matching
      // the rule in askUser.
      out["account"] = common::checksumAddress(params.size() > 1 && params[1].is_string()
                                                   ? params[1].get<std::string>()
                                                   : view_->dappsAddress());
      out["message"] = message.text;
      out["messageIsText"] = message.isText;
      break;
    }
    case UserRequestKind::Send: {
      const std::int64_t chainId = payloadChainId(parsed);
      const auto summary = summariseTransaction(
          firstParam(parsed),
          [&](const std::string& contract) { return controller_->token(chainId, contract); });
      // Without a summary the object keeps its common members and has no "transaction".
      if (!summary) break;
      PageJson amounts = PageJson::array();
      for (const SentAmount& amount : summary->amounts) {
        amounts.push_back({{"amount", amount.amount}, {"symbol", amount.symbol}});
      }
      PageJson fee{{"state", "estimating"}};
      // A known fee goes before an error noted by some lookup. The amount is in wei, written with
      // 18 decimals as ETH: 420000000000000 wei are 0.00042 ETH.
      if (const auto known = request.fee()) {
        fee = {{"state", "ready"},
               {"eth", exactAmount(known->wei(), 18)},
               {"fiat", fiatUpToCent(known->wei(), controller_->ethPrice())},
               {"price", controller_->ethPrice()},
               {"currency", controller_->currency()}};
      } else if (!request.feeError.empty()) {
        fee = {{"state", "failed"}, {"error", request.feeError}};
      }
      // Every address in one form, the one a person compares.
      out["account"] = common::checksumAddress(summary->from);
      out["transaction"] = {{"from", common::checksumAddress(summary->from)},
                            {"to", common::checksumAddress(summary->to)},
                            {"contract", common::checksumAddress(summary->contract)},
                            {"amounts", amounts},
                            {"data", summary->data},
                            {"chainId", chainId},
                            {"chainName", controller_->chainName(chainId)},
                            {"fee", fee}};
      break;
    }
  }
  return out;
}

}  // namespace velkor::browser_section
