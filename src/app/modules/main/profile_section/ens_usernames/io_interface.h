/*
 * Defines what the page's module offers to its view and to its controller, so that neither depends
 * on the concrete class. Calls come from two sides: the controller reports events and the
 * authentication answer, while the remaining methods serve the page's lifecycle and its user
 * requests. Each method has a body that ends in `unimplemented`, so a subclass compiles without
 * overriding everything and a forgotten override shows up only when it is called.
 */
#pragma once

#include <cstdint>
#include <string>

#include "app/modules/shared/value_error.h"
#include "qml_bridge/logic/q_variant.h"

namespace velkor::profile_section::ens_usernames {

using shared::unimplemented;

// The ENS usernames page's access interface. GUI thread only.
class EnsUsernamesInterface {
 public:
  // Has to be spelled out, because declaring the copy constructor, even as deleted, removes the
  // implicit default one. The deleted copies also rule out moves, so an object stays where the
  // controller's reference to it points.
  EnsUsernamesInterface() = default;
  EnsUsernamesInterface(const EnsUsernamesInterface&) = delete;
  EnsUsernamesInterface& operator=(const EnsUsernamesInterface&) = delete;
  // Virtual so that a module can be destroyed through a pointer to this interface.
  virtual ~EnsUsernamesInterface() = default;

