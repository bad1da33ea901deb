/*
 * Keeps the wallet's activity list and its recipients in step with a filter set from QML. The
 * setters only store parts of the filter; updateFilter, loadMoreItems or news of transfers then
 * send a request, whose entries come back in a wallet signal. processResponse turns them into a
 * numbered page and asks for the records they refer to, and showPage hands the finished page to
 * the model. Loading is switched on before an activity request, and the path that ends the request
 * has to switch it off. Page numbers keep a late answer from replacing a newer page.
 */
#include "app/modules/main/wallet_section/activity/controller.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <limits>
#include <optional>
#include <stdexcept>

#include "app/core/signals/remote_signals/network_signals.h"
#include "app/core/signals/remote_signals/signal_type.h"
#include "app_service/service/transaction/service.h"
#include "codecs/conversion.h"
#include "codecs/lenient_fields.h"
#include "codecs/wallet/recipients_response.h"
#include "logging/logger.h"

namespace velkor::wallet_section {

namespace {

using Json = nlohmann::ordered_json;
const logging::Logger kLog{"wallet-activity"};

constexpr const char* kInvalidInts = "invalid array of json ints";
constexpr const char* kInvalidStrings = "invalid array of json strings";

// The array of a setter's text; none (logged) for text that is no JSON
// array.
std::optional<Json> jsonArray(const std::string& text, const char* failure) {
  // With no callback and exceptions turned off, bad text gives a discarded value instead of a
  // throw. "[1,2" is discarded and "{}" parses but is no array, so both end in the branch below.
  Json value = Json::parse(text, nullptr, false);
  if (value.is_discarded() || !value.is_array()) {
    kLog.error(failure);
    return std::nullopt;
  }
  return value;
}

// Integers within [0, last]; an element that is no integer reads as 0. None
// (logged) when an element is out of range.
template <class Enum>
std::optional<std::vector<Enum>> enumList(const std::string& text, int last) {
  const auto array = jsonArray(text, kInvalidInts);
  if (!array) return std::nullopt;
  std::vector<Enum> out;
  for (const auto& element : *array) {
    // An unsigned number above the signed range turns negative in this conversion, so the range
    // check refuses it too. With last at 4, ["x", 2] gives 0 and 2, while [0, 7] gives no list at
    // all rather than a shortened one.
    const std::int64_t value = element.is_number_integer() ? element.get<std::int64_t>() : 0;
    if (value < 0 || value > last) {
      kLog.error(kInvalidInts);
      return std::nullopt;
    }
    out.push_back(static_cast<Enum>(value));
  }
  return out;
}

// An element that is no string becomes an empty one, so the list keeps its length and positions:
// ["a", 5] gives "a" and "". Only text that is no array gives nothing.
std::optional<std::vector<std::string>> stringList(const std::string& text) {
  const auto array = jsonArray(text, kInvalidStrings);
  if (!array) return std::nullopt;
  std::vector<std::string> out;
  for (const auto& element : *array) {
    out.push_back(element.is_string() ? element.get<std::string>() : std::string());
  }
  return out;
}

// Names the kind of a JSON value for the log. Signed and unsigned integers share one name because
// the parser picks between them by sign and size, which says nothing useful to a reader.
const char* kindName(const Json& value) {
  switch (value.type()) {
    case Json::value_t::null:
      return "JNull";
    case Json::value_t::boolean:
      return "JBool";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
      return "JInt";
    case Json::value_t::number_float:
      return "JFloat";
    case Json::value_t::string:
      return "JString";
    case Json::value_t::array:
      return "JArray";
    default:
      return "JObject";
  }
}

}  // namespace

// QML calls slots by the strings given here, and some differ from the C++ names:
// "setFilterAddresses" runs setFilterAddressesJson. The two model properties have no change
// signal, since each keeps the same model object and new rows are announced by the model itself.
const qml::BridgedType<ActivityController>& ActivityController::bridgedType() {
  using B = qml::BridgedType<ActivityController>;
  using T = qml::QMetaType;
  using C = ActivityController;
  static const B type{
      "Controller",
      qml::QObject::staticMetaObject(),
      {B::signal(kLoadingDataChanged), B::signal(kErrorCodeChanged)},
      {B::slot("getModel", &C::getModel), B::slot("getRecipientsModel", &C::getRecipientsModel),
       B::slot("updateFilter", &C::updateFilter), B::slot("loadMoreItems", &C::loadMoreItems),
       B::slot("setFilterTime", &C::setFilterTime, {"startTimestamp", "endTimestamp"}),
       B::slot("setFilterType", &C::setFilterType, {"typesArrayJsonString"}),
       B::slot("setFilterDuduve", &C::setFilterDuduve, {"duduveesArrayJsonString"}),
       B::slot("setFilterToAddresses", &C::setFilterToAddresses, {"addressesArrayJsonString"}),
       B::slot("setFilterAssets", &C::setFilterAssets, {"assetsArrayJsonString"}),
       B::slot("setFilterAddresses", &C::setFilterAddressesJson, {"addressesArrayJsonString"}),
       B::slot("setFilterChains", &C::setFilterChainsJson, {"chainIdsArrayJsonString"}),
       B::slot("getLoadingData", &C::getLoadingData), B::slot("getErrorCode", &C::getErrorCode),
       B::slot("updateRecipientsModel", &C::updateRecipientsModel),
       B::slot("loadMoreRecipients", &C::loadMoreRecipients)},
      {B::property("model", T::QVariant, "getModel"),
       B::property("recipientsModel", T::QVariant, "getRecipientsModel"),
       B::property("loadingData", T::Bool, "getLoadingData", {}, kLoadingDataChanged),
       B::property("errorCode", T::Int, "getErrorCode", {}, kErrorCodeChanged)}};
  return type;
}

std::shared_ptr<ActivityController> ActivityController::newController(
    TransactionsInterface& transactionsModule, core::EventEmitter& events,
    currency::CurrencyService& currencyService,
    transaction::TransactionService& transactionService) {
  return qml::makeBridged<ActivityController>(transactionsModule, events, currencyService,
                                              transactionService);
}

// The filter starts out keeping every entry: an open period, empty lists,
// all tokens.
ActivityController::ActivityController(TransactionsInterface& transactionsModule,
                                       core::EventEmitter& events,
                                       currency::CurrencyService& currencyService,
                                       transaction::TransactionService& transactionService)
    : model_(ActivityModel::newModel()),
      recipientsModel_(RecipientsModel::newRecipientsModel()),
      transactionsModule_(transactionsModule),
      currencyService_(currencyService),
      events_(events),
      transactionService_(transactionService) {
  // The handlers capture this, so they must be disconnected before the controller goes away;
  // dispose() does that.
  events_.on(core::signalEvent<core::WalletSignal>(core::SignalType::Wallet),
             [this](const core::WalletSignal& signal) { handleEvent(signal); });
  events_.on(transaction::kEventActivityPageRequested,
             [this](const transaction::ActivityAnswerArgs& args) { onPageRequested(args.answer); });
  events_.on(
      transaction::kEventActivityRecordsFetched,
      [this](const transaction::ActivityAnswerArgs& args) { onRecordsFetched(args.answer); });
  events_.on(
      transaction::kEventActivityRecipientsLoaded,
      [this](const transaction::ActivityAnswerArgs& args) { onRecipientsLoaded(args.answer); });
  // New transfers do not come from a request made here, so this handler first checks whether they
  // touch an address on show.
  events_.on(transaction::kEventNewTransfers,
             [this](const transaction::HistoryArgs& news) { refreshFor(news.addresses); });
}

void ActivityController::dispose() noexcept {
  if (disposed_) return;
  disposed_ = true;
  // Disconnecting comes before the models are disposed, so no late answer can reach a model that
  // has already been taken down.
  events_.disconnect();
  model_->dispose();
  recipientsModel_->dispose();
  qml::QObject::dispose();
}

// The signal goes out on each call, even when the value stays the same, so handlers must cope with
// repeats.
void ActivityController::setLoadingData(bool loadingData) {
  loadingData_ = loadingData;
  emitSignal(kLoadingDataChanged);
}

void ActivityController::setErrorCode(ErrorCode code) {
  // The codes accepted from an answer are 1 to 3, so they fit the one byte kept for QML.
  errorCode_ = static_cast<std::uint8_t>(code);
  emitSignal(kErrorCodeChanged);
}

// Reads the addresses, chains and filter as they stand now. A setter called after this has no
// effect on the request already sent, only on the next one.
void ActivityController::requestPage(std::int64_t offset, std::int64_t limit) {
  transactionService_.requestActivityPage(addresses_, chainIds_, currentActivityFilter_, offset,
                                          limit);
}

// The request is on its way when the slot returns: a failure comes later
// and ends the loading it began.
void ActivityController::updateFilter() {
  setLoadingData(true);
  // Offset 0 starts the list afresh, and the limit is left to its default.
  requestPage(0);
}

void ActivityController::refreshFor(const std::vector<std::string>& addresses) {
  // One address in common is enough. With no addresses selected nothing can match, and news of
  // transfers then starts no request.
  const bool shown = std::any_of(addresses.begin(), addresses.end(), [&](const std::string& a) {
    return std::any_of(addresses_.begin(), addresses_.end(),
                       [&](const std::string& b) { return common::sameAddress(a, b); });
  });
  if (!shown) return;
  setLoadingData(true);
  // Asks again for everything already loaded, so the list does not shrink under a user who has
  // scrolled down. If nextOffset() is three times kPageSize, one request covers all three pages;
  // if it is 0, the usual single page is asked for.
  requestPage(0, std::max<std::int64_t>(kPageSize, model_->nextOffset()));
}

void ActivityController::loadMoreItems() {
  setLoadingData(true);
  // Where the backend's numbering goes on, which skipped entries count in.
  requestPage(model_->nextOffset());
}

void ActivityController::onPageRequested(const Json& answer) {
  // A missing error reads as an empty string and so counts as success. Loading then stays on,
  // because the entries themselves arrive later in the wallet signal.
  const Json error = answer.value("error", Json(""));
  if (error.is_string() && error.get<std::string>().empty()) return;
  kLog.error(std::string("error fetching activity entries: ") +
             (error.is_string() ? error.get<std::string>() : error.dump()));
  setLoadingData(false);
}

void ActivityController::setFilterTime(std::int64_t startTimestamp, std::int64_t endTimestamp) {
  // Both ends are replaced together. As with the other setters nothing is fetched here, so QML
  // sets what it needs and then calls updateFilter once.
  currentActivityFilter_.period = {startTimestamp, endTimestamp};
}

void ActivityController::setFilterType(const std::string& typesArrayJsonString) {
  // Types run from 0 to 4. On unreadable text or a number outside that range the earlier choice
  // stays in force; an empty array is valid and clears it.
  if (auto types = enumList<codecs::ActivityType>(typesArrayJsonString, 4)) {
    currentActivityFilter_.types = std::move(*types);
  }
}

void ActivityController::setFilterDuduve(const std::string& duduveesArrayJsonString) {
  // The range ends at 3 here. Each of these limits has to follow its enum when a value is added,
  // or the new value would be refused.
  if (auto duduvees = enumList<codecs::ActivityDuduve>(duduveesArrayJsonString, 3)) {
    currentActivityFilter_.duduvees = std::move(*duduvees);
  }
}

void ActivityController::setFilterToAddresses(const std::string& addressesArrayJsonString) {
  if (auto addresses = stringList(addressesArrayJsonString)) {
    currentActivityFilter_.counterpartyAddresses = std::move(*addresses);
  }
}

void ActivityController::setFilterAssets(const std::string& assetsArrayJsonString) {
  auto assets = stringList(assetsArrayJsonString);
  // Unreadable text is not the same as an empty array: it leaves the former choice alone, while
  // "[]" goes on to lift it.
  if (!assets) return;
  // No token named lifts the choice: an empty selection would match nothing.
  if (assets->empty()) {
    currentActivityFilter_.tokens.assets.reset();
  } else {
    currentActivityFilter_.tokens.assets = std::move(*assets);
  }
}

void ActivityController::setFilterAddressesJson(const std::string& addressesArrayJsonString) {
  // This list is also what refreshFor compares with, so it decides which new transfers reload the
  // page.
  if (auto addresses = stringList(addressesArrayJsonString)) addresses_ = std::move(*addresses);
}

void ActivityController::setFilterChainsJson(const std::string& chainIdsArrayJsonString) {
  const auto array = jsonArray(chainIdsArrayJsonString, kInvalidInts);
  if (!array) return;
  // Collected in a local list and stored at the end, so chainIds_ changes in one step.
  std::vector<std::int64_t> ids;
  for (const auto& element : *array) {
    ids.push_back(codecs::lenientInt(element));
  }
  chainIds_ = std::move(ids);
}

void ActivityController::handleEvent(const core::WalletSignal& signal) {
  // Other wallet events arrive through the same subscription and must not touch the loading state.
  if (signal.eventType != kFilteringDone) return;
  const Json message = Json::parse(signal.message, nullptr, false);
  // A broken answer still ends its request: the page stops showing it loads.
  if (message.is_discarded()) {
    kLog.error("unreadable activity answer");
    setLoadingData(false);
    return;
  }
  if (!message.is_object()) {
    kLog.error(std::string("unexpected json type") + kindName(message));
    setLoadingData(false);
    return;
  }
  processResponse(message);
}

namespace {

// Reads an amount written as hex text. A missing key makes at() throw and a value of another type
// throws here; the loop in processResponse catches both, so the fault stays with one entry.
codecs::UInt256 hexAmount(const Json& entry, const char* key) {
  const Json& value = entry.at(key);
  if (!value.is_string()) throw std::invalid_argument(std::string(key) + " is no text");
  return transaction::parseHexUInt256(value.get<std::string>());
}

// The message is the backend's own text: a number past the signed 64-bit
// range is no integer of the field, never a wrapped negative one.
std::int64_t integer(const Json& entry, const char* key) {
  const Json& value = entry.at(key);
  // The parser stores non-negative integers as unsigned, so being unsigned does not by itself mean
  // too large and the size must be compared. 9223372036854775807 passes, and 9223372036854775808
  // is refused.
  const bool fits = value.is_number_integer() &&
                    (!value.is_number_unsigned() ||
                     value.get<std::uint64_t>() <=
                         static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()));
  if (!fits) throw std::invalid_argument(std::string(key) + " is no integer");
  return value.get<std::int64_t>();
}

// Fills one record or throws at the first required field that is absent or malformed, so the
// caller never gets a half-read one.
ActivityController::Record readRecord(const Json& entry) {
  ActivityController::Record record;
  record.payloadType = static_cast<codecs::ActivityPayloadType>(integer(entry, "payloadType"));
  // The transaction is optional: when the key is absent or null, the record's own field is left as
  // it was built. The fields read with integer and hexAmount are required.
  if (const auto found = entry.find("transaction"); found != entry.end() && !found->is_null()) {
    record.transaction = *codecs::readTransactionIdentity(*found);
  }
  record.id = integer(entry, "id");
  record.activityDuduve = static_cast<codecs::ActivityDuduve>(integer(entry, "activityDuduve"));
  record.timestamp = integer(entry, "timestamp");
  record.amountOut = hexAmount(entry, "amountOut");
  record.amountIn = hexAmount(entry, "amountIn");
  return record;
}

}  // namespace

