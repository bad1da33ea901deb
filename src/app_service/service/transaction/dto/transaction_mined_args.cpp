/*
 * Renders a mined-transaction payload as multi-line text with one field per line, the success flag
 * spelled out and the free text inserted as it is, without escaping.
 */
#include "app_service/service/transaction/dto/transaction_mined_args.h"

namespace velkor::transaction {

std::string toText(const TransactionMinedArgs& args) {
  std::string out = "TransactionMinedArgs(\n";
  out += "    transactionHash: " + args.transactionHash + ",\n";
  out += "    chainId: " + std::to_string(args.chainId) + ",\n";
  out += "    success: " + std::string(args.success ? "true" : "false") + ",\n";
  out += "    data: " + args.data + ",\n";
  out += "    )";
  return out;
}

}  // namespace velkor::transaction
