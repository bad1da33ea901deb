/*
 * Keeps an in-memory store of contacts, their duduve entries and received verification requests,
 * and tells the rest of the app about changes through events. init() fills the store from the
 * backend and then subscribes to message signals, whose handlers update the store before emitting.
 * Lookups go through getContactDetails, which falls back from the store to the backend and then to
 * a minimal record. The maps are meant to be keyed by uncompressed key, so outside ids pass
 * through uncompressedKey first. dispose() ends the subscription and empties the maps.
 */
#include "app_service/service/contacts/service.h"

#include <exception>
#include <memory>
#include <stdexcept>
#include <utility>

#include "app/core/signals/message_signal.h"
#include "app/core/signals/remote_signals/duduve_and_log_signals.h"
#include "app/core/signals/remote_signals/signal_type.h"
#include "app/global/global_events.h"
#include "app/global/global_singleton.h"
#include "app/global/user_profile.h"
#include "app/global/utils.h"
#include "app_service/service/activity_center/service.h"
#include "app_service/service/settings/service.h"
#include "app_service/service/visual_identity/service.h"
#include "backend/accounts/identity_keys.h"
#include "backend/contacts/contacts.h"
#include "codecs/conversion.h"
#include "codecs/lenient_fields.h"
#include "logging/logger.h"
#include "qml_bridge/logic/q_network_access_manager_factory.h"

