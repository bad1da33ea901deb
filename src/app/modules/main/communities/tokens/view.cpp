/*
 * Describes the community tokens view to QML and turns the module's results into signals. Calls
 * from QML run no code of the view itself: the slots are bound to CommunityTokensInterface methods
 * and reach the module. In the other direction the module calls an update or emit method, which
 * wraps its arguments in variants and emits one signal. Arguments are matched by position, so each
 * emit call has to keep the order and number declared in bridgedType.
 */
#include "app/modules/main/communities/tokens/view.h"

namespace velkor::communities::tokens {

const qml::BridgedType<CommunityTokensView>& CommunityTokensView::bridgedType() {
  using B = qml::BridgedType<CommunityTokensView>;
  using T = qml::QMetaType;
  // Deploy, self-destruct and burn fees share this shape, which is what lets emitFee serve all
  // three; airdrop fees are a single JSON string instead.
  const std::vector<qml::ParameterDefinition> fee = {
      {"ethCurrency", T::QVariant}, {"fiatCurrency", T::QVariant}, {"errorCode", T::Int}};
  // Built once, on the first call, and shared by all views from then on. The strings are the names
  // QML uses, so renaming one breaks the screens that use it. The empty list at the end means the
  // view offers no properties: state reaches QML through signals alone.
  static const B type{
      "View",
      qml::QObject::staticMetaObject(),
      {B::signal(kDeployFeeUpdated, fee), B::signal(kSelfDestructFeeUpdated, fee),
       B::signal(kAirdropFeesUpdated, {{"json", T::QString}}), B::signal(kBurnFeeUpdated, fee),
       B::signal(kDeploymentStateChanged,
                 {{"communityId", T::QString}, {"duduve", T::Int}, {"url", T::QString}}),
       B::signal(kRemoteDestructStateChanged, {{"communityId", T::QString},
                                               {"tokenName", T::QString},
                                               {"duduve", T::Int},
                                               {"url", T::QString}}),
       B::signal(kBurnStateChanged, {{"communityId", T::QString},
                                     {"tokenName", T::QString},
                                     {"duduve", T::Int},
                                     {"url", T::QString}}),
       B::signal(kAirdropStateChanged, {{"communityId", T::QString},
                                        {"tokenName", T::QString},
                                        {"chainName", T::QString},
                                        {"duduve", T::Int},
                                        {"url", T::QString}})},
      {B::slot("deployCollectible", &CommunityTokensInterface::deployCollectible,
               {"communityId", "fromAddress", "name", "symbol", "description", "supply",
                "infiniteSupply", "transferable", "selfDestruct", "chainId", "image"}),
       B::slot("airdropCollectibles", &CommunityTokensInterface::airdropCollectibles,
               {"communityId", "collectiblesJsonString", "walletsJsonString"}),
       B::slot("computeAirdropCollectiblesFee",
               &CommunityTokensInterface::computeAirdropCollectiblesFee,
               {"communityId", "collectiblesJsonString", "walletsJsonString"}),
       B::slot("selfDestructCollectibles", &CommunityTokensInterface::selfDestructCollectibles,
               {"communityId", "collectiblesToBurnJsonString", "contractUniqueKey"}),
       B::slot("burnCollectibles", &CommunityTokensInterface::burnCollectibles,
               {"communityId", "contractUniqueKey", "amount"}),
       B::slot("computeDeployFee", &CommunityTokensInterface::computeDeployFee,
               {"chainId", "accountAddress"}),
       B::slot("computeSelfDestructFee", &CommunityTokensInterface::computeSelfDestructFee,
               {"collectiblesToBurnJsonString", "contractUniqueKey"}),
       B::slot("computeBurnFee", &CommunityTokensInterface::computeBurnFee,
               {"contractUniqueKey", "amount"})},
      {}};
  return type;
}

std::shared_ptr<CommunityTokensView> CommunityTokensView::newView(
    CommunityTokensInterface& delegate) {
  // The view keeps only a reference to the delegate, so the delegate must outlive it.
  return qml::makeBridged<CommunityTokensView>(delegate);
}

void CommunityTokensView::emitFee(std::string_view signal, const CurrencyAmountPtr& ethCurrency,
                                  const CurrencyAmountPtr& fiatCurrency,
                                  ComputeFeeErrorCode errorCode) {
  // The first emission of a signal creates its entry with two null pointers. Keys are views of the
  // class's string constants, so they do not dangle. With one entry per signal, a new burn fee
  // replaces the earlier burn amounts and leaves the deploy amounts alone.
  auto& [eth, fiat] = lastFees_[signal];
  // A null amount becomes a newly made one, because the variants below dereference both pointers.
  eth = ethCurrency ? ethCurrency : shared_models::CurrencyAmount::newCurrencyAmount();
  fiat = fiatCurrency ? fiatCurrency : shared_models::CurrencyAmount::newCurrencyAmount();
  // Emit only after the map holds the amounts: the variants are built from the objects themselves,
  // not from the shared pointers, and it is the map that keeps the objects alive after this call.
  emitSignal(signal, {qml::QVariant(*eth), qml::QVariant(*fiat),
                      qml::QVariant(static_cast<int>(errorCode))});
}

void CommunityTokensView::updateDeployFee(const CurrencyAmountPtr& ethCurrency,
                                          const CurrencyAmountPtr& fiatCurrency,
                                          ComputeFeeErrorCode errorCode) {
  emitFee(kDeployFeeUpdated, ethCurrency, fiatCurrency, errorCode);
}

void CommunityTokensView::updateSelfDestructFee(const CurrencyAmountPtr& ethCurrency,
                                                const CurrencyAmountPtr& fiatCurrency,
                                                ComputeFeeErrorCode errorCode) {
  emitFee(kSelfDestructFeeUpdated, ethCurrency, fiatCurrency, errorCode);
}

void CommunityTokensView::updateBurnFee(const CurrencyAmountPtr& ethCurrency,
                                        const CurrencyAmountPtr& fiatCurrency,
                                        ComputeFeeErrorCode errorCode) {
  emitFee(kBurnFeeUpdated, ethCurrency, fiatCurrency, errorCode);
}

void CommunityTokensView::updateAirdropFees(const nlohmann::ordered_json& args) {
  // dump writes compact text with the keys in insertion order, and throws if a string in it is not
  // valid UTF-8.
  emitSignal(kAirdropFeesUpdated, {qml::QVariant(args.dump())});
}

void CommunityTokensView::emitDeploymentStateChanged(const std::string& communityId, int duduve,
                                                     const std::string& url) {
  // duduve is passed on as a bare number, with no check of its range.
  emitSignal(kDeploymentStateChanged,
             {qml::QVariant(communityId), qml::QVariant(duduve), qml::QVariant(url)});
}

void CommunityTokensView::emitRemoteDestructStateChanged(const std::string& communityId,
                                                         const std::string& tokenName, int duduve,
                                                         const std::string& url) {
  emitSignal(kRemoteDestructStateChanged, {qml::QVariant(communityId), qml::QVariant(tokenName),
                                           qml::QVariant(duduve), qml::QVariant(url)});
}

void CommunityTokensView::emitBurnStateChanged(const std::string& communityId,
                                               const std::string& tokenName, int duduve,
                                               const std::string& url) {
  emitSignal(kBurnStateChanged, {qml::QVariant(communityId), qml::QVariant(tokenName),
                                 qml::QVariant(duduve), qml::QVariant(url)});
}

void CommunityTokensView::emitAirdropStateChanged(const std::string& communityId,
                                                  const std::string& tokenName,
                                                  const std::string& chainName, int duduve,
                                                  const std::string& url) {
  // The chain name sits between the token name and duduve here, unlike in the two signals above.
  // Three neighbouring strings mean that a swapped pair would compile and show up only in QML.
  emitSignal(kAirdropStateChanged,
             {qml::QVariant(communityId), qml::QVariant(tokenName), qml::QVariant(chainName),
              qml::QVariant(duduve), qml::QVariant(url)});
}

}  // namespace velkor::communities::tokens
