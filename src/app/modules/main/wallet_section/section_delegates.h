#pragma once

namespace velkor::wallet_section {

// What the wallet section offers the sub-modules that report their loading
// to it. The wallet section module implements these; a test can stand in
// for it.
class TransactionsModuleDelegate {
 public:
  virtual ~TransactionsModuleDelegate() = default;
  virtual void transactionsModuleDidLoad() = 0;
};

class SendModuleDelegate {
 public:
  virtual ~SendModuleDelegate() = default;
  virtual void sendModuleDidLoad() = 0;
};

}  // namespace velkor::wallet_section
