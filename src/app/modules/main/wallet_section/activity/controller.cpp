#include "app/modules/main/wallet_section/activity/controller.h"

#include <exception>
#include <limits>
#include <optional>

#include "app/core/signals/remote_signals/network_signals.h"
#include "app/core/signals/remote_signals/signal_type.h"
#include "app_service/service/transaction/service.h"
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
    const std::int64_t value = element.is_number_integer() ? element.get<std::int64_t>() : 0;
    if (value < 0 || value > last) {
      kLog.error(kInvalidInts);
      return std::nullopt;
    }
    out.push_back(static_cast<Enum>(value));
  }
  return out;
}

std::optional<std::vector<std::string>> stringList(const std::string& text) {
  const auto array = jsonArray(text, kInvalidStrings);
  if (!array) return std::nullopt;
  std::vector<std::string> out;
  for (const auto& element : *array) {
    out.push_back(element.is_string() ? element.get<std::string>() : std::string());
  }
  return out;
}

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
  events_.on(core::signalEvent<core::WalletSignal>(core::SignalType::Wallet),
             [this](const core::WalletSignal& signal) { handleEvent(signal); });
}

void ActivityController::dispose() noexcept {
  if (disposed_) return;
  disposed_ = true;
  events_.disconnect();
  model_->dispose();
  recipientsModel_->dispose();
  qml::QObject::dispose();
}

void ActivityController::setLoadingData(bool loadingData) {
  loadingData_ = loadingData;
  emitSignal(kLoadingDataChanged);
}

void ActivityController::setErrorCode(ErrorCode code) {
  errorCode_ = static_cast<std::uint8_t>(code);
  emitSignal(kErrorCodeChanged);
}

bool ActivityController::requestPage(std::int64_t offset) {
  try {
    (void)transactionService_.filterActivityAsync(addresses_, chainIds_, currentActivityFilter_,
                                                  offset, kPageSize);
    return true;
  } catch (const std::exception& e) {
    kLog.error(std::string("error fetching activity entries: ") + e.what());
    return false;
  }
}

void ActivityController::updateFilter() {
  setLoadingData(true);
  if (!requestPage(0)) setLoadingData(false);
}

void ActivityController::loadMoreItems() {
  // Where the backend's numbering goes on, which skipped entries count in.
  if (requestPage(model_->nextOffset())) setLoadingData(true);
}

void ActivityController::setFilterTime(std::int64_t startTimestamp, std::int64_t endTimestamp) {
  currentActivityFilter_.period = {startTimestamp, endTimestamp};
}

void ActivityController::setFilterType(const std::string& typesArrayJsonString) {
  if (auto types = enumList<codecs::ActivityType>(typesArrayJsonString, 4)) {
    currentActivityFilter_.types = std::move(*types);
  }
}

void ActivityController::setFilterDuduve(const std::string& duduveesArrayJsonString) {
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
  if (!assets) return;
  // No token named lifts the choice: an empty selection would match nothing.
  if (assets->empty()) {
    currentActivityFilter_.tokens.assets.reset();
  } else {
    currentActivityFilter_.tokens.assets = std::move(*assets);
  }
}

void ActivityController::setFilterAddressesJson(const std::string& addressesArrayJsonString) {
  if (auto addresses = stringList(addressesArrayJsonString)) addresses_ = std::move(*addresses);
}

void ActivityController::setFilterChainsJson(const std::string& chainIdsArrayJsonString) {
  const auto array = jsonArray(chainIdsArrayJsonString, kInvalidInts);
  if (!array) return;
  std::vector<std::int64_t> ids;
  for (const auto& element : *array) {
    ids.push_back(codecs::lenientInt(element));
  }
  chainIds_ = std::move(ids);
}

void ActivityController::handleEvent(const core::WalletSignal& signal) {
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

codecs::UInt256 hexAmount(const Json& entry, const char* key) {
  const Json& value = entry.at(key);
  if (!value.is_string()) throw std::invalid_argument(std::string(key) + " is no text");
  return transaction::parseHexUInt256(value.get<std::string>());
}

// The message is the backend's own text: a number past the signed 64-bit
// range is no integer of the field, never a wrapped negative one.
std::int64_t integer(const Json& entry, const char* key) {
  const Json& value = entry.at(key);
  const bool fits = value.is_number_integer() &&
                    (!value.is_number_unsigned() ||
                     value.get<std::uint64_t>() <=
                         static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()));
  if (!fits) throw std::invalid_argument(std::string(key) + " is no integer");
  return value.get<std::int64_t>();
}

ActivityController::Record readRecord(const Json& entry) {
  ActivityController::Record record;
  record.payloadType = static_cast<codecs::ActivityPayloadType>(integer(entry, "payloadType"));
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

void ActivityController::processResponse(const Json& response) {
  try {
    const std::int64_t offset = codecs::lenientInt(response.at("offset"));
    const std::int64_t code = integer(response, "errorCode");
    if (code < 1 || code > 3)
      throw std::invalid_argument("unknown errorCode " + std::to_string(code));
    const auto errorCode = static_cast<ErrorCode>(code);
    const auto hasMoreAt = response.find("hasMore");
    const bool hasMore =
        hasMoreAt != response.end() && hasMoreAt->is_boolean() && hasMoreAt->get<bool>();
    // One entry that does not read costs only itself; the page keeps its
    // place in the backend's numbering.
    std::vector<Record> records;
    int pageLength = 0;
    if (const auto found = response.find("activities");
        found != response.end() && found->is_array()) {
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
      model_->setEntries(backendToPresentation(records), static_cast<int>(offset), hasMore,
                         pageLength);
      setErrorCode(errorCode);
    }
  } catch (const std::exception& e) {
    kLog.error(std::string("unreadable activity answer: ") + e.what());
  }
  setLoadingData(false);
}

void ActivityController::loadRecipients(int offset, const char* failure) {
  try {
    const auto response = transactionService_.fetchRecipients(offset, kRecipientsPageSize);
    codecs::RecipientsResponse page =
        codecs::readRecipientsResponse(response.result.value_or(Json()));
    recipientsModel_->addAddresses(std::move(page.addresses), offset, page.hasMore);
  } catch (const std::exception& e) {
    kLog.error(std::string(failure) + e.what());
  }
}

void ActivityController::updateRecipientsModel() {
  loadRecipients(0, "error fetching recipients: ");
}

void ActivityController::loadMoreRecipients() {
  loadRecipients(recipientsModel_->getCount(), "error fetching more recipient entries: ");
}

}  // namespace velkor::wallet_section