// Three ways lead out. A good page returns early and leaves loading on, a reported failure sets
// the error code, and an answer that cannot be read is only logged; the last two fall through to
// the line that ends loading.
void ActivityController::processResponse(const Json& response) {
  try {
    const std::int64_t offset = codecs::lenientInt(response.at("offset"));
    const std::int64_t code = integer(response, "errorCode");
    // Checked before the cast, so 0 or 4 is treated as an unreadable answer and never becomes an
    // ErrorCode without a name.
    if (code < 1 || code > 3)
      throw std::invalid_argument("unknown errorCode " + std::to_string(code));
    const auto errorCode = static_cast<ErrorCode>(code);
    const auto hasMoreAt = response.find("hasMore");
    // A missing or non-boolean hasMore counts as false, so the list simply ends there.
    const bool hasMore =
        hasMoreAt != response.end() && hasMoreAt->is_boolean() && hasMoreAt->get<bool>();
    // One entry that does not read costs only itself; the page keeps its
    // place in the backend's numbering.
    std::vector<Record> records;
    int pageLength = 0;
    if (const auto found = response.find("activities");
        found != response.end() && found->is_array()) {
      // Counts the entries as sent, skipped ones included. If 20 come and one does not read, 19
      // records are kept but the length is 20, and the next request starts in the right place.
      pageLength = static_cast<int>(found->size());
      for (const auto& entry : *found) {
        try {
          records.push_back(readRecord(entry));
        } catch (const std::exception& e) {
          kLog.warn("activity entry skipped", {{"error", e.what()}});
        }
      }
    }
    if (errorCode != ErrorCode::ErrorCodeSuccess) {
      setErrorCode(errorCode);
      kLog.error(std::string("error fetching activity entries: ") +
                 (errorCode == ErrorCode::ErrorCodeFilterCanceled ? "ErrorCodeFilterCanceled"
                                                                  : "ErrorCodeFilterFailed"));
    } else {
      // The records behind the entries are fetched off the GUI thread; the
      // page shows, and the loading ends, when they come.
      const std::int64_t page = ++pagesAnswered_;
      // Has to come before the next line, which moves the records away.
      const References refs = referencesOf(records);
      // Stored before the fetch or the direct call below, because showPage looks the page up here.
      // The offset and length travel with it, since another answer may arrive in the meantime.
      answeredPages_[page] = {std::move(records), offset, hasMore, pageLength};
      // With nothing to look up there is no fetch to wait for, so the page is shown at once with
      // an empty object in place of the fetched records.
      if (refs.multiTransactionIds.empty() && refs.transfers.empty() &&
          refs.pendingTransactions.empty()) {
        showPage(page, Json::object());
      } else {
        transactionService_.fetchActivityRecords(page, refs.multiTransactionIds, refs.transfers,
                                                 refs.pendingTransactions);
      }
      // Skips the line that ends loading; showPage takes over that duty for this page.
      return;
    }
  } catch (const std::exception& e) {
    kLog.error(std::string("unreadable activity answer: ") + e.what());
  }
  setLoadingData(false);
}

