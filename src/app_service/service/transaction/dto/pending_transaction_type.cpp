#include "app_service/service/transaction/dto/pending_transaction_type.h"

namespace velkor::transaction {

std::string_view name(PendingTransactionType kind) {
  switch (kind) {
    case PendingTransactionType::RegisterENS:
      return "RegisterENS";
    case PendingTransactionType::SetPubKey:
      return "SetPubKey";
    case PendingTransactionType::ReleaseENS:
      return "ReleaseENS";
    case PendingTransactionType::BuyStickerPack:
      return "BuyStickerPack";
  }
  return "";
}

std::string event(PendingTransactionType kind) { return "transaction:" + std::string(name(kind)); }

}  // namespace velkor::transaction
