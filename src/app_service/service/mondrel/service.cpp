/*
 * Drives card flows in the smart-card library and publishes what it answers. A start operation
 * names the flow with beginFlow, then startFlow stores the parameters and sends them; input
 * methods go through resumeFlow, which merges into the same stored parameters. Answers come back
 * apart from these calls, as JSON text in receiveMondrelSignal, which keeps the last event and
 * emits it. The stored parameters let a re-run repeat the flow, and a generation number tells a
 * delayed re-run whether its flow is still the one meant. init or deferInit has to come before the
 * first flow, so that the library knows the pairings file.
 */
#include "app_service/service/mondrel/service.h"

#include <openssl/crypto.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "app/core/tasks/qt/finish.h"
#include "app_service/common/error_member.h"
#include "app_service/service/accounts/failure_log.h"
#include "app_service/service/mondrel/bip39_english.h"
#include "app_service/service/mondrel/dto/mondrel_response_args.h"
#include "app_service/service/mondrel/flow_payloads.h"
#include "backend/mondrel/mondrel_flow.h"
#include "backend/timer_task.h"
#include "logging/logger.h"

namespace velkor::mondrel {
namespace {

// Built on the first call rather than at program start, so it does not depend on the order in
// which static objects of other files are initialised.
const logging::Logger& log() {
  static const logging::Logger logger{"mondrel-service"};
  return logger;
}

// Library parameters as compact JSON; a text that is not valid UTF-8 is
// written with replacement characters instead of failing.
std::string compact(const nlohmann::ordered_json& payload) {
  return payload.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace

std::shared_ptr<MondrelService> MondrelService::newService(core::EventEmitter& events,
                                                           core::ThreadPool& threadpool,
                                                           std::string pairingsFilePath,
                                                           std::int64_t reRunDelayMs) {
  return qml::makeBridged<MondrelService>(events, threadpool, std::move(pairingsFilePath),
                                          reRunDelayMs);
}

// Only keeps the arguments; the library is not touched until init, or a flow after deferInit. Both
// references must outlive the service.
MondrelService::MondrelService(core::EventEmitter& events, core::ThreadPool& threadpool,
                               std::string pairingsFilePath, std::int64_t reRunDelayMs)
    : events_(events),
      threadpool_(threadpool),
      pairingsFilePath_(std::move(pairingsFilePath)),
      reRunDelayMs_(reRunDelayMs) {}

MondrelService::~MondrelService() { dispose(); }

// Slots are found by these texts, not by the C++ names. "onTimeout" must stay equal to the slot
// name runTimer puts into its task, or delayed re-runs get no answer.
const qml::BridgedType<MondrelService>& MondrelService::bridgedType() {
  using B = qml::BridgedType<MondrelService>;
  static const B type{
      "Service",
      qml::QObject::staticMetaObject(),
      {},
      {B::slot("receiveMondrelSignal", &MondrelService::receiveMondrelSignal, {"signal"}),
       B::slot("onTimeout", &MondrelService::onTimeout, {"response"})},
      {}};
  return type;
}

std::string MondrelService::init() {
  // Cleared before the attempt, so a failed init is not repeated by each later flow through
  // initIfDue; another try needs a direct call.
  initDue_ = false;
  std::string error;
  try {
    // A reply that is not JSON throws here and takes the same path as a failure of the library
    // call: logged, then returned as text. A reply that parses but carries an error member is
    // handled below.
    const Json reply = Json::parse(backend::mondrel::initFlow(pairingsFilePath_));
    error = common::readErrorMember(&reply, "unreadable reply of the smart-card library").error;
  } catch (const std::exception& e) {
    accounts::logFailure(log(), "init", e);
    return std::string("smart-card library failed: ") + e.what();
  }
  if (!error.empty()) accounts::logError(log(), "init", error);
  return error;
}

void MondrelService::deferInit() {
  if (backend::mondrel::libraryLoaded()) {
    (void)init();
    return;
  }
  initDue_ = true;
}

// Called at the head of startFlow and resumeFlow, so a deferred init reaches the library before
// the flow does. Its error text is dropped here, since init has already logged it.
void MondrelService::initIfDue() {
  if (initDue_) (void)init();
}

void MondrelService::dispose() noexcept {
  // Set first: runTimer then starts no new timer and onTimeout restarts nothing. Timers already on
  // their way still answer, but find the queue empty and return.
  closingApp_ = true;
  pendingReRuns_.clear();
  forgetFlowSecrets();
  qml::QObject::dispose();
}

// ---- flow control ------------------------------------------------------------

void MondrelService::beginFlow(MondrelFlowType flow) {
  ++flowGeneration_;
  currentFlow_ = flow;
}

// Takes the payload by value on purpose. Re-runs pass *setPayloadForCurrentFlow_ itself, and
// updateLocalPayloadForCurrentFlow empties that object before copying into it; a reference would
// then read the emptied object and send no parameters. currentFlow_ must be set before the call,
// as its number goes to the library.
void MondrelService::startFlow(Json payload) {
  initIfDue();
  updateLocalPayloadForCurrentFlow(payload, true);
  (void)backend::mondrel::startFlow(static_cast<std::int64_t>(currentFlow_), compact(payload));
}

void MondrelService::resumeFlow(const Json& payload) {
  initIfDue();
  updateLocalPayloadForCurrentFlow(payload, false);
  (void)backend::mondrel::resumeFlow(compact(payload));
}

// With cleanCurrent the stored parameters are replaced, otherwise merged key by key, the later
// value winning. If {"a":1} is stored and {"a":2,"b":3} is resumed, a re-run sends {"a":2,"b":3}
// in one go. After forgetFlowSecrets a resume begins again from an empty object.
void MondrelService::updateLocalPayloadForCurrentFlow(const Json& payload, bool cleanCurrent) {
  if (cleanCurrent || !setPayloadForCurrentFlow_) {
    setPayloadForCurrentFlow_ = Json::object();
  }
  if (!payload.is_object()) return;
  for (const auto& [key, value] : payload.items()) {
    (*setPayloadForCurrentFlow_)[key] = value;
  }
}

void MondrelService::cancelLibraryFlow() {
  // A library never loaded runs no flow: nothing to cancel, and no reason to
  // load it (the login screens cancel whenever a row is chosen).
  if (!backend::mondrel::libraryLoaded()) return;
  (void)backend::mondrel::cancelFlow();
}

// The new generation makes timers under way worthless, even if the same kind of flow is started
// again before they answer. The stored parameters stay, but no re-run uses them while the flow is
// NoFlow.
void MondrelService::cancelCurrentFlow() {
  cancelLibraryFlow();
  ++flowGeneration_;
  currentFlow_ = MondrelFlowType::NoFlow;
}

// Restarts through startFlow rather than a start operation, so the generation stays as it is.
// Without stored parameters, as after forgetFlowSecrets, the flow ends as NoFlow.
void MondrelService::reRunCurrentFlow() {
  const MondrelFlowType flow = currentFlow_;
  cancelLibraryFlow();
  if (flow == MondrelFlowType::NoFlow || !setPayloadForCurrentFlow_) {
    currentFlow_ = MondrelFlowType::NoFlow;
    return;
  }
  currentFlow_ = flow;
  startFlow(*setPayloadForCurrentFlow_);
}

// Two requests in a row from generation 4 queue 5 and then 6. The first timer takes 5, which no
// longer equals 6, and does nothing; the second takes 6 and restarts the flow. So the wait counts
// from the last request.
void MondrelService::reRunCurrentFlowLater() {
  const MondrelFlowType flow = currentFlow_;
  cancelLibraryFlow();
  currentFlow_ = flow;
  // A new request replaces the one still waiting: the flow restarts once.
  ++flowGeneration_;
  runTimer();
}

void MondrelService::runTimer() {
  if (closingApp_ || currentFlow_ == MondrelFlowType::NoFlow) return;
  backend::TimerTaskArg arg;
  arg.timeoutInMilliseconds = reRunDelayMs_;
  arg.vptr = core::taskReceiver(*this);
  arg.slot = "onTimeout";
  // Queued before the task starts, so that each timer has its entry by the time it answers. The
  // timer itself carries no generation; the link is only the order in the queue.
  pendingReRuns_.push_back(flowGeneration_);
  threadpool_.start(arg, &backend::timerTask);
}

void MondrelService::onTimeout(const std::string& /*response*/) {
  if (pendingReRuns_.empty()) return;
  const std::uint64_t scheduledUnder = pendingReRuns_.front();
  // Removed before any check that may give up, because each answer has to use up exactly one
  // entry. An entry left behind would be matched with the next timer and shift all later ones.
  pendingReRuns_.pop_front();
  if (closingApp_ || currentFlow_ == MondrelFlowType::NoFlow || !setPayloadForCurrentFlow_) return;
  // A flow started or cancelled since the re-run was asked for is not
  // the flow it meant.
  if (scheduledUnder != flowGeneration_) return;
  startFlow(*setPayloadForCurrentFlow_);
}

void MondrelService::cleanReceivedMondrelData() {
  lastReceivedMondrelData_ = {std::string(), MondrelEvent{}};
}

namespace {

// OPENSSL_cleanse is used because a plain overwrite just before clear may be removed by the
// optimiser. It must run before clear, which sets the size to 0 but leaves the characters in the
// buffer.
void wipe(std::string& text) {
  if (!text.empty()) OPENSSL_cleanse(text.data(), text.size());
  text.clear();
}

// Walks the tree with its own stack instead of recursion and overwrites each string value, however
// deep. Only string contents change while pointers are held, never the arrays or objects, so the
// collected pointers stay valid. Numbers and object keys are left as they are.
void wipe(nlohmann::ordered_json& value) {
  std::vector<nlohmann::ordered_json*> pending{&value};
  while (!pending.empty()) {
    nlohmann::ordered_json* node = pending.back();
    pending.pop_back();
    if (node->is_string()) {
      wipe(node->get_ref<std::string&>());
    } else if (node->is_structured()) {
      for (auto& element : *node) pending.push_back(&element);
    }
  }
}

}  // namespace

// Wipes in place first and drops afterwards: assigning an empty event or resetting the optional
// alone would release the buffers with their contents still in them.
void MondrelService::forgetFlowSecrets() {
  MondrelEvent& event = lastReceivedMondrelData_.second;
  for (KeyDetails* key : {&event.eip1581Key, &event.encryptionKey, &event.masterKey,
                          &event.walletKey, &event.walletRootKey, &event.whisperKey}) {
    wipe(key->privateKey);
  }
  wipe(event.generatedWalletAccount.privateKey);
  for (auto& account : event.generatedWalletAccounts) wipe(account.privateKey);
  std::fill(event.seedPhraseIndexes.begin(), event.seedPhraseIndexes.end(), 0);
  cleanReceivedMondrelData();
  if (setPayloadForCurrentFlow_) wipe(*setPayloadForCurrentFlow_);
  // An empty optional is what reRunCurrentFlow and onTimeout test for, so from here neither
  // restarts the flow, though currentFlow_ still names it.
  setPayloadForCurrentFlow_.reset();
}

// ---- starting flows ----------------------------------------------------------

void MondrelService::startGetAppInfoFlow(bool factoryReset) {
  beginFlow(MondrelFlowType::GetAppInfo);
  startFlow(payloads::getAppInfo(factoryReset));
}

// The empty object is not without effect: startFlow replaces the stored parameters with it, so
// nothing given to an earlier flow is sent again by a re-run of this one.
void MondrelService::startLoginFlow() {
  beginFlow(MondrelFlowType::Login);
  startFlow(Json::object());
}

// Runs the same flow type as startLoginFlow, but with the PIN among the stored parameters, so a
// re-run sends it again without asking.
void MondrelService::startLoginFlowAutomatically(const std::string& pin) {
  beginFlow(MondrelFlowType::Login);
  startFlow(payloads::loginAutomatically(pin));
}

void MondrelService::startLoadAccountFlow(std::int64_t seedPhraseLength,
                                          const std::string& seedPhrase, const std::string& pin,
                                          const std::string& puk, bool factoryReset) {
  beginFlow(MondrelFlowType::LoadAccount);
  startFlow(payloads::loadAccount(seedPhraseLength, seedPhrase, pin, puk, factoryReset));
}

void MondrelService::startRecoverAccountFlow(std::int64_t seedPhraseLength,
                                             const std::string& seedPhrase, const std::string& puk,
                                             bool factoryReset) {
  beginFlow(MondrelFlowType::RecoverAccount);
  startFlow(payloads::recoverAccount(seedPhraseLength, seedPhrase, puk, factoryReset));
}

void MondrelService::startGetMetadataFlow(bool resolveAddress, bool exportMasterAddress,
                                          const std::string& pin) {
  beginFlow(MondrelFlowType::GetMetadata);
  startFlow(payloads::getMetadata(resolveAddress, exportMasterAddress, pin));
}

void MondrelService::startStoreMetadataFlow(const std::string& cardName, const std::string& pin,
                                            const std::vector<std::string>& walletPaths) {
  beginFlow(MondrelFlowType::StoreMetadata);
  startFlow(payloads::storeMetadata(cardName, pin, walletPaths));
}

void MondrelService::startExportPublicFlow(const std::vector<std::string>& paths,
                                           bool exportMasterAddress, bool exportPrivateAddress,
                                           const std::string& pin) {
  // Checked before beginFlow, so a refusal leaves the current flow, its parameters and any waiting
  // re-run untouched. One path outside the tree refuses the whole list; without private export no
  // path is checked.
  if (exportPrivateAddress) {
    for (const auto& path : paths) {
      if (!payloads::insideEip1581Tree(path)) {
        log().error(
            "one of paths in the list refers to a private address path which is not in eip1581 "
            "tree");
        return;
      }
    }
  }
  beginFlow(MondrelFlowType::ExportPublic);
  startFlow(payloads::exportPublic(paths, exportMasterAddress, exportPrivateAddress, pin));
}

void MondrelService::startExportPublicFlow(const std::string& path, bool exportMasterAddress,
                                           bool exportPrivateAddress, const std::string& pin) {
  if (exportPrivateAddress && !payloads::insideEip1581Tree(path)) {
    log().error("in order to export private address path must not be outside of eip1581 tree");
    return;
  }
  beginFlow(MondrelFlowType::ExportPublic);
  startFlow(payloads::exportPublic(path, exportMasterAddress, exportPrivateAddress, pin));
}

void MondrelService::startChangePinFlow() {
  beginFlow(MondrelFlowType::ChangePIN);
  startFlow(Json::object());
}

void MondrelService::startChangePukFlow() {
  beginFlow(MondrelFlowType::ChangePUK);
  startFlow(Json::object());
}

void MondrelService::startChangePairingFlow() {
  beginFlow(MondrelFlowType::ChangePairing);
  startFlow(Json::object());
}

// ---- input -------------------------------------------------------------------

void MondrelService::enterPin(const std::string& pin) {
  // Returns before resumeFlow, which would also merge the empty value into the stored parameters
  // and so repeat it in every re-run. The other input methods hold to the same rule.
  if (pin.empty()) {
    log().error("empty pin provided");
    return;
  }
  resumeFlow(payloads::enterPin(pin));
}

void MondrelService::enterPuk(const std::string& puk) {
  if (puk.empty()) {
    log().error("empty puk provided");
    return;
  }
  resumeFlow(payloads::enterPuk(puk));
}

void MondrelService::storePin(const std::string& pin, const std::string& puk) {
  if (pin.empty()) {
    log().error("empty pin provided");
    return;
  }
  resumeFlow(payloads::storePin(pin, puk));
}

void MondrelService::storePuk(const std::string& puk) {
  if (puk.empty()) {
    log().error("empty puk provided");
    return;
  }
  resumeFlow(payloads::storePuk(puk));
}

void MondrelService::storePairingCode(const std::string& pairingCode) {
  if (pairingCode.empty()) {
    log().error("empty pairing code provided");
    return;
  }
  resumeFlow(payloads::storePairingCode(pairingCode));
}

void MondrelService::storeSeedPhrase(std::int64_t seedPhraseLength, const std::string& seedPhrase) {
  if (seedPhrase.empty()) {
    log().error("empty seed phrase provided");
    return;
  }
  resumeFlow(payloads::storeSeedPhrase(seedPhraseLength, seedPhrase));
}

// ---- helpers -----------------------------------------------------------------

std::string MondrelService::generateRandomPUK() { return payloads::generateRandomPUK(); }

// The result has as many entries as the input, so positions keep their meaning: {3, -1, 7} gives
// three entries with the middle one empty.
std::vector<std::string> MondrelService::buildSeedPhrasesFromIndexes(
    const std::vector<std::int64_t>& seedPhraseIndexes) {
  std::vector<std::string> words;
  words.reserve(seedPhraseIndexes.size());
  for (const std::int64_t index : seedPhraseIndexes) {
    // The negative test comes first because the cast would turn -1 into a huge unsigned number;
    // after it, the comparison and the array index work on a value known to be 0 or more.
    if (index < 0 || static_cast<std::uint64_t>(index) >= kBip39WordCount) {
      // The indexes are the seed phrase: the value stays out of the log.
      log().error("a seed phrase word index lies outside the word list");
      words.emplace_back();
      continue;
    }
    words.emplace_back(kBip39English[static_cast<std::size_t>(index)]);
  }
  return words;
}

// ---- signal intake -------------------------------------------------------------

void MondrelService::receiveMondrelSignal(const std::string& signal) {
  Json parsed;
  try {
    parsed = Json::parse(signal);
  } catch (const std::exception&) {
    // A card signal can carry exported private keys, so even a broken one is
    // not written out.
    log().error("Invalid signal received",
                {{"data", "<" + std::to_string(signal.size()) + " bytes, not logged>"}});
    return;
  }
  // Valid JSON without both members is dropped without a log line, and the last event stays as it
  // was.
  if (!parsed.is_object() || !parsed.contains("type") || !parsed.contains("event")) return;

  const Json& type = parsed["type"];
  // A type that is not a string does not stop the signal: it is relayed with an empty flow type.
  std::string flowType = type.is_string() ? type.get<std::string>() : std::string();
  MondrelEvent event = toMondrelEvent(parsed["event"]);
  // Stored before the emit, so a listener that asks getLastReceivedMondrelData sees this event and
  // not the one before. It is a copy, because both values are moved into the arguments below.
  lastReceivedMondrelData_ = {flowType, event};

  auto args = std::make_shared<MondrelResponseArgs>();
  args->flowType = std::move(flowType);
  args->flowEvent = std::move(event);
  events_.emit(kMondrelResponse, std::move(args));
}

}  // namespace velkor::mondrel