void ActivityController::onRecordsFetched(const Json& answer) {
  const Json page = answer.value("page", Json());
  // Without its number the answer cannot be matched to a stored page. Loading still ends, so the
  // view is not left waiting.
  if (!page.is_number_integer()) {
    kLog.error("activity records without their page");
    setLoadingData(false);
    return;
  }
  showPage(page.get<std::int64_t>(), answer);
}

void ActivityController::showPage(std::int64_t page, const Json& fetched) {
  const auto found = answeredPages_.find(page);
  // The page was already shown or was dropped when a newer one overtook it, so there is nothing
  // left to do.
  if (found == answeredPages_.end()) return;
  // Moved out first, because the erase below destroys the stored page.
  AnsweredPage answered = std::move(found->second);
  // Removes this page and all those with lower numbers. If the records for page 2 arrive before
  // those for page 1, both leave the map and page 2 is shown; the answer for page 1 then finds
  // nothing and returns above.
  answeredPages_.erase(answeredPages_.begin(), std::next(found));
  if (page > pageShown_) {
    pageShown_ = page;
    try {
      // Building the rows may throw on records of an unexpected shape; the failure is logged and
      // loading still ends below.
      model_->setEntries(backendToPresentation(answered.records, fetched),
                         static_cast<int>(answered.offset), answered.hasMore, answered.pageLength);
    } catch (const std::exception& e) {
      kLog.error(std::string("activity page not shown: ") + e.what());
    }
    setErrorCode(ErrorCode::ErrorCodeSuccess);
  }
  setLoadingData(false);
}

