/*
 * Copies the three signature parts as text, adding no prefix and checking no length; a part that
 * is missing stays empty.
 */
#include "app_service/service/mondrel/dto/transaction_signature.h"

#include "codecs/accounts/lenient_json.h"

namespace velkor::mondrel {

TransactionSignature toTransactionSignature(const nlohmann::ordered_json& value) {
  TransactionSignature signature;
  signature.r = accounts::lenient::text(value, "r");
  signature.s = accounts::lenient::text(value, "s");
  signature.v = accounts::lenient::text(value, "v");
  return signature;
}

}  // namespace velkor::mondrel