  virtual void dispose() { unimplemented(); }
  virtual void load() { unimplemented(); }
  // The bodies with a result have no return statement. They are valid only because `unimplemented`
  // does not come back; running off their end would be undefined.
  [[nodiscard]] virtual bool isLoaded() const { unimplemented(); }
  [[nodiscard]] virtual qml::QVariant getModuleAsVariant() const { unimplemented(); }
  // This one, the next three and `onUserAuthenticated` are called by the controller's event
  // handlers. A module used with that controller must override all five.
  virtual void ensUsernameAvailabilityChecked(const std::string& /*availabilityDuduve*/) {
    unimplemented();
  }
  // The chain id and name identify the request being answered. The address and public key are
  // neighbouring strings, so an override has to keep their order.
  virtual void onDetailsForEnsUsername(std::int64_t /*chainId*/, const std::string& /*ensUsername*/,
                                       const std::string& /*address*/,
                                       const std::string& /*pubkey*/, bool /*isVelkor*/,
                                       std::int64_t /*expirationTime*/) {
    unimplemented();
  }
  virtual void ensTransactionConfirmed(const std::string& /*trxType*/,
                                       const std::string& /*ensUsername*/,
                                       const std::string& /*transactionHash*/) {
    unimplemented();
  }
  // Has the same signature as the confirmed case; only the method called tells the two outcomes
  // apart.
  virtual void ensTransactionReverted(const std::string& /*trxType*/,
                                      const std::string& /*ensUsername*/,
                                      const std::string& /*transactionHash*/) {
    unimplemented();
  }
  virtual void viewDidLoad() { unimplemented(); }
  virtual void checkEnsUsernameAvailability(const std::string& /*desiredEnsUsername*/,
                                            bool /*velkorDomain*/) {
    unimplemented();
  }
  // Gives just the number, where the controller supplies the list of pending names.
  [[nodiscard]] virtual std::int64_t numOfPendingEnsUsernames() { unimplemented(); }
  virtual void fetchDetailsForEnsUsername(std::int64_t /*chainId*/,
                                          const std::string& /*ensUsername*/) {
    unimplemented();
  }
  [[nodiscard]] virtual std::int64_t setPubKeyGasEstimate(std::int64_t /*chainId*/,
                                                          const std::string& /*ensUsername*/,
                                                          const std::string& /*address*/) {
    unimplemented();
  }
  // Takes no password. It arrives later through `onUserAuthenticated`, which brings nothing else
  // along, so an implementation has to keep these arguments until then. The same holds for
  // releasing and registering.
  virtual void authenticateAndSetPubKey(std::int64_t /*chainId*/,
                                        const std::string& /*ensUsername*/,
                                        const std::string& /*address*/, const std::string& /*gas*/,
                                        const std::string& /*gasPrice*/,
                                        const std::string& /*maxPriorityFeePerGas*/,
                                        const std::string& /*maxFeePerGas*/,
                                        bool /*eip1559Enabled*/) {
    unimplemented();
  }
  [[nodiscard]] virtual bool removeEnsUsername(std::int64_t /*chainId*/,
                                               const std::string& /*ensUsername*/) {
    unimplemented();
  }
  [[nodiscard]] virtual std::int64_t releaseEnsEstimate(std::int64_t /*chainId*/,
                                                        const std::string& /*ensUsername*/,
                                                        const std::string& /*address*/) {
    unimplemented();
  }
  virtual void authenticateAndReleaseEns(std::int64_t /*chainId*/,
                                         const std::string& /*ensUsername*/,
                                         const std::string& /*address*/, const std::string& /*gas*/,
                                         const std::string& /*gasPrice*/,
                                         const std::string& /*maxPriorityFeePerGas*/,
                                         const std::string& /*maxFeePerGas*/,
                                         bool /*eip1559Enabled*/) {
    unimplemented();
  }
  // Receives no chain id, unlike adding a name through the controller, so the implementation has
  // to obtain it, for example from the controller's `getChainId`.
  virtual void connectOwnedUsername(const std::string& /*ensUsername*/, bool /*isVelkor*/) {
    unimplemented();
  }
  [[nodiscard]] virtual std::string getEnsRegisteredAddress() { unimplemented(); }
  [[nodiscard]] virtual std::int64_t registerEnsGasEstimate(std::int64_t /*chainId*/,
                                                            const std::string& /*ensUsername*/,
                                                            const std::string& /*address*/) {
    unimplemented();
  }
  virtual void authenticateAndRegisterEns(
      std::int64_t /*chainId*/, const std::string& /*ensUsername*/, const std::string& /*address*/,
      const std::string& /*gas*/, const std::string& /*gasPrice*/,
      const std::string& /*maxPriorityFeePerGas*/, const std::string& /*maxFeePerGas*/,
      bool /*eip1559Enabled*/) {
    unimplemented();
  }
  [[nodiscard]] virtual std::string getVLKBalance() { unimplemented(); }
  [[nodiscard]] virtual std::string getWalletDefaultAddress() { unimplemented(); }
  [[nodiscard]] virtual std::string getCurrentCurrency() { unimplemented(); }
  // The amount and the result are both text. The symbols serve to look up the price, which
  // `fiatValueText` then takes as a number.
  [[nodiscard]] virtual std::string getFiatValue(const std::string& /*cryptoBalance*/,
                                                 const std::string& /*cryptoSymbol*/,
                                                 const std::string& /*fiatSymbol*/) {
    unimplemented();
  }
  // The way back from fiat to token; the symbols keep the same order as above, token first,
  // although the amount is now in fiat.
  [[nodiscard]] virtual std::string getCryptoValue(const std::string& /*fiatAmount*/,
                                                   const std::string& /*cryptoSymbol*/,
                                                   const std::string& /*fiatSymbol*/) {
    unimplemented();
  }
  // Must return a text even where `gasEthValueText` gives no value, so the implementation has to
  // choose one for that case.
  [[nodiscard]] virtual std::string getGasEthValue(const std::string& /*gweiValue*/,
                                                   const std::string& /*gasLimit*/) {
    unimplemented();
  }
  [[nodiscard]] virtual std::string getVelkorToken() { unimplemented(); }
  [[nodiscard]] virtual std::int64_t getChainIdForEns() { unimplemented(); }
  virtual void setPrefferedEnsUsername(const std::string& /*ensUsername*/) { unimplemented(); }
  // Comes only for requests made with this page's id. It does not say which transaction was
  // waiting, and the password may be empty, so an implementation has to handle that case.
  virtual void onUserAuthenticated(const std::string& /*password*/) { unimplemented(); }
};

}  // namespace velkor::profile_section::ens_usernames
