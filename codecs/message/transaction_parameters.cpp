/*
 * Reads a transaction command from JSON through a key table; the amount stays text and the command
 * state stays a plain number.
 */
#include "codecs/message/transaction_parameters.h"

#include "codecs/lenient_fields.h"

namespace velkor::message {

namespace {

using codecs::textField;

// "from" fills fromAddress, while "address" fills a member of its own. "value" is read as text
// because a conversion to a 64-bit integer or a double could lose digits of a large amount.
constexpr codecs::LenientField<TransactionParameters> kFields[] = {
    {"id", textField<&TransactionParameters::id>},
    {"from", textField<&TransactionParameters::fromAddress>},
    {"address", textField<&TransactionParameters::address>},
    {"contract", textField<&TransactionParameters::contract>},
    {"value", textField<&TransactionParameters::value>},
    {"transactionHash", textField<&TransactionParameters::transactionHash>},
    {"commandState", codecs::intField<&TransactionParameters::commandState>},
    {"signature", textField<&TransactionParameters::signature>},
};

}  // namespace

TransactionParameters toTransactionParameters(const nlohmann::ordered_json& value) {
  TransactionParameters parameters;
  codecs::readLenientFields<TransactionParameters>(value, kFields, parameters);
  return parameters;
}

}  // namespace velkor::message