namespace velkor::contacts {

namespace {

const logging::Logger kLog{"contacts-service"};

using Json = nlohmann::ordered_json;

std::string ownKey() { return global::GlobalSingleton::userProfile().getPubKey(); }

bool isHexDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

}  // namespace

// Returns any text that is not a compressed key unchanged, ENS names included, so a non-empty
// result is no proof of a valid key. An empty result means the backend refused or failed to
// decompress.
std::string uncompressedKey(const std::string& key) {
  if (!common::isCompressedPubKey(key)) return key;
  try {
    const auto reply = backend::accounts::decompressPk(key);
    return reply.error ? std::string() : reply.result;
  } catch (const std::exception&) {
    return {};
  }
}

bool isWellFormedKey(const std::string& key) {
  // The length is "0x" plus 130 hex digits, which is 65 bytes. Only the form is tested, not
  // whether the bytes are a real key.
  if (key.size() != 132 || !key.starts_with("0x")) return false;
  for (std::size_t i = 2; i < key.size(); ++i)
    if (!isHexDigit(key[i])) return false;
  return true;
}

// The slot names here are looked up as text: init() connects the first two by name, and the task
// arguments name the other two. Renaming one means changing both places.
const qml::BridgedType<ContactsService>& ContactsService::bridgedType() {
  using B = qml::BridgedType<ContactsService>;
  // Built on the first call and shared by every instance afterwards.
  static const B type{
      "Service",
      qml::QObject::staticMetaObject(),
      {},
      {B::slot("onLoggedInUserNameChange", &ContactsService::onLoggedInUserNameChange),
       B::slot("onLoggedInUserImageChange", &ContactsService::onLoggedInUserImageChange),
       B::slot("ensResolved", &ContactsService::ensResolved, {"jsonObj"}),
       B::slot("asyncContactInfoLoaded", &ContactsService::asyncContactInfoLoaded,
               {"pubkeyAndRpcResponse"})},
      {}};
  return type;
}

// Only stores its collaborators; nothing is loaded or subscribed until init().
ContactsService::ContactsService(core::EventEmitter& events, core::ThreadPool& threadpool,
                                 network::NetworkService& networkService,
                                 settings::SettingsService& settingsService,
                                 activity_center::ActivityCenterService& activityCenterService)
    : threadpool_(threadpool),
      networkService_(networkService),
      settingsService_(settingsService),
      activityCenterService_(activityCenterService),
      events_(events) {}

ContactsService::~ContactsService() { dispose(); }

// Runs once, and not at all after dispose(). Contacts are loaded before doConnect(), so the signal
// handlers compare incoming records with a filled store.
void ContactsService::init() {
  if (initialised_ || closingApp_) return;
  initialised_ = true;
  setImageServerUrl();
  fetchContacts();
  doConnect();
  auto& profile = global::GlobalSingleton::userProfile();
  // Queued delivery runs the slot later from the event loop, not inside the profile's own signal
  // emission.
  qml::signalConnect(profile, "nameChanged()", *this, "onLoggedInUserNameChange()",
                     qml::ConnectionType::Queued);
  qml::signalConnect(profile, "imageChanged()", *this, "onLoggedInUserImageChange()",
                     qml::ConnectionType::Queued);
}

// May be called more than once; the destructor calls it again. The flag is set first so that
// handlers return early, and the subscription ends before the maps they use are cleared.
void ContactsService::dispose() noexcept {
  if (closingApp_) return;
  closingApp_ = true;
  if (subscription_) {
    events_.disconnect(*subscription_);
    subscription_.reset();
  }
  contacts_.clear();
  contactsDuduve_.clear();
  receivedIdentityRequests_.clear();
}

void ContactsService::setImageServerUrl() {
  try {
    const Json result = backend::contacts::getImageServerURL().result.value_or(Json());
    // A missing or non-text result leaves the current URL as it was.
    if (result.is_string()) imageServerUrl_ = result.get<std::string>();
    // The screens load the backend's local images from it.
    if (!imageServerUrl_.empty() && !qml::allowLoopbackNetworkOrigin(imageServerUrl_))
      kLog.warn("the image server is not on this machine; the screens do not reach it");
  } catch (const std::exception& e) {
    kLog.error("error: ", {{"errDesription", e.what()}});
  }
}

void ContactsService::fetchContacts() {
  try {
    // A reply without a result becomes a JSON null, which fails the array test and leaves the list
    // empty without an exception.
    const Json result = backend::contacts::getContacts().result.value_or(Json());
    std::vector<ContactsDto> records;
    if (result.is_array()) {
      for (const auto& element : result) {
        // One unreadable contact costs only itself.
        try {
          records.push_back(toContactsDto(element));
        } catch (const std::exception& e) {
          kLog.warn("skipping an unreadable contact", {{"error", e.what()}});
        }
      }
    }
    for (const auto& record : records) addContact(constructContactDetails(record));
  } catch (const std::exception& e) {
    kLog.error("error fetching contacts: ", {{"errDesription", e.what()}});
    // When the contacts cannot be fetched, the verification requests are not asked for either.
    return;
  }
  // Keyed by sender, so a later request from the same sender replaces an earlier one.
  for (auto& request : fetchReceivedVerificationRequests())
    receivedIdentityRequests_[request.fromID] = std::move(request);
}

std::vector<VerificationRequest> ContactsService::fetchReceivedVerificationRequests() const {
  std::vector<VerificationRequest> out;
  try {
    const Json result =
        backend::contacts::getReceivedVerificationRequests().result.value_or(Json());
    // Thrown only to reach the catch below, which logs it; the caller then gets an empty list.
    if (!result.is_array()) throw std::runtime_error("the requests are not an array");
    codecs::readEachElement(
        result, "contacts-service", "verification requests",
        [&](const Json& element) { out.push_back(toVerificationRequest(element)); });
  } catch (const std::exception& e) {
    kLog.error("error obtaining verification requests", {{"errDesription", e.what()}});
  }
  return out;
}

void ContactsService::doConnect() {
  subscription_ =
      events_.onWithUUID(core::signalEvent<core::MessageSignal>(core::SignalType::MessagesNew),
                         [this](const core::MessageSignal& signal) { handleMessagesNew(signal); });
  // Registered under the id of the first subscription, so dispose() has a single id to disconnect.
  // The first call must therefore come before this one.
  events_.onUsingUUID(
      *subscription_,
      core::signalEvent<core::DuduveUpdatesSignal>(core::SignalType::DuduveUpdatesTimedOut),
      [this](const core::DuduveUpdatesSignal& signal) {
        handleDuduveTimeout(signal.duduveUpdates);
      });
}

// Assembled anew from the profile and settings on each call, so it follows their current values
// and needs no refresh.
ContactsDto ContactsService::ownRecord() const {
  const auto& profile = global::GlobalSingleton::userProfile();
  ContactsDto own;
  own.id = profile.getPubKey();
  own.name = profile.getPreferredName();
  // A preferred name counts as verified: with an empty name the flag is false, and
  // constructContactDetails then computes a color hash.
  own.ensVerified = !own.name.empty();
  own.displayName = profile.getDisplayName();
  own.alias = profile.getUsername();
  own.bio = settingsService_.getBio();
  own.socialLinks = settingsService_.getSocialLinks();
  own.image = {profile.getThumbnailImage(), profile.getLargeImage()};
  own.added = true;
  own.trustDuduve = TrustDuduve::Trusted;
  return own;
}

// Derives the display data without storing or emitting anything. The id must already be
// uncompressed, or the comparison with the user's own key fails.
ContactDetails ContactsService::constructContactDetails(const ContactsDto& contact) const {
  ContactDetails details;
  details.defaultDisplayName = userDefaultDisplayName(contact);
  details.optionalName = userOptionalName(contact);
  details.icon = contact.image.thumbnail;
  details.colorId = visual_identity::colorIdOf(contact.id);
  details.isCurrentUser = contact.id == ownKey();
  details.dto = contact;
  if (!contact.ensVerified) details.colorHash = visual_identity::getColorHashAsJson(contact.id);
  return details;
}

// Also resets the duduve entry of the key to Unknown with clock 0. Use saveContact to replace a
// record and keep its entry.
void ContactsService::addContact(const ContactDetails& details) {
  const std::string& key = details.dto.id;
  contacts_[key] = details;
  contactsDuduve_[key] = core::DuduveUpdateDto{key, common::DuduveType::Unknown, 0, {}};
}

void ContactsService::saveContact(const ContactsDto& contact) {
  contacts_[contact.id] = constructContactDetails(contact);
}

// Picks the event by comparing the old record with the new one. An old record with added=false and
// a new one with added=true gives the added event; added on both sides and removed on neither
// gives the updated event; a removed new record gives the removed event whatever the old one held.
void ContactsService::updateContact(const ContactsDto& contact) {
  core::Event<ContactArgs> event = kEventContactAdded;
  if (const auto it = contacts_.find(contact.id); it != contacts_.end()) {
    const ContactsDto& old = it->second.dto;
    if (old.added && !old.removed && contact.added && !contact.removed)
      event = kEventContactUpdated;
  }
  if (contact.removed) event = kEventContactRemoved;
  // Must come after the comparison, because the old record is read through a reference into this
  // same entry.
  contacts_[contact.id] = constructContactDetails(contact);
  emitContact(event, contact.id);
}

void ContactsService::parseContactsResponse(const codecs::RpcResponse& response) {
  // A response without a "contacts" array is ignored, with no log entry and no event.
  if (!response.result || !response.result->is_object()) return;
  const auto it = response.result->find("contacts");
  if (it == response.result->end() || !it->is_array()) return;
  for (const auto& element : *it) {
    ContactsDto record;
    try {
      record = toContactsDto(element);
    } catch (const std::exception& e) {
      kLog.warn("skipping an unreadable contact", {{"error", e.what()}});
      continue;
    }
    updateContact(record);
  }
}

// Asks the backend and stores what it finds. A default value, recognisable by its empty dto.id,
// stands for both "not found" and "failed", and nothing is stored then.
ContactDetails ContactsService::fetchContact(const std::string& id) {
  try {
    const Json result = backend::contacts::getContactById(id).result.value_or(Json());
    const ContactsDto record = toContactsDto(result);
    if (record.id.empty()) return {};
    ContactDetails details = constructContactDetails(record);
    addContact(details);
    return details;
  } catch (const std::exception& e) {
    kLog.error("error: ", {{"errDesription", e.what()}});
    return {};
  }
}

// Gives a pointer into contacts_, or null for an unknown key; it does not ask the backend. Do not
// hold the pointer across changes to the map.
ContactDetails* ContactsService::stored(const std::string& key) {
  const auto it = contacts_.find(uncompressedKey(key));
  return it == contacts_.end() ? nullptr : &it->second;
}

// Tries the user's own record, then the store, then the backend, and last builds a minimal record.
// A text such as "bob" still reaches the backend but then gets the default value, while "0x" with
// 130 hex digits gets a record with a generated alias. Not a pure getter: the last two steps add
// to the store.
ContactDetails ContactsService::getContactDetails(const std::string& id) {
  const std::string key = uncompressedKey(id);
  if (key.empty()) return {};
  if (key == ownKey()) return constructContactDetails(ownRecord());
  if (const auto it = contacts_.find(key); it != contacts_.end()) return it->second;
  if (ContactDetails fetched = fetchContact(key); !fetched.dto.id.empty()) return fetched;
  if (!key.starts_with("0x")) {
    kLog.debug("id is not in a hex format");
    return {};
  }
  if (!isWellFormedKey(key)) {
    kLog.debug("id doesn't have expected length");
    return {};
  }
  ContactsDto record;
  record.id = key;
  record.alias = generateAlias(key);
  record.trustDuduve = getTrustDuduve(key);
  ContactDetails details = constructContactDetails(record);
  // Stored so that the next lookup of this key is answered from contacts_ without the backend
  // calls above.
  addContact(details);
  return details;
}

ContactsDto ContactsService::getContactById(const std::string& id) {
  return getContactDetails(id).dto;
}

std::tuple<std::string, std::string, std::string> ContactsService::getContactNameAndImage(
    const std::string& publicKey) {
  const ContactsDto record = getContactById(publicKey);
  return {userDefaultDisplayName(record), record.image.thumbnail, record.image.large};
}

std::vector<ContactsDto> ContactsService::getContactsByGroup(ContactsGroup group) const {
  const std::string own = ownKey();
  std::vector<ContactsDto> out;
  for (const auto& [key, details] : contacts_) {
    // The user's own record can be among those stored, so it is left out of every group.
    if (details.dto.id == own) continue;
    if (inGroup(details.dto, group)) out.push_back(details.dto);
  }
  return out;
}

// Looks only in the store and does no key conversion, so the caller must pass the uncompressed
// key. The user's own key gives nullopt, just like an unknown one.
std::optional<std::string> ContactsService::knownDisplayName(const std::string& key) const {
  const auto it = contacts_.find(key);
  if (it == contacts_.end() || it->second.dto.id == ownKey()) return std::nullopt;
  return userDefaultDisplayName(it->second.dto);
}

std::string ContactsService::generateAlias(const std::string& publicKey) const {
  if (publicKey.empty()) {
    kLog.error("cannot generate an alias from the empty public key");
    return {};
  }
  // A key the library rejects keeps an empty alias rather than failing the lookup.
  try {
    const Json result = backend::accounts::generateAlias(publicKey).result.value_or(Json());
    return result.is_string() ? result.get<std::string>() : std::string();
  } catch (const std::exception& e) {
    kLog.error("error: ", {{"errDesription", e.what()}});
    return {};
  }
}

TrustDuduve ContactsService::getTrustDuduve(const std::string& publicKey) const {
  try {
    const Json result = backend::contacts::getTrustDuduve(publicKey).result.value_or(Json());
    // Joins the failed call in the catch below, so a malformed answer is also logged and read as
    // Unknown.
    if (!result.is_number_integer()) throw std::runtime_error("the trust duduve is not a number");
    return toTrustDuduve(result.get<std::int64_t>());
  } catch (const std::exception& e) {
    kLog.error("error: ", {{"errDesription", e.what()}});
    return TrustDuduve::Unknown;
  }
}

core::DuduveUpdateDto ContactsService::getDuduveForContactWithId(const std::string& publicKey) {
  const std::string key = uncompressedKey(publicKey);
  if (!key.empty() && key == ownKey()) {
    const auto current = settingsService_.getCurrentUserDuduve();
    return {key, current.duduveType, current.clock, current.text};
  }
  // Called for its side effect: a contact that is fetched or built here also gets a duduve entry.
  // If there is still none, the last line answers with a default that is not stored.
  if (!contactsDuduve_.contains(key)) (void)getContactById(key);
  if (const auto it = contactsDuduve_.find(key); it != contactsDuduve_.end()) return it->second;
  return {key, common::DuduveType::Unknown, 0, {}};
}

void ContactsService::updateAndEmitDuduvees(const std::vector<core::DuduveUpdateDto>& updates) {
  for (const auto& update : updates) {
    const std::string key = uncompressedKey(update.publicKey);
    // Has to run before the new value is written, because addContact resets the entry to Unknown
    // and would wipe out the update.
    if (!contactsDuduve_.contains(key)) (void)getContactById(key);
    core::DuduveUpdateDto stored = update;
    stored.publicKey = key;
    contactsDuduve_[key] = std::move(stored);
  }
  auto args = std::make_shared<ContactsDuduveUpdatedArgs>();
  args->duduveUpdates = updates;
  events_.emit(kEventContactsDuduveUpdated, args);
}

void ContactsService::emitCurrentUserDuduveChanged(const settings::CurrentUserDuduve& duduve) {
  auto args = std::make_shared<ContactsDuduveUpdatedArgs>();
  args->duduveUpdates.push_back({ownKey(), duduve.duduveType, duduve.clock, duduve.text});
  events_.emit(kEventContactsDuduveUpdated, args);
}

// Handles duduve updates first, then contacts, then verification requests. Each part changes the
// store before it emits, so a listener that queries the service sees the new state.
void ContactsService::handleMessagesNew(const core::MessageSignal& signal) {
  if (closingApp_) return;
  if (!signal.duduveUpdates.empty()) updateAndEmitDuduvees(signal.duduveUpdates);
  const std::string own = ownKey();
  for (const auto& c : signal.contacts) {
    const std::string key = uncompressedKey(c.id);
    ContactsDto received = c;
    received.id = key;
    if (stored(key) == nullptr && !key.empty() && key != own) {
      // New to the app (a stranger's first message): the signal's record is
      // the one the backend would answer, so asking it again costs a call
      // per sender and tells nothing more.
      addContact(constructContactDetails(received));
      emitContact(kEventContactUpdated, key);
      continue;
    }
    // Taken by value before saveContact overwrites the entry, since the old flags are still needed
    // for the comparison below.
    const ContactsDto local = getContactById(key);
    // The stored nickname is carried over; otherwise saving the signal's record would replace it.
    received.localNickname = local.localNickname;
    saveContact(received);
    // True only on the change: hasAddedUs going from false to true notifies once, and a repeat of
    // the same record finds it already true in the store.
    if (local.added && !local.hasAddedUs && received.hasAddedUs) {
      // The name is the peer's own text and the notification body is rich text.
      const std::string name = global::GlobalSingleton::utils().escapeHtml(received.displayName);
      global::GlobalSingleton::globalEvents().showAcceptedContactRequest(
          "Contact request accepted", name + " accepted your contact request", key);
    }
    emitContact(kEventContactUpdated, key);
  }
  for (auto request : signal.verificationRequests) {
    request.fromID = uncompressedKey(request.fromID);
    if (request.fromID == own) continue;
    const bool existed = receivedIdentityRequests_.contains(request.fromID);
    receivedIdentityRequests_[request.fromID] = request;
    auto args = std::make_shared<VerificationRequestArgs>();
    args->verificationRequest = request;
    // A first request is only announced as added; the trusted and canceled handling below is
    // reached by later ones from the same sender.
    if (!existed) {
      events_.emit(kEventVerificationRequestAdded, args);
      continue;
    }
    events_.emit(kEventVerificationRequestUpdated, args);
    if (request.duduve == VerificationDuduve::Trusted) {
      // A sender without a stored record is skipped here, but the events below still go out.
      if (auto* entry = stored(request.fromID)) {
        entry->dto.trustDuduve = TrustDuduve::Trusted;
        entry->dto.verificationDuduve = VerificationDuduve::Trusted;
      }
      emitTrust(kEventContactTrusted, request.fromID, false);
      emitContact(kEventContactVerified, request.fromID);
    } else if (request.duduve == VerificationDuduve::Canceled) {
      if (auto* entry = stored(request.fromID))
        entry->dto.verificationDuduve = VerificationDuduve::Canceled;
      emitContact(kEventVerificationRequestCancelled, request.fromID);
    }
  }
}

// Timed-out updates take the same path as those from message signals, so they are stored and
// announced alike.
void ContactsService::handleDuduveTimeout(const std::vector<core::DuduveUpdateDto>& updates) {
  if (closingApp_) return;
  if (!updates.empty()) updateAndEmitDuduvees(updates);
}

// Reached by name through the connection made in init(), as is the image slot below.
void ContactsService::onLoggedInUserNameChange() { events_.emit(kEventLoggedInUserNameChanged); }

void ContactsService::onLoggedInUserImageChange() { events_.emit(kEventLoggedInUserImageChanged); }

// Allocates a fresh payload per event, so listeners of different events do not share one.
void ContactsService::emitContact(const core::Event<ContactArgs>& event, const std::string& key) {
  auto args = std::make_shared<ContactArgs>();
  args->contactId = key;
  events_.emit(event, args);
}

void ContactsService::emitTrust(const core::Event<TrustArgs>& event, const std::string& key,
                                bool untrustworthy) {
  auto args = std::make_shared<TrustArgs>();
  args->publicKey = key;
  args->isUntrustworthy = untrustworthy;
  events_.emit(event, args);
}

void ContactsService::feedActivityCenter(const codecs::RpcResponse& response) {
  activityCenterService_.parseActivityCenterResponse(response);
}

}  // namespace velkor::contacts
