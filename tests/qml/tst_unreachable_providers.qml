import QtQuick 2.15
import QtTest 1.15
import ScreensTest 1.0
import VelkorQ 0.1

import "qrc:/wallet"
import "qrc:/shell"
import "qrc:/common"
import VelkorQ.Core.Theme 0.1

// When the chains or the price provider cannot be reached, the banner says
// which and what that leaves out, and the wallet shows no zero it did not
// read: a chain down reads "cannot be reached" (with its last known amount),
// and the totals say what they leave out.
TestCase {
    id: testCase
    name: "UnreachableProviders"
    when: windowShown
    visible: true
    width: 900
    height: 700

    function amount(text, symbol) {
        return { amount: Number(text), amountText: text, symbol: symbol, displayDecimals: 2, stripTrailingZeroes: true }
    }

    // ---- the views, as the window hands them on ----
    Modules {
        id: views
        networkConnection: networkConnectionModule
        networks: networksModule
        wallet: walletSection
        walletOverview: walletSectionOverview
        walletAssets: walletSectionAssets
        walletAccounts: walletSectionAccounts
        walletSend: fakeSend
    }
    QtObject {
        id: blockchains
        property bool completelyDown: false
        property int connectionState: 0
        property string chainIds: ""
    }
    QtObject {
        id: market
        property bool completelyDown: false
        property int connectionState: 0
        property string chainIds: ""
    }
    QtObject {
        id: collectibles
        property bool completelyDown: false
        property int connectionState: 0
        property string chainIds: ""
    }
    FakeView {
        id: networkConnectionModule
        of: "main/network_connection"
        property var blockchainNetworkConnection: blockchains
        property var marketValuesNetworkConnection: market
        property var collectiblesNetworkConnection: collectibles
        property var retried: []
        notOnView: ["retried"]
        function refreshBlockchainValues() { retried = retried.concat(["blockchains"]) }
        function refreshMarketValues() { retried = retried.concat(["market"]) }
        function refreshCollectiblesValues() { retried = retried.concat(["collectibles"]) }
    }
    QtObject {
        id: chainNames
        function getNetworkFullName(chainId) {
            return chainId === 1 ? "Ethereum Mainnet" : chainId === 10 ? "Optimism" : chainId === 42161 ? "Arbitrum" : ""
        }
    }
    FakeView {
        id: networksModule
        of: "main/wallet_section/networks"
        property var all: chainNames
        property bool areTestNetworksEnabled: false
    }
    FakeView {
        id: walletSectionOverview
        of: "main/wallet_section/overview"
        property bool isAllAccounts: true
        property string name: ""
        property string mixedcaseAddress: ""
        property bool hideWatchAccounts: false
        property var currencyBalance: testCase.amount("0", "$")
    }
    FakeView {
        id: walletSection
        of: "main/wallet_section"
        property var totalCurrencyBalance: walletSectionOverview.currencyBalance
        property var activityController: null
        property string currentCurrency: "USD"
    }
    FakeView {
        id: walletSectionAssets
        of: "main/wallet_section/assets"
        property var assets: assetRows
    }
    ListModel { id: assetRows; dynamicRoles: true }
    FakeView {
        id: walletSectionAccounts
        of: "main/wallet_section/accounts"
        property var accounts: accountRows
    }
    ListModel { id: accountRows; dynamicRoles: true }
    Component { id: balancesComponent; ListModel { dynamicRoles: true } }

    Component { id: bannersComponent; ConnectionBanners { width: 900; modules: views } }
    Component { id: walletComponent; WalletSection { width: 900; height: 700; modules: views } }
    // The send page's module: each chain's balance as the token's rows hold it.
    FakeView {
        id: fakeSend
        of: "main/wallet_section/send"
        property var selectedSenderAccount: ({ name: "Main", address: "0x00000000000000000000000000000000000000a1",
                                               assets: assetRows })
        property int preparedChain: 0
        property int routesAsked: 0
        notOnView: ["preparedChain", "routesAsked"]
        function prepareTokenBalanceOnChain(address, chainId, symbol) { preparedChain = chainId }
        function getPreparedTokenBalanceOnChain() {
            var balances = assetRows.get(0).balances
            for (var i = 0; i < balances.count; ++i) {
                if (balances.get(i).chainId === preparedChain)
                    return balances.get(i).balance
            }
            return null
        }
        function suggestedRoutes() { ++routesAsked; return "null" }
        signal suggestedRoutesReady(string suggestedRoutes)
        signal transactionSent(string txResult)
        signal transactionMined(string txResult)
    }
    Component { id: sendComponent; WalletSendPage { width: 800; modules: views } }

    function init() {
        Theme.updateFontSize(Theme.FontSizeM)
        blockchains.completelyDown = false
        blockchains.connectionState = 0
        blockchains.chainIds = ""
        market.connectionState = 0
        market.completelyDown = false
        collectibles.connectionState = 0
        networkConnectionModule.retried = []
        assetRows.clear()
        accountRows.clear()
        walletSectionOverview.currencyBalance = amount("0", "$")
    }
    function setChains(state, down, ids) {
        blockchains.connectionState = state
        blockchains.completelyDown = down
        blockchains.chainIds = ids
    }
    function banner(root, key) {
        return findChild(root, "connectionBanner-" + key)
    }

    function test_theBannerNamesWhatIsDown_data() {
        return [
            { tag: "nothing down", state: 0, down: false, ids: "", text: "" },
            { tag: "one chain", state: 1, down: false, ids: "10",
              text: "Optimism cannot be reached: its balances are not current." },
            { tag: "two chains", state: 1, down: false, ids: "10;42161",
              text: "Optimism and Arbitrum cannot be reached: their balances are not current." },
            { tag: "all of them", state: 1, down: true, ids: "1;10;42161",
              text: "The chains cannot be reached: balances are not current and nothing can be sent." },
            { tag: "a retry under way", state: 2, down: true, ids: "1;10;42161", text: "Trying the chains again…" }
        ]
    }
    function test_theBannerNamesWhatIsDown(data) {
        var banners = createTemporaryObject(bannersComponent, testCase)
        setChains(data.state, data.down, data.ids)
        var chains = banner(banners, "blockchains")
        compare(chains.visible, data.text !== "")
        compare(findChild(chains, "connectionBannerText").text, data.text)
        compare(findChild(chains, "connectionBannerRetry").enabled, data.state !== 2)
    }

    function test_eachBannerRetriesItsProvider() {
        var banners = createTemporaryObject(bannersComponent, testCase)
        setChains(1, false, "10")
        market.connectionState = 1
        market.completelyDown = true
        compare(findChild(banner(banners, "market"), "connectionBannerText").text,
                "Prices cannot be fetched: amounts in your currency are not current.")
        verify(!banner(banners, "collectibles").visible)
        waitForRendering(banners)
        mouseClick(findChild(banner(banners, "market"), "connectionBannerRetry"))
        mouseClick(findChild(banner(banners, "blockchains"), "connectionBannerRetry"))
        compare(networkConnectionModule.retried, ["market", "blockchains"])
    }

    function texts(root, name) {
        var found = []
        var seen = []
        function walk(item) {
            if (!item || seen.indexOf(item) >= 0)
                return
            seen.push(item)
            if (item.objectName === name && item.visible)
                found.push(item.text)
            for (var i = 0; i < item.children.length; ++i)
                walk(item.children[i])
            if (item.contentItem && item.contentItem !== item)
                walk(item.contentItem)
        }
        walk(root)
        return found
    }
    function asset(name, symbol, perChain) {
        var balances = createTemporaryObject(balancesComponent, testCase)
        perChain.forEach(function (entry) { balances.append({ chainId: entry[0], balance: amount(entry[1], symbol) }) })
        assetRows.append({ loading: false, name: name, symbol: symbol, balances: balances,
                           enabledNetworkBalance: amount(perChain.length ? perChain[0][1] : "0", symbol),
                           enabledNetworkCurrencyBalance: amount("0", "$") })
    }
    function ether(perChain) { asset("Ether", "ETH", perChain) }

    function test_aChainDownShowsNoZeroItDidNotRead() {
        setChains(1, false, "10;42161")
        ether([[1, "2"], [10, "0"], [42161, "0.5"]])
        walletSectionOverview.currencyBalance = amount("4000", "$")
        var wallet = createTemporaryObject(walletComponent, testCase)
        var rows = texts(wallet, "chainBalance")
        verify(rows.indexOf("Ethereum Mainnet: 2 ETH") >= 0, JSON.stringify(rows))
        verify(rows.indexOf("Optimism: cannot be reached") >= 0, JSON.stringify(rows))
        verify(rows.indexOf("Arbitrum: cannot be reached, last known 0.5 ETH") >= 0, JSON.stringify(rows))
        // The header is one line: of more chains down it says how many.
        compare(findChild(wallet, "walletHeaderBalance").text, "4,000 $ (without 2 chain(s))")
        compare(findChild(wallet, "walletHeaderBalance").lineCount, 1)
        compare(texts(wallet, "assetBalance"), ["2 ETH"])
    }

    function test_everyChainDown_data() {
        return [
            // The header is one line: the banner above says why.
            { tag: "nothing read: not known, in words", total: "0", held: "0", header: "not known",
              said: "not known while the chains cannot be reached", asset: "not known: its chains cannot be reached" },
            { tag: "read before: the last known", total: "12.5", held: "1",
              header: "12.5 $ (last known)", said: "12.5 $ (last known)", asset: "1 ETH (last known)" }
        ]
    }
    // The chain's coin and a token read alike, and so does each account's
    // row: the last known amount marked, or not known in words.
    function test_everyChainDown(data) {
        setChains(1, true, "1;10")
        ether([[1, data.held], [10, "0"]])
        asset("Dai Stablecoin", "DAI", [[1, data.held], [10, "0"]])
        walletSectionOverview.currencyBalance = amount(data.total, "$")
        accountRows.append({ name: "Main", address: "0x00000000000000000000000000000000000000a1", colorId: "primary",
                             emoji: "", walletType: "", currencyBalance: amount(data.total, "$") })
        var wallet = createTemporaryObject(walletComponent, testCase)
        compare(findChild(wallet, "walletHeaderBalance").text, data.header)
        compare(findChild(wallet, "walletTotal").text, "Wallet total: " + data.said)
        tryVerify(function () { return texts(wallet, "assetBalance").length === 2 })
        compare(texts(wallet, "assetBalance"), [data.asset, data.asset.replace("ETH", "DAI")])
        var lines = texts(wallet, "chainBalance")
        compare(lines.length, 4)
        compare(lines[2], lines[0].replace("ETH", "DAI"))
        compare(lines[3], lines[1].replace("ETH", "DAI"))
        wallet.showTab(2)
        tryVerify(function () { return texts(wallet, "accountBalance").length === 1 })
        compare(texts(wallet, "accountBalance"), [data.header])
    }
    function test_anAccountsRowNamesTheChainsItLeavesOut() {
        setChains(1, false, "10")
        accountRows.append({ name: "Main", address: "0x00000000000000000000000000000000000000a1", colorId: "primary",
                             emoji: "", walletType: "", currencyBalance: amount("40", "$") })
        var wallet = createTemporaryObject(walletComponent, testCase)
        wallet.showTab(2)
        tryVerify(function () { return texts(wallet, "accountBalance").length === 1 })
        compare(texts(wallet, "accountBalance"), ["40 $ (without Optimism)"])
    }

    // With every chain down, the header still reads on one line in the
    // smallest window, at the default and the largest text.
    function test_theChainsDownHeaderIsOneLine_data() {
        return [{ tag: "default text", size: Theme.FontSizeM }, { tag: "largest text", size: Theme.FontSizeXXL }]
    }
    function test_theChainsDownHeaderIsOneLine(data) {
        Theme.updateFontSize(data.size)
        setChains(1, true, "1;10")
        ether([[1, "0"], [10, "0"]])
        walletSectionOverview.currencyBalance = amount("0", "$")
        // The wallet's part of a 960 by 640 window, less the rail.
        var wallet = createTemporaryObject(walletComponent, testCase, { width: 880, height: 520 })
        var header = findChild(wallet, "walletHeaderBalance")
        tryVerify(function () { return header.width > 0 })
        compare(header.lineCount, 1)
        Theme.updateFontSize(Theme.FontSizeM)
    }

    // One account's header in the smallest window, with the longer words
    // of another language, once the largest text is picked: the watch-only
    // switch's words take a second line, the total keeps one; given the
    // room again, each takes one line.
    function test_theSwitchWrapsBeforeTheTotal() {
        walletSectionOverview.isAllAccounts = false
        walletSectionOverview.name = "Velkor account"
        walletSectionOverview.currencyBalance = amount("1850.25", "$")
        var wallet = createTemporaryObject(walletComponent, testCase, { width: 880, height: 520 })
        var header = findChild(wallet, "walletHeaderBalance")
        var hide = findChild(wallet, "hideWatchOnlySwitch")
        hide.text = "Beobachtungskonten ausblenden"
        tryVerify(function () { return hide.contentItem.lineCount === 1 })
        Theme.updateFontSize(Theme.FontSizeXXL)
        tryVerify(function () { return hide.contentItem.lineCount === 2 })
        compare(header.lineCount, 1)
        wallet.width = 1400
        tryVerify(function () { return hide.contentItem.lineCount === 1 })
        compare(header.lineCount, 1)
        walletSectionOverview.isAllAccounts = true
        walletSectionOverview.name = ""
        Theme.updateFontSize(Theme.FontSizeM)
    }

    function test_pricesDownLeaveTheCurrencyUnknown() {
        market.connectionState = 1
        market.completelyDown = true
        ether([[1, "2"]])
        walletSectionOverview.currencyBalance = amount("0", "$")
        var wallet = createTemporaryObject(walletComponent, testCase)
        compare(findChild(wallet, "walletHeaderBalance").text, "not known")
        compare(findChild(wallet, "walletTotal").text, "Wallet total: not known while prices cannot be fetched")
        compare(texts(wallet, "assetBalance"), ["2 ETH"])
        compare(texts(wallet, "assetCurrencyBalance"), ["value not known"])
    }

    // The send page marks a balance it could not read afresh, and "Next"
    // says why it finds no route over chains that cannot be reached.
    function test_theSendPageSaysWhatItCannotRead_data() {
        return [
            { tag: "one chain down of two", down: false, ids: "10",
              balance: "Balance: 2 ETH on Ethereum Mainnet, 0.5 ETH on Optimism (last known)", routes: 1, said: "" },
            { tag: "every chain down", down: true, ids: "1;10",
              balance: "Balance: 2 ETH on Ethereum Mainnet (last known)",
              routes: 0, said: "No route: Ethereum Mainnet cannot be reached now. Try again later." }
        ]
    }
    function test_theSendPageSaysWhatItCannotRead(data) {
        setChains(1, data.down, data.ids)
        ether([[1, "2"], [10, data.down ? "0" : "0.5"]])
        fakeSend.routesAsked = 0
        var page = createTemporaryObject(sendComponent, testCase)
        compare(findChild(page, "sendBalance").text, data.balance)
        findChild(page, "sendAmount").text = "0.1"
        findChild(page, "sendRecipient").text = "0x00000000000000000000000000000000000000b2"
        mouseClick(findChild(page, "sendNext"))
        compare(fakeSend.routesAsked, data.routes)
        compare(findChild(page, "sendRouteError").text, data.said)
    }

    // "No route" over chains that could not be reached goes once they can.
    function test_noRouteGoesWhenTheChainsComeBack() {
        setChains(1, true, "1;10")
        ether([[1, "2"], [10, "0"]])
        var page = createTemporaryObject(sendComponent, testCase)
        findChild(page, "sendAmount").text = "0.1"
        findChild(page, "sendRecipient").text = "0x00000000000000000000000000000000000000b2"
        mouseClick(findChild(page, "sendNext"))
        var said = findChild(page, "sendRouteError")
        compare(said.text, "No route: Ethereum Mainnet cannot be reached now. Try again later.")
        setChains(2, true, "1;10")
        verify(said.visible, "still down while retried")
        setChains(0, false, "")
        compare(said.text, "")
        verify(!said.visible)
        verify(findChild(page, "sendNext").enabled)
    }

    // At the largest text, with the total saying what it leaves out, the
    // wallet stays inside its window: its header wraps and its tabs fit.
    function test_theLargestTextFitsTheSmallestWindow() {
        Theme.updateFontSize(Theme.FontSizeXXL)
        setChains(1, false, "10")
        ether([[1, "2"], [10, "0.5"]])
        walletSectionOverview.currencyBalance = amount("2609.78", "$")
        var wallet = createTemporaryObject(walletComponent, testCase, { width: 880, height: 560 })
        ;["walletTab-activity", "walletHeaderBalance", "hideWatchOnlySwitch", "walletTotal"].forEach(function (name) {
            var item = findChild(wallet, name)
            tryVerify(function() { return item.mapToItem(wallet, item.width, 0).x <= wallet.width },
                      1000, name + " ends at " + item.mapToItem(wallet, item.width, 0).x)
        })
        compare(findChild(wallet, "walletHeaderBalance").text, "2,609.78 $ (without Optimism)")
    }
}