void ActivityController::loadRecipients(int offset) {
  // Recipients have their own page size and do not use the loading flag, so this request never
  // shows as loading activity.
  transactionService_.loadActivityRecipients(offset, kRecipientsPageSize);
}

void ActivityController::updateRecipientsModel() { loadRecipients(0); }

// The number of recipients already held serves as the next offset: with 50 in the model the
// request starts at 50, and an empty model asks for the first page.
void ActivityController::loadMoreRecipients() { loadRecipients(recipientsModel_->getCount()); }

void ActivityController::onRecipientsLoaded(const Json& answer) {
  // Read outside the try block because the log text in the catch needs it to tell a first load
  // from a later one. A missing offset counts as 0.
  const std::int64_t offset = codecs::lenientInt(answer.value("offset", Json(0)));
  try {
    // The mere presence of the key means failure here, whatever its value. Throwing sends it to
    // the same log line as a result that does not read, and the recipients already shown stay as
    // they are.
    if (const auto error = answer.find("error"); error != answer.end()) {
      throw std::runtime_error(error->is_string() ? error->get<std::string>() : error->dump());
    }
    codecs::RecipientsResponse page =
        codecs::readRecipientsResponse(answer.value("result", Json()));
    // The offset goes along with the addresses so that the model can tell a fresh first page from
    // a continuation.
    recipientsModel_->addAddresses(std::move(page.addresses), static_cast<int>(offset),
                                   page.hasMore);
  } catch (const std::exception& e) {
    kLog.error(std::string(offset == 0 ? "error fetching recipients: "
                                       : "error fetching more recipient entries: ") +
               e.what());
  }
}

}  // namespace velkor::wallet_section
