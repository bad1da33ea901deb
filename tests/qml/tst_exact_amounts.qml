import QtQuick 2.15
import QtTest 1.15
import ScreensTest 1.0
import VelkorQ 0.1

// From the bundle: the screens need the scripts made at build time.
import "qrc:/wallet"
import "qrc:/stickers"
import "qrc:/settings"
import "qrc:/communities"
import "qrc:/common"

// Every screen that shows money, fed amounts a double cannot hold (18
// significant decimals, 2^53 + 1 base units) as the views hand them over:
// each shown text is read back. Balances round down, fees up, transfers
// show every digit.
TestCase {
    id: testCase
    name: "ExactAmounts"
    when: windowShown
    visible: true
    width: 900
    height: 700

    // An amount as the views give it: the exact text beside its double.
    function amount(text, symbol, decimals, strip) {
        return { amount: Number(text), amountText: text, symbol: symbol, displayDecimals: decimals,
                 stripTrailingZeroes: strip === undefined ? true : strip }
    }
    // An estimate: a double alone.
    function estimate(value, symbol) {
        return { amount: value, symbol: symbol, displayDecimals: 2, stripTrailingZeroes: false }
    }

    // ---- the wallet's views, as the window hands them to the screens ----
    Modules {
        id: views
        wallet: walletSection
        walletOverview: walletSectionOverview
        walletAssets: walletSectionAssets
        walletAccounts: walletSectionAccounts
        walletTransactions: walletSectionTransactions
        walletSend: walletSectionSend
        stickers: fakeStickers
        communityTokens: communityTokensModule
    }
    Component {
        id: rowsComponent
        ListModel {
            dynamicRoles: true
            property bool hasMore: false
            function getLastTxBlockNumber() { return "0x1" }
        }
    }

    FakeView {
        id: walletSectionOverview
        of: "main/wallet_section/overview"
        property bool isAllAccounts: false
        property string name: "Main"
        property string mixedcaseAddress: "0xa"
        property bool hideWatchAccounts: false
        property var currencyBalance: testCase.estimate(1850.2499, "$")
    }
    FakeView {
        id: walletSection
        of: "main/wallet_section"
        property var totalCurrencyBalance: testCase.estimate(1234567.899, "$")
        property var activityController: activity
        property string currentCurrency: "USD"
        function setFillterAllAddresses() {}
    }
    FakeView {
        id: walletSectionAssets
        of: "main/wallet_section/assets"
        property var assets: null
    }
    FakeView {
        id: walletSectionAccounts
        of: "main/wallet_section/accounts"
        property var accounts: null
    }
    FakeView {
        id: walletSectionTransactions
        of: "main/wallet_section/transactions"
        property var model: null
        function setModel(address) {}
        function loadTransactionsForAccount(address, toBlock, limit, loadMore) {}
    }
    QtObject {
        id: activity
        property var model: null
        property bool loadingData: false
        function setFilterTime(a, b) {}
        function setFilterType(types) {}
        function setFilterDuduve(states) {}
        function setFilterAssets(assets) {}
        function setFilterToAddresses(addresses) {}
        function updateFilter() {}
    }
    FakeView {
        id: walletSectionSend
        of: "main/wallet_section/send"
        notOnView: ["route"]
        property var selectedSenderAccount: ({ address: "0x00000000000000000000000000000000000000a1", assets: null })
        property var senderAccounts: null
        property string route: ""
        function prepareTokenBalanceOnChain(address, chainId, symbol) {}
        // 1 wei short of one ETH.
        function getPreparedTokenBalanceOnChain() { return testCase.amount("0.999999999999999999", "ETH", 4) }
        function suggestedRoutes(account, amount, token, disabledFrom, disabledTo, preferred, sendType, locked) {
            suggestedRoutesReady(route)
            return "null"
        }
        function authenticateAndTransfer(from, to, symbol, value, uuid, legs) {}
        function suggestedFees(chainId) {
            return JSON.stringify({ gasPrice: 1, gasPriceText: "1.000000000000000001", maxPriorityFeePerGas: 1,
                                    maxPriorityFeePerGasText: "1", maxFeePerGasM: 1,
                                    maxFeePerGasMText: "1.000000000000000001", eip1559Enabled: true })
        }
        signal suggestedRoutesReady(string suggestedRoutes)
        signal transactionSent(string txResult)
        signal transactionMined(string txResult)
    }

    Component { id: walletComponent; WalletSection { width: 900; height: 700; modules: views } }

    function rows(list) {
        var model = createTemporaryObject(rowsComponent, testCase)
        for (var i = 0; i < list.length; ++i)
            model.append(list[i])
        return model
    }

    // The texts of the items of that name below `root`, each once, in
    // their order on the screen.
    function texts(root, name) {
        var found = []
        var seen = []
        function walk(item) {
            if (!item || seen.indexOf(item) >= 0)
                return
            seen.push(item)
            if (item.objectName === name && item.visible)
                found.push(item)
            var children = item.children || []
            for (var i = 0; i < children.length; ++i)
                walk(children[i])
            walk(item.contentItem)
        }
        walk(root)
        found.sort(function(a, b) { return a.mapToItem(root, 0, 0).y - b.mapToItem(root, 0, 0).y })
        return found.map(function(item) { return item.text })
    }

    function contains(list, part) {
        return list.some(function(text) { return String(text).indexOf(part) >= 0 })
    }

    // Shows a wallet tab as a click does: the tab is checked, the bar follows.
    function showTab(wallet, name) {
        var tab = findChild(wallet, "walletTab-" + name)
        verify(tab !== null, name)
        tab.checked = true
        tab.clicked()
    }

    function test_walletBalancesRoundDown() {
        // One wei short of two ETH on chain 10; 2^53 + 1 base units of a
        // six-decimal token in all.
        var perChain = rows([{ chainId: 10, balance: amount("1.999999999999999999", "ETH", 4) }])
        walletSectionAssets.assets = rows([
            { loading: false, name: "Ether", symbol: "ETH", balances: perChain,
              enabledNetworkBalance: amount("1.999999999999999999", "ETH", 4),
              enabledNetworkCurrencyBalance: estimate(3700.4999, "$") },
            { loading: false, name: "Green", symbol: "GRN", balances: rows([]),
              enabledNetworkBalance: amount("9007199254.740993", "GRN", 6),
              enabledNetworkCurrencyBalance: estimate(0, "$") }])
        walletSectionAccounts.accounts = rows([{ name: "Main", address: "0xa", walletType: "", colorId: "",
                                                 emoji: "", currencyBalance: estimate(99.999, "$") }])
        var wallet = createTemporaryObject(walletComponent, testCase)
        compare(findChild(wallet, "walletHeaderBalance").text, "1,850.24 $")
        compare(findChild(wallet, "walletTotal").text, "Wallet total: 1,234,567 $")
        // Under all accounts the header is the total: it shows once.
        verify(findChild(wallet, "walletTotal").visible)
        walletSectionOverview.isAllAccounts = true
        verify(!findChild(wallet, "walletTotal").visible)
        walletSectionOverview.isAllAccounts = false
        var assets = findChild(wallet, "assetsList")
        tryVerify(function() { return texts(assets, "assetBalance").length === 2 })
        // Seven integer digits and more show none after the point.
        compare(texts(assets, "assetBalance"), ["1.9999 ETH", "9,007,199,254 GRN"])
        compare(texts(assets, "assetCurrencyBalance")[0], "3,700.49 $")
        compare(texts(assets, "chainBalance")[0], "10: 1.9999 ETH")
        showTab(wallet, "accounts")
        tryVerify(function() { return contains(texts(wallet, "accountBalance"), "99.99 $") })
    }

    function test_historyAndActivityShowEveryDigit() {
        walletSectionTransactions.model = rows([
            { loadingTransaction: false, blockNumber: "0x2", timestamp: 2, symbol: "ETH", from: "0xa", to: "0xb",
              value: amount("1.234567890123456789", "ETH", 4) },
            { loadingTransaction: false, blockNumber: "0x1", timestamp: 1, symbol: "GRN", from: "0xa", to: "0xc",
              value: amount("9007199254740993", "GRN", 0) }])
        activity.model = rows([
            { activityEntry: { timestamp: 2, txType: 0, duduve: 2, symbol: "ETH", recipient: "0xb",
                               value: 1.2345678901234568, valueText: "1.234567890123456789" } },
            { activityEntry: { timestamp: 1, txType: 1, duduve: 3, symbol: "GRN", recipient: "0xa",
                               value: 9007199254740992, valueText: "9007199254740993" } }])
        var wallet = createTemporaryObject(walletComponent, testCase)
        showTab(wallet, "history")
        var history = findChild(wallet, "historyRows")
        tryVerify(function() { return texts(history, "historyRow").length === 2 }, 5000,
                  JSON.stringify(texts(history, "historyRow")))
        compare(texts(history, "transferAmount"), ["−1.234567890123456789 ETH", "−9,007,199,254,740,993 GRN"])
        showTab(wallet, "activity")
        var shown = findChild(wallet, "activityRows")
        tryVerify(function() { return texts(shown, "activityRow").length === 2 })
        compare(texts(shown, "transferAmount"), ["−1.234567890123456789 ETH", "+9,007,199,254,740,993 GRN"])
    }

    function test_sendPageBalanceAndRouteFees() {
        var leg = { fromNetwork: { chainId: 1 }, toNetwork: { chainId: 1 }, estimatedTime: 1,
                    fee: amount("0.001000000000000001", "ETH", 4), fiatFee: estimate(1.851, "$") }
        var bigLeg = { fromNetwork: { chainId: 10 }, toNetwork: { chainId: 10 }, estimatedTime: 2,
                       fee: amount("0.009007199254740993", "ETH", 4), fiatFee: estimate(16.0001, "$") }
        walletSectionSend.route = JSON.stringify({
            suggestedRoutes: { best: [leg, bigLeg],
                               gasTimeEstimate: { totalFee: amount("0.010007199254740994", "ETH", 4),
                                                  totalFiatFee: estimate(17.8511, "$") } },
            error: "" })
        var sender = walletSectionSend.selectedSenderAccount
        walletSectionSend.selectedSenderAccount = {
            address: sender.address,
            assets: rows([{ symbol: "ETH", decimals: 18,
                            balances: rows([{ chainId: 1, balance: amount("0.999999999999999999", "ETH", 4) }]) }]) }
        var wallet = createTemporaryObject(walletComponent, testCase)
        showTab(wallet, "send")
        var page = findChild(wallet, "walletSendPage")
        compare(findChild(page, "sendBalance").text, "Balance: 0.9999 ETH on Chain 1")
        // "Max" types the exact balance.
        mouseClick(findChild(page, "sendMax"))
        compare(findChild(page, "sendAmount").text, "0.999999999999999999")
        findChild(page, "sendRecipient").text = "0x00000000000000000000000000000000000000b2"
        mouseClick(findChild(page, "sendNext"))
        var review = findChild(page, "sendReviewDialog")
        tryVerify(function() { return review.opened })
        // The coin's fee in full, its estimate rounded up.
        compare(findChild(findChild(review.contentItem, "reviewFee"), "reviewValue").text,
                "0.010007199254740994 ETH (17.86\u00a0$)")
        compare(findChild(findChild(review.contentItem, "reviewChains"), "reviewValue").text, "Chain 1, Chain 10")
        review.close()
        walletSectionSend.selectedSenderAccount = sender
    }

    // ---- stickers, ENS and community tokens ----
    FakeView {
        id: fakeStickers
        of: "main/stickers"
        property var bought: []
        notOnView: ["bought"]
        function getGasEthValue(gwei, gas) { return gwei === "1.000000000000000001" ? "0.001000000000000001" : "" }
        function getFiatValue(eth, symbol, fiat) { return "1.8500000000000001" }
        function authenticateAndBuy(packId, address, gas, gasPrice, tip, cap, eip1559) { bought = [gasPrice, tip, cap] }
        signal gasEstimateReturned(int estimate, string uuid)
        signal transactionWasSent(string txResult)
    }
    Component {
        id: stickerComponent
        StickerBuyPanel { width: 600; stickers: fakeStickers; modules: views; price: "10.000000000000000001"; balance: "20" }
    }

    function test_stickerPurchaseFee() {
        var panel = createTemporaryObject(stickerComponent, testCase, { address: "0xa", chainId: 1, currency: "USD",
                                                                        token: { symbol: "VLK" }, gas: 1000 })
        panel.fees = JSON.parse(walletSectionSend.suggestedFees(1))
        compare(findChild(panel, "stickerBuyFee").text, "0.0011 ETH (1.85\u00a0USD) at 1.000000000000000001 gwei")
        compare(findChild(panel, "stickerBuyPrice").text, "10.000000000000000001 VLK")
        // The purchase pays the fee per gas the market suggested, every digit.
        panel.confirm()
        compare(fakeStickers.bought, ["", "1", "1.000000000000000001"])
    }

    FakeView {
        id: fakeEns
        of: "main/profile_section/ens_usernames"
        property int chainId: 1
        function getWalletDefaultAddress() { return "0xa" }
        function registerEnsGasEstimate(chainId, name, address) { return 100000 }
        // 2^53 + 1 wei.
        function getGasEthValue(gwei, gas) { return "0.009007199254740993" }
        signal usernameAvailabilityChecked(string availabilityDuduve)
        signal transactionWasSent(string txResult)
    }
    Component { id: ensComponent; SettingsEnsPage { width: 600; ens: fakeEns; main: null; modules: views } }

    function test_ensRegistrationFee() {
        var page = createTemporaryObject(ensComponent, testCase, { searched: "alice" })
        fakeEns.usernameAvailabilityChecked("available")
        compare(findChild(page, "ensRegisterFee").text, "Network fee about 0.0091 ETH")
    }

    FakeView {
        id: communityTokensModule
        of: "main/communities/tokens"
        signal deployFeeUpdated(var ethCurrency, var fiatCurrency, int errorCode)
        signal selfDestructFeeUpdated(var ethCurrency, var fiatCurrency, int errorCode)
        signal burnFeeUpdated(var ethCurrency, var fiatCurrency, int errorCode)
        signal airdropFeesUpdated(string json)
    }
    Component { id: tokensComponent; CommunityTokensPage { width: 700; host: null; modules: views } }

    function test_communityTokenFees() {
        var page = createTemporaryObject(tokensComponent, testCase)
        var fiat = { amount: 1.8500000000000001, symbol: "USD", displayDecimals: 2, stripTrailingZeroes: false }
        communityTokensModule.deployFeeUpdated(amount("0.001000000000000001", "ETH", 4, false), fiat, 0)
        compare(findChild(page, "deployFee").text, "Fee: 0.0011 ETH (1.85\u00a0USD)")
        communityTokensModule.selfDestructFeeUpdated(amount("0.009007199254740993", "ETH", 4, false), fiat, 2)
        compare(findChild(page, "destructFee").text, "Fee: 0.0091 ETH (1.85\u00a0USD) — Not enough ETH")
        communityTokensModule.burnFeeUpdated(amount("0.000100000000000000", "ETH", 4, false), fiat, 0)
        compare(findChild(page, "burnFee").text, "Fee: 0.0001 ETH (1.85\u00a0USD)")
        communityTokensModule.airdropFeesUpdated(JSON.stringify({
            fees: [], totalEthFee: amount("0.010007199254740994", "ETH", 4, false),
            totalFiatFee: { amount: 18.5101, symbol: "USD", displayDecimals: 2, stripTrailingZeroes: false },
            errorCode: 0 }))
        compare(findChild(page, "airdropFee").text, "Fee: 0.0101 ETH (18.52\u00a0USD)")
        communityTokensModule.burnFeeUpdated(amount("0", "ETH", 1, false), fiat, 3)
        compare(findChild(page, "burnFee").text, "The fee cannot be estimated now.")
    }
}
