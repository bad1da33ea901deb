import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.15
import ScreensTest 1.0
import VelkorQ 0.1
import VelkorQ.Core.Theme 0.1

import "qrc:/stickers"
import "qrc:/settings"
import "qrc:/communities"
import "qrc:/browser"
import "qrc:/common"

// Every flow that signs shows one review before the password: what its
// action button opens is the review, not the signing; Back signs nothing;
// its confirm signs once, however often it is pressed.
TestCase {
    id: testCase
    name: "SigningReviews"
    when: windowShown
    visible: true
    width: 900
    height: 900

    readonly property string own: "0x00000000000000000000000000000000000000a1"
    readonly property string bob: "0x00000000000000000000000000000000000000b2"

    // Every signing call of the fakes, in order.
    property var signed: []
    function sign(what) { signed = signed.concat([what]) }

    function amount(text, symbol, decimals) {
        return { amount: Number(text), amountText: text, symbol: symbol, displayDecimals: decimals,
                 stripTrailingZeroes: false }
    }

    // ---- the views the flows read, as the window hands them on ----
    Modules {
        id: views
        walletAccounts: walletSectionAccounts
        walletSavedAddresses: walletSectionSavedAddresses
        networks: networksModule
        stickers: fakeStickers
        communityTokens: communityTokensModule
    }
    ListModel {
        id: ownAccounts
        ListElement { name: "Main"; address: "0x00000000000000000000000000000000000000A1" }
    }
    FakeView {
        id: walletSectionAccounts
        of: "main/wallet_section/accounts"
        property var accounts: ownAccounts
    }
    FakeView {
        id: walletSectionSavedAddresses
        of: "main/wallet_section/saved_addresses"
        property var model: ListModel {
            ListElement { name: "Bob"; address: "0x00000000000000000000000000000000000000b2" }
        }
    }
    FakeView {
        id: networksModule
        of: "main/wallet_section/networks"
        property var all: QtObject {
            function getNetworkFullName(chainId) { return chainId === 1 ? "Ethereum Mainnet" : "" }
        }
    }

    FakeView {
        id: fakeStickers
        of: "main/stickers"
        function getGasEthValue(gwei, gas) { return "0.000021" }
        function getFiatValue(eth, symbol, fiat) { return "0.042" }
        function getStickersMarketAddress() { return "0x00000000000000000000000000000000000000c3" }
        function authenticateAndBuy(packId, address, gas, gasPrice, tip, cap, eip1559) {
            testCase.sign(["buy", packId, address])
        }
        signal gasEstimateReturned(int estimate, string uuid)
        signal transactionWasSent(string txResult)
    }
    Component {
        id: stickerComponent
        StickerBuyPanel {
            width: 600
            stickers: fakeStickers
            modules: views
            packId: "7"
            packName: "Critters"
            price: "5.000000000000000000"
            balance: "20"
            address: testCase.own
            chainId: 1
            currency: "USD"
            token: ({ symbol: "VLK" })
            gas: 21000
            fees: ({ eip1559Enabled: false, gasPrice: 1, gasPriceText: "1" })
        }
    }

    FakeView {
        id: fakeEns
        of: "main/profile_section/ens_usernames"
        property int chainId: 1
        property var model: ListModel {
            ListElement { ensUsername: "alice.velkor.eth"; chainId: 1; isPending: false }
        }
        function getWalletDefaultAddress() { return testCase.own }
        function registerEnsGasEstimate(chainId, name, address) { return 80000 }
        function releaseEnsEstimate(chainId, name, address) { return 40000 }
        function setPubKeyGasEstimate(chainId, name, address) { return 60000 }
        function getGasEthValue(gwei, gas) { return gas === "80000" ? "0.00008" : gas === "40000" ? "0.00004" : "0.00006" }
        function getCurrentCurrency() { return "USD" }
        function getFiatValue(eth, symbol, fiat) { return String(Number(eth) * 2000) }
        function getEnsRegisteredAddress() { return "0x00000000000000000000000000000000000000e5" }
        function authenticateAndRegisterEns(chainId, name, address, gas, price) { testCase.sign(["register", name]) }
        function authenticateAndReleaseEns(chainId, name, address, gas, price) { testCase.sign(["release", name]) }
        function authenticateAndSetPubKey(chainId, name, address, gas, price) { testCase.sign(["setKey", name]) }
        signal usernameAvailabilityChecked(string availabilityDuduve)
        signal transactionWasSent(string txResult)
        signal transactionCompleted(bool success, string txHash, string username, string trxType)
    }
    Component { id: ensComponent; SettingsEnsPage { width: 800; ens: fakeEns; main: null; modules: views } }

    FakeView {
        id: communityTokensModule
        of: "main/communities/tokens"
        function computeDeployFee(chainId, address) {}
        function deployCollectible(community, address, name, symbol, description, supply, infinite, transferable,
                                   destructible, chainId, image) {
            testCase.sign(["deploy", address, name, supply, chainId])
        }
        function airdropCollectibles(community, tokens, wallets) {
            testCase.sign(["airdrop", JSON.parse(tokens)[0].amount, JSON.parse(wallets)])
        }
        function burnCollectibles(community, key, count) { testCase.sign(["burn", key, count]) }
        signal deployFeeUpdated(var ethCurrency, var fiatCurrency, int errorCode)
        signal selfDestructFeeUpdated(var ethCurrency, var fiatCurrency, int errorCode)
        signal burnFeeUpdated(var ethCurrency, var fiatCurrency, int errorCode)
        signal airdropFeesUpdated(string json)
        signal deploymentStateChanged(string communityId, int duduve, string url)
        signal airdropStateChanged(string communityId, string tokenName, string chainName, int duduve, string url)
        signal remoteDestructStateChanged(string communityId, string tokenName, int duduve, string url)
        signal burnStateChanged(string communityId, string tokenName, int duduve, string url)
    }
    ListModel {
        id: communityTokens
        ListElement {
            name: "Badge"; symbol: "BDG"; chainId: 1; chainName: "Ethereum Mainnet"
            contractUniqueKey: "1_0x00000000000000000000000000000000000000d4"
            tokenAddress: "0x00000000000000000000000000000000000000d4"; supply: 10; infiniteSupply: false
            remainingSupply: 9; deployState: 2; accountName: "Main"
        }
    }
    Component {
        id: tokensComponent
        CommunityTokensPage {
            width: 800
            host: ({ communityId: "c1", details: { communityTokens: communityTokens } })
            modules: views
        }
    }
    readonly property var tokenFee: amount("0.000021", "ETH", 6)
    readonly property var tokenFiat: ({ amount: 0.042, symbol: "USD", displayDecimals: 2, stripTrailingZeroes: false })

    // ---- each flow up to its action button ----
    function stickerFlow() {
        var panel = createTemporaryObject(stickerComponent, testCase)
        return { root: panel, button: findChild(panel, "stickerBuyConfirm"), review: findChild(panel, "stickerBuyReview") }
    }
    function ensFlow(kind) {
        var page = createTemporaryObject(ensComponent, testCase)
        if (kind === "register") {
            page.searched = "carol"
            page.availability = "available"
        }
        var button = findChild(page, kind === "register" ? "ensRegisterButton"
                                     : kind === "release" ? "ensReleaseButton" : "ensSetKeyButton")
        return { root: page, button: button, review: findChild(page, "ensReview") }
    }
    function tokensFlow(kind) {
        var page = createTemporaryObject(tokensComponent, testCase)
        var review = findChild(page, "tokensReview")
        if (kind === "deploy") {
            findChild(page, "deployName").text = "Ticket"
            findChild(page, "deploySymbol").text = "TKT"
            findChild(page, "deployChain").text = "1"
            findChild(page, "deployAccount").currentIndex = 0
            communityTokensModule.deployFeeUpdated(tokenFee, tokenFiat, 0)
            return { root: page, button: findChild(page, "deployConfirm"), review: review }
        }
        mouseClick(findChild(page, "tokenChoose-BDG"))
        if (kind === "airdrop") {
            findChild(page, "airdropWallets").text = testCase.bob + "\n0x00000000000000000000000000000000000000f6"
            findChild(page, "airdropAmount").text = "2"
            communityTokensModule.airdropFeesUpdated(JSON.stringify({
                fees: [], totalEthFee: tokenFee, totalFiatFee: tokenFiat, errorCode: 0 }))
            return { root: page, button: findChild(page, "airdropConfirm"), review: review }
        }
        findChild(page, "burnAmount").text = "3"
        communityTokensModule.burnFeeUpdated(tokenFee, tokenFiat, 0)
        return { root: page, button: findChild(page, "burnConfirm"), review: review }
    }

    function reviewed(review, name) {
        var field = findChild(review.contentItem, name)
        return field.visible ? [findChild(field, "reviewValue").text, findChild(field, "reviewDetail").text] : null
    }
    function init() { signed = [] }

    function test_theActionOpensItsReviewAndConfirmSignsOnce_data() {
        var fee = "0.000021 ETH (0.05\u00a0USD)"
        return [
            { tag: "a sticker pack", flow: "sticker",
              from: ["Main", own], to: ["Sticker market", "0x00000000000000000000000000000000000000c3"],
              amount: ["5 VLK", ""], chains: "Ethereum Mainnet", fee: "0.000021 ETH (0.05\u00a0USD)",
              total: "5 VLK + 0.000021 ETH", signedAs: ["buy", "7", own] },
            { tag: "an ENS registration", flow: "ens", kind: "register",
              from: ["Main", own], to: ["ENS registrar", "0x00000000000000000000000000000000000000e5"],
              amount: null, chains: "Ethereum Mainnet", fee: "0.00008 ETH (0.16\u00a0USD)", total: "0.00008 ETH",
              signedAs: ["register", "carol"] },
            { tag: "an ENS release", flow: "ens", kind: "release",
              from: ["Main", own], to: ["ENS registrar", "0x00000000000000000000000000000000000000e5"],
              amount: null, chains: "Ethereum Mainnet", fee: "0.00004 ETH (0.08\u00a0USD)", total: "0.00004 ETH",
              signedAs: ["release", "alice.velkor.eth"] },
            { tag: "an ENS key", flow: "ens", kind: "setKey",
              from: ["Main", own], to: ["The resolver of alice.velkor.eth", ""],
              amount: null, chains: "Ethereum Mainnet", fee: "0.00006 ETH (0.12\u00a0USD)", total: "0.00006 ETH",
              signedAs: ["setKey", "alice.velkor.eth"] },
            { tag: "a collectible's deployment", flow: "tokens", kind: "deploy",
              from: ["Main", "0x00000000000000000000000000000000000000A1"], to: ["A new contract", ""],
              amount: ["A supply of 10 TKT", ""],
              chains: "Ethereum Mainnet", fee: fee, total: "0.000021 ETH",
              signedAs: ["deploy", "0x00000000000000000000000000000000000000A1", "Ticket", 10, 1] },
            { tag: "an airdrop, its recipients by name", flow: "tokens", kind: "airdrop",
              from: ["Main", ""],
              to: ["2 addresses", "Bob (" + bob + "), 0x00000000000000000000000000000000000000f6"],
              amount: ["2 BDG to each", ""], chains: "Ethereum Mainnet", fee: fee, total: "0.000021 ETH",
              signedAs: ["airdrop", 2, [bob, "0x00000000000000000000000000000000000000f6"]] },
            { tag: "a burn", flow: "tokens", kind: "burn",
              from: ["Main", ""], to: ["The Badge contract", "0x00000000000000000000000000000000000000d4"],
              amount: ["3 unminted BDG", ""], chains: "Ethereum Mainnet", fee: fee, total: "0.000021 ETH",
              signedAs: ["burn", "1_0x00000000000000000000000000000000000000d4", 3] }
        ]
    }
    function test_theActionOpensItsReviewAndConfirmSignsOnce(data) {
        var flow = data.flow === "sticker" ? stickerFlow() : data.flow === "ens" ? ensFlow(data.kind)
                 : tokensFlow(data.kind)
        verify(flow.button && flow.button.enabled, "the action can be pressed")
        mouseClick(flow.button)
        tryVerify(function() { return flow.review.opened })
        compare(signed, [], "nothing is signed before the review is confirmed")
        compare(reviewed(flow.review, "reviewFrom"), data.from)
        compare(reviewed(flow.review, "reviewTo"), data.to)
        compare(reviewed(flow.review, "reviewAmount"), data.amount)
        compare(reviewed(flow.review, "reviewChains")[0], data.chains)
        compare(reviewed(flow.review, "reviewFee")[0], data.fee)
        compare(reviewed(flow.review, "reviewTotal")[0], data.total)

        // Back signs nothing.
        mouseClick(findChild(flow.review.footer, "reviewCancel"))
        tryVerify(function() { return !flow.review.opened })
        compare(signed, [])

        // Reviewed again and confirmed twice: one signing, as reviewed.
        mouseClick(flow.button)
        tryVerify(function() { return flow.review.opened })
        mouseClick(findChild(flow.review.footer, "reviewConfirm"))
        flow.review.confirm()
        compare(signed, [data.signedAs])
    }

    // A sent purchase hands its hash on for the link to the history, and
    // Buy is off while the password is asked for.
    function test_aSentPurchaseNamesItsTransaction() {
        var flow = stickerFlow()
        var told = []
        flow.root.done.connect(function(text, failed, txHash) { told = [text, failed, txHash] })
        flow.root.review()
        flow.review.confirm()
        verify(!flow.button.enabled)
        fakeStickers.transactionWasSent(JSON.stringify({ success: true, result: "0xabc" }))
        compare(told[1], false)
        compare(told[2], "0xabc")
        verify(told[0].indexOf("Sent, waiting for the chain") === 0, told[0])
    }

    // Once sent, an action is not offered again as it stood: a second press
    // cannot repeat it.
    function test_aSentActionIsNotOfferedAgain_data() {
        return [
            { tag: "an ENS registration", flow: "ens", kind: "register" },
            { tag: "a deployment", flow: "tokens", kind: "deploy" },
            { tag: "an airdrop", flow: "tokens", kind: "airdrop" },
            { tag: "a burn", flow: "tokens", kind: "burn" }
        ]
    }
    function test_aSentActionIsNotOfferedAgain(data) {
        var flow = data.flow === "ens" ? ensFlow(data.kind) : tokensFlow(data.kind)
        mouseClick(flow.button)
        tryVerify(function() { return flow.review.opened })
        flow.review.confirm()
        compare(signed.length, 1)
        if (data.flow === "ens") {
            fakeEns.transactionWasSent(JSON.stringify({ result: "0xe1", success: true }))
            compare(findChild(flow.root, "ensOutcome").text, "Sent, waiting for the chain.")
            compare(findChild(flow.root, "ensOutcome").txHash, "0xe1")
        } else if (data.kind === "deploy") {
            communityTokensModule.deploymentStateChanged("c1", 1, "")
        } else if (data.kind === "airdrop") {
            communityTokensModule.airdropStateChanged("c1", "Badge", "Ethereum Mainnet", 1, "")
        } else {
            communityTokensModule.burnStateChanged("c1", "Badge", 1, "")
        }
        verify(!flow.button.visible || !flow.button.enabled)
    }

    // The browser's dialog: what a page's transaction takes from the account.
    Component { id: signingComponent; SigningDialog { modules: views } }
    function test_theBrowsersTotal_data() {
        return [
            { tag: "the coin and the fee summed exactly", amounts: [{ amount: "0.001", symbol: "ETH" }],
              fee: "0.000021000000000001", total: "At most 0.001021000000000001 ETH" },
            { tag: "a token beside the fee", amounts: [{ amount: "12.5", symbol: "DAI" }],
              fee: "0.000021", total: "At most 12.5 DAI + 0.000021 ETH" },
            { tag: "a contract call pays only the fee", amounts: [], fee: "0.000021", total: "At most 0.000021 ETH" },
            { tag: "an amount that cannot be summed stays in", amounts: [{ amount: "1e-3", symbol: "ETH" }],
              fee: "0.000021", total: "At most 1e-3 ETH + 0.000021 ETH" }
        ]
    }
    function test_theBrowsersTotal(data) {
        var dialog = createTemporaryObject(signingComponent, testCase)
        dialog.request = { kind: "send", account: own, origin: "https://dapp.example",
                           transaction: { to: bob, amounts: data.amounts,
                                          fee: { state: "ready", eth: data.fee, fiat: "", currency: "USD" } } }
        compare(dialog.totalText(), data.total)
        // Both sides by the names they are known by.
        compare(dialog.named(own), "Main (" + own + ")")
        compare(dialog.named(bob), "Bob (" + bob + ")")
        dialog.request = { kind: "send", account: own, origin: "https://dapp.example",
                           transaction: { to: bob, amounts: data.amounts, fee: { state: "estimating" } } }
        compare(dialog.totalText(), "", "no total before the fee is known")
    }

    // With the coin's price, a total of the coin alone says what it is worth,
    // rounded up as a fee is.
    function test_theBrowsersTotalInTheCurrency_data() {
        return [
            { tag: "the coin and the fee", amounts: [{ amount: "0.001", symbol: "ETH" }],
              total: "At most 0.001021 ETH (2.05\u00a0USD)" },
            { tag: "a token has no price here", amounts: [{ amount: "12.5", symbol: "DAI" }],
              total: "At most 12.5 DAI + 0.000021 ETH" }
        ]
    }
    function test_theBrowsersTotalInTheCurrency(data) {
        var dialog = createTemporaryObject(signingComponent, testCase)
        dialog.request = { kind: "send", account: own, origin: "https://dapp.example",
                           transaction: { to: bob, amounts: data.amounts,
                                          fee: { state: "ready", eth: "0.000021", fiat: "0.05", currency: "USD",
                                                 price: 2000 } } }
        compare(dialog.totalText(), data.total)
    }

    // In the smallest window at the largest text, what the person decides on
    // (to whom, how much, the fee, the total) and the buttons are in view
    // without scrolling; long call data scrolls on its own.
    Component {
        id: smallWindow
        Window {
            width: 960
            height: 640
            visible: true
            property alias dialog: windowDialog
            SigningDialog { id: windowDialog; modules: views }
        }
    }
    function fullyShown(item, window) {
        var at = item.mapToItem(null, 0, 0)
        if (at.y < 0 || at.y + item.height > window.height || at.x < 0 || at.x + item.width > window.width)
            return false
        // Inside every view it scrolls in.
        for (var p = item.parent; p; p = p.parent) {
            if (p.clip) {
                var box = p.mapToItem(null, 0, 0)
                if (at.y < box.y || at.y + item.height > box.y + p.height)
                    return false
            }
        }
        return true
    }
    function test_theBrowsersSigningFitsTheSmallestWindow_data() {
        return [
            { tag: "default text", size: Theme.FontSizeM },
            { tag: "largest text", size: Theme.FontSizeXXL }
        ]
    }
    function test_theBrowsersSigningFitsTheSmallestWindow(data) {
        Theme.updateFontSize(data.size)
        try {
            var window = createTemporaryObject(smallWindow, testCase)
            var dialog = window.dialog
            var data64 = "0xa9059cbb" + new Array(41).join("00000000000000000000000000000000000000000000000000000000000000b2")
            dialog.request = { kind: "send", account: own, origin: "http://127.0.0.1:43121",
                               transaction: { to: bob, chainId: 1, chainName: "Ethereum Mainnet",
                                              amounts: [{ amount: "0.123456789012345678", symbol: "ETH" }],
                                              contract: "", data: data64,
                                              fee: { state: "ready", eth: "0.000042000000000001", fiat: "0.09",
                                                     currency: "USD", price: 2000 } } }
            dialog.open()
            tryVerify(function() { return dialog.opened })
            waitForRendering(window.contentItem)
            var names = ["browserSigningTo", "browserSigningAmount", "browserSigningFee", "browserSigningTotal",
                         "browserSigningReject", "browserSigningConfirm"]
            for (var i = 0; i < names.length; ++i) {
                var item = findChild(dialog.contentItem, names[i]) || findChild(dialog.footer, names[i])
                verify(item, names[i])
                verify(item.visible, names[i])
                verify(fullyShown(item, window), names[i] + " is in view")
            }
            var details = findChild(dialog.contentItem, "browserSigningDetails")
            verify(details.visible && details.height > 0)
            verify(details.contentHeight > details.height, "the call data scrolls")
            dialog.close()
        } finally {
            Theme.updateFontSize(Theme.FontSizeM)
        }
    }

    // A message to sign is shown, whether a sending request came before it
    // or not.
    function test_theMessageToSignIsShown() {
        var window = createTemporaryObject(smallWindow, testCase)
        var dialog = window.dialog
        var sign = { kind: "sign", account: own, origin: "http://127.0.0.1:43121",
                     message: "Hello from the test dapp", messageIsText: true }
        var send = { kind: "send", account: own, origin: "http://127.0.0.1:43121",
                     transaction: { to: bob, chainId: 1, chainName: "Ethereum Mainnet",
                                    amounts: [{ amount: "0.001", symbol: "ETH" }], contract: "", data: "",
                                    fee: { state: "ready", eth: "0.000042", fiat: "0.09", currency: "USD",
                                           price: 2000 } } }
        var requests = [sign, send, sign]
        for (var i = 0; i < requests.length; ++i) {
            dialog.request = requests[i]
            dialog.open()
            tryVerify(function() { return dialog.opened })
            waitForRendering(window.contentItem)
            var message = findChild(dialog.contentItem, "browserSigningMessage")
            if (requests[i].kind === "sign") {
                tryCompare(message, "text", "Hello from the test dapp")
                tryVerify(function() { return message.parent.visible && message.height > 0 }, 1000, "shown " + i)
                verify(fullyShown(message, window), "in view " + i)
            }
            dialog.close()
            tryVerify(function() { return !dialog.visible })
        }
    }
}
