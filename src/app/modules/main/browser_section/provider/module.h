#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/modules/main/browser_section/io_interface.h"
#include "app/modules/main/browser_section/provider/controller.h"
#include "app/modules/main/browser_section/provider/io_interface.h"
#include "app/modules/main/browser_section/provider/page_gate.h"
#include "app/modules/main/browser_section/provider/page_request_details.h"
#include "app/modules/main/browser_section/provider/user_requests.h"
#include "app/modules/main/browser_section/provider/view.h"

namespace velkor::browser_section {

// The bridge between the pages and the backend's web3 provider:
// "providerModule" for QML. A page's accounts need the "web3" permission of
// its origin (scheme, host and port of the page that asked, which the
// screens write into every request) for the dapps address; signing and
// sending need that and the user's password. What needs the person waits in
// its tab's queue and is shown one at a time; a request that may not go on
// is answered at once with an EIP-1193 error, and every request gets one
// answer. Owned by the browser section; GUI thread only.
class ProviderModule final : public ProviderInterface {
 public:
  ProviderModule(BrowserSectionInterface& delegate, core::EventEmitter& events,
                 settings::SettingsService& settingsService,
                 network::NetworkService& networkService,
                 provider::ProviderService& providerService,
                 dapp_permissions::DappPermissionsService& dappPermissionsService,
                 token::TokenService& tokenService,
                 transaction::TransactionService& transactionService);
  ~ProviderModule() override;

  void dispose() override;
  void load() override;
  [[nodiscard]] bool isLoaded() const override { return moduleLoaded_; }
  void setDappsAddress(const std::string& value) override { controller_->setDappsAddress(value); }
  void onDappAddressChanged(const std::string& value) override {
    view_->setDappsAddressValue(value);
  }
  void postMessage(const std::string& payloadMethod, const std::string& requestType,
                   const std::string& message) override;
  [[nodiscard]] provider::EnsResourceUrl ensResourceURL(const std::string& ens,
                                                        const std::string& url) override {
    return controller_->ensResourceURL(ens, url);
  }
  void onPostMessage(const std::string& payloadMethod, const std::string& result,
                     const std::string& chainId) override;
  void viewDidLoad() override;
  void updateNetwork(const network::NetworkDto& network) override;
  void authenticateToPostMessage(const std::string& payloadMethod, const std::string& requestType,
                                 const std::string& message) override;
  void onUserAuthenticated(const std::string& password) override;
  void askUser(const std::string& tab, const std::string& payloadMethod,
               const std::string& requestType, const std::string& message) override;
  [[nodiscard]] std::string userRequest(const std::string& tab) override;
  void answerUserRequest(const std::string& tab, const std::string& payloadMethod,
                         bool accepted) override;
  void pageChanged(const std::string& tab, const std::string& url) override;
  void tabClosed(const std::string& tab) override;

  [[nodiscard]] ProviderView& view() const { return *view_; }
  // Requests of the tab that wait for the person, the one shown included.
  [[nodiscard]] std::size_t waitingRequests(const std::string& tab) const {
    return requests_.count(tab);
  }
  // Requests confirmed by the person that wait for the password.
  [[nodiscard]] std::size_t pendingAuthentications() const { return authentications_.size(); }

 private:
  // A confirmed request waiting for the password; only the first is asked for.
  struct Authentication {
    PageRequestDetails details;
    // Empty for a request QML sent straight to authentication.
    std::string tab;
    // Answered already (its page went away) while its password was asked for.
    bool abandoned = false;
  };
  // What the module asks the chain of a transaction in a tab's queue.
  enum class Lookup {
    Gas,      // eth_estimateGas
    Price,    // eth_gasPrice, for a legacy transaction
    BaseFee,  // the latest block's base fee
    Tip,      // eth_maxPriorityFeePerGas
    Nonce,    // the account's next nonce, for a page's own
  };
  struct ChainLookup {
    std::string tab;
    std::string payloadMethod;
    Lookup what = Lookup::Gas;
  };

  // Whether the request may go on; answers the page when it may not.
  bool admit(const PageRequestDetails& request, const PageJson& parsed, bool authenticated);
  void answerError(const PageRequestDetails& request, const PageJson& parsed, int code,
                   std::string_view text) const;
  void answerError(const PageRequestDetails& request, int code, std::string_view text) const;
  void answerResult(const PageRequestDetails& request, const PageJson& parsed,
                    const PageJson& result) const;
  // The browser works on one chain: a switch to it answers null; to another
  // chain of the wallet 4901 (the provider is not on the chain asked for),
  // which tells the page not to add the chain; to a chain the wallet does
  // not hold 4902. Each names the browser's chain.
  void switchChain(const PageRequestDetails& request, const PageJson& parsed);
  // The page gives up its accounts: its origin's grant goes, for every
  // account.
  void revokeAccounts(const std::string& tab, const PageRequestDetails& request,
                      const PageJson& parsed);
  [[nodiscard]] bool connected(const std::string& origin);
  // Shows the tab's next request, first settling what needs no one.
  void showNext(const std::string& tab);
  void confirm(UserRequest& request);
  void answerConnect(const UserRequest& request);
  // Answers every request of the tab with 4001 and drops their passwords.
  void abandonTab(const std::string& tab, bool closed);
  void askNextAuthentication();
  void postAuthenticated(const Authentication& authentication, const std::string& password);
  // Asks the chain what the transaction's fee and nonce need; a page's own
  // nonce holds the request back from the screen until it is checked.
  void lookUp(UserRequest& request);
  void postLookup(const UserRequest& request, Lookup what, const PageJson& params,
                  std::int64_t chainId);
  void followSentTransfer(const std::string& payloadMethod, const std::string& result);
  void onLookupAnswer(const std::string& payloadMethod, const std::string& result);
  // A type-2 fee once the base fee and the node's tip are known.
  static void settleDynamicFee(UserRequest& request);
  // Refuses the request before it is shown when the page's nonce is not the
  // account's next one; answers whether it was refused.
  bool refuseNonce(UserRequest& request, const std::optional<codecs::UInt256>& next);
  [[nodiscard]] PageJson describe(const UserRequest& request);

  BrowserSectionInterface& delegate_;
  std::shared_ptr<ProviderView> view_;
  qml::QVariant viewVariant_;
  bool moduleLoaded_ = false;
  std::unique_ptr<ProviderController> controller_;
  UserRequests requests_;
  std::deque<Authentication> authentications_;
  bool askingPassword_ = false;
  std::map<std::string, ChainLookup> lookups_;
  // The transactions sent and not yet answered, by request: who sends to
  // whom on which chain, to follow the answer's hash to its receipt.
  struct SentTransfer {
    std::string from;
    std::string to;
    std::int64_t chainId = 0;
  };
  std::map<std::string, SentTransfer> sentTransfers_;
  std::uint64_t nextLookup_ = 1;
  bool disposed_ = false;
};

}  // namespace velkor::browser_section
