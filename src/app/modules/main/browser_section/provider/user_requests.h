#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/modules/main/browser_section/provider/page_request_details.h"
#include "app/modules/main/browser_section/provider/transaction_summary.h"

namespace velkor::browser_section {

enum class UserRequestKind { Connect, Sign, Send };

// A page's request that waits for the person. It keeps the origin of the page
// that asked: the answer, and a grant, go to that origin whatever the tab
// shows by then.
struct UserRequest {
  std::string tab;
  std::string origin;
  UserRequestKind kind = UserRequestKind::Connect;
  PageRequestDetails details;
  // Answered yes; waits for the user's password.
  bool confirmed = false;
  // A transaction's fee, once its gas and price are known, or why not.
  std::optional<codecs::UInt256> gas;
  // The most it pays per gas: a legacy gasPrice or a type-2 max fee.
  std::optional<codecs::UInt256> gasPrice;
  // A type-2 transaction's tip: the page's, or the node's where the page
  // named no fees.
  std::optional<codecs::UInt256> tip;
  // Where the page named no fees, on a chain with a base fee: the latest
  // base fee and the tip the node suggests, the max fee made of both.
  std::optional<codecs::UInt256> baseFee;
  std::optional<codecs::UInt256> nodeTip;
  std::string feeError;
  // The page's own nonce, held back from the screen until the chain says
  // it is the account's next.
  std::optional<codecs::UInt256> nonce;
  bool nonceChecked = true;
  [[nodiscard]] std::optional<TransactionFee> fee() const {
    if (!gas || !gasPrice) return std::nullopt;
    return TransactionFee{*gas, *gasPrice};
  }
};

// Every tab's waiting requests, each tab's in the order they came, and the
// origin of the page each tab shows. Only a tab's first request is shown; the
// others wait behind it. Owned by the provider module; GUI thread only.
class UserRequests {
 public:
  // The origin of the tab's page; empty for a tab never told of one.
  void setPage(const std::string& tab, const std::string& origin) { tabs_[tab].origin = origin; }
  [[nodiscard]] std::string page(const std::string& tab) const;

  void add(UserRequest request);
  [[nodiscard]] UserRequest* first(const std::string& tab);
  [[nodiscard]] std::size_t count(const std::string& tab) const;
  [[nodiscard]] UserRequest* find(const std::string& tab, const std::string& payloadMethod);
  std::optional<UserRequest> takeFirst(const std::string& tab);
  // The tab's request of that payload method, wherever it waits.
  std::optional<UserRequest> take(const std::string& tab, const std::string& payloadMethod);
  // Every request of the tab, in order; with `forgetTab` its page too.
  std::vector<UserRequest> takeAll(const std::string& tab, bool forgetTab);

 private:
  struct Tab {
    std::string origin;
    std::deque<UserRequest> requests;
  };
  std::map<std::string, Tab> tabs_;
};

}  // namespace velkor::browser_section
