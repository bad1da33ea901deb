import QtQuick 2.15
import QtTest 1.15
import ScreensTest 1.0
import VelkorQ 0.1

import "qrc:/wallet"
import "qrc:/common"
import "qrc:/common/WalletLinks.js" as WalletLinks

// The send page sends from the account it shows: its "From" and its token
// picker name the send view's choice whoever made it (the header, the form
// itself, an account's row, a token's row, a payment asked for in a chat),
// and its review and transfer use that account.
TestCase {
    id: testCase
    name: "WalletSendEntries"
    when: windowShown
    visible: true
    width: 1000
    height: 760

    readonly property string main: "0x00000000000000000000000000000000000000a1"
    readonly property string savings: "0x00000000000000000000000000000000000000a2"
    readonly property string watched: "0x00000000000000000000000000000000000000a3"
    readonly property string bob: "0x00000000000000000000000000000000000000b2"

    function amount(text, symbol) {
        return { amount: Number(text), amountText: text, symbol: symbol, displayDecimals: 4, stripTrailingZeroes: true }
    }
    function estimate(value) {
        return { amount: value, symbol: "$", displayDecimals: 2, stripTrailingZeroes: false }
    }

    Component {
        id: rowsComponent
        ListModel { dynamicRoles: true }
    }
    function rows(list) {
        var model = createTemporaryObject(rowsComponent, testCase)
        list.forEach(function (row) { model.append(row) })
        return model
    }
    // An account's tokens: ETH on chain 1 and DAI (6 decimals here) on chain 10.
    function tokens(eth, dai) {
        return rows([
            { symbol: "ETH", name: "Ether", decimals: 18, loading: false,
              balances: rows([{ chainId: 1, balance: amount(eth, "ETH") }]),
              enabledNetworkBalance: amount(eth, "ETH"), enabledNetworkCurrencyBalance: estimate(1) },
            { symbol: "DAI", name: "Dai", decimals: 6, loading: false,
              balances: rows([{ chainId: 10, balance: amount(dai, "DAI") }]),
              enabledNetworkBalance: amount(dai, "DAI"), enabledNetworkCurrencyBalance: estimate(1) }])
    }

    Modules {
        id: views
        wallet: walletSection
        walletOverview: walletSectionOverview
        walletAssets: walletSectionAssets
        walletAccounts: walletSectionAccounts
        walletSend: walletSectionSend
    }
    FakeView {
        id: walletSectionOverview
        of: "main/wallet_section/overview"
        property bool isAllAccounts: false
        property bool isWatchOnlyAccount: false
        property string name: "Main"
        property string mixedcaseAddress: testCase.main
        property bool hideWatchAccounts: false
        property var currencyBalance: testCase.estimate(1)
    }
    FakeView {
        id: walletSection
        of: "main/wallet_section"
        property var totalCurrencyBalance: testCase.estimate(2)
        property string currentCurrency: "USD"
        property var shown: []
        notOnView: ["shown"]
        function setFilterAddress(address) { shown = shown.concat([address]) }
        function setFillterAllAddresses() {}
        function runEditAccountPopup(address) { shown = shown.concat(["edit " + address]) }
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
        function deleteAccount(address) {}
    }
    // As the send view: the sender list without the watch-only account, the
    // choice by position, each balance read from the chosen account's row.
    FakeView {
        id: walletSectionSend
        of: "main/wallet_section/send"
        notOnView: ["senders", "transfers", "route", "pick", "preparedText", "preparedSymbol"]
        property var senders: []
        property var senderAccounts: null
        property var accounts: null
        property var selectedSenderAccount: null
        property var transfers: []
        property string route: ""
        function pick(address) {
            for (var i = 0; i < senders.length; ++i) {
                if (senders[i].address === address)
                    switchSenderAccount(i)
            }
        }
        function switchSenderAccount(index) {
            selectedSenderAccount = index >= 0 && index < senders.length ? senders[index] : null
        }
        function prepareTokenBalanceOnChain(address, chainId, symbol) {
            var own = senders.filter(function (s) { return s.address === address })[0]
            preparedText = own ? own.balances[symbol] : "0"
            preparedSymbol = symbol
        }
        property string preparedText: ""
        property string preparedSymbol: ""
        function getPreparedTokenBalanceOnChain() { return testCase.amount(preparedText, preparedSymbol) }
        function suggestedRoutes(account, amount, token, disabledFrom, disabledTo, preferred, sendType, locked) {
            suggestedRoutesReady(route)
            return "null"
        }
        function authenticateAndTransfer(from, to, symbol, value, uuid, legs) {
            transfers = transfers.concat([{ from: from, to: to, symbol: symbol, value: value }])
        }
        signal suggestedRoutesReady(string suggestedRoutes)
        signal transactionSent(string txResult)
        signal transactionMined(string txResult)
    }
    Component { id: walletComponent; WalletSection { width: 1000; height: 760; modules: views } }

    property var opened: []
    function init() {
        var mainAssets = tokens("0.5", "3")
        var savingsAssets = tokens("1.25", "7.000001")
        var senders = [
            { name: "Main", address: main, walletType: "generated", assets: mainAssets,
              balances: { ETH: "0.5", DAI: "3" } },
            { name: "Savings", address: savings, walletType: "seed", assets: savingsAssets,
              balances: { ETH: "1.25", DAI: "7.000001" } }]
        walletSectionSend.senders = senders
        walletSectionSend.senderAccounts = rows(senders.map(function (s) {
            return { name: s.name, address: s.address, walletType: s.walletType }
        }))
        walletSectionSend.accounts = walletSectionSend.senderAccounts
        walletSectionSend.selectedSenderAccount = senders[0]
        walletSectionSend.transfers = []
        walletSectionSend.route = JSON.stringify({
            suggestedRoutes: { best: [{ fromNetwork: { chainId: 1 }, toNetwork: { chainId: 1 }, estimatedTime: 1,
                                        amountIn: "1", fee: amount("0.0001", "ETH"), fiatFee: estimate(0.2) }],
                               gasTimeEstimate: { totalFee: amount("0.0001", "ETH"), totalFiatFee: estimate(0.2) } } })
        walletSectionAssets.assets = mainAssets
        walletSectionAccounts.accounts = rows([
            { name: "Main", address: main, walletType: "generated", path: "m/44'/60'/0'/0/0", colorId: "primary",
              emoji: "", currencyBalance: estimate(1) },
            { name: "Savings", address: savings, walletType: "seed", path: "m/44'/60'/0'/0/0", colorId: "army",
              emoji: "", currencyBalance: estimate(2) },
            { name: "Watched", address: watched, walletType: "watch", path: "", colorId: "sky", emoji: "",
              currencyBalance: estimate(3) }])
        walletSection.shown = []
        walletSectionOverview.isAllAccounts = false
        walletSectionOverview.isWatchOnlyAccount = false
        opened = []
    }
    function cleanup() {
        WalletLinks.setSendOpener(null)
    }

    function showTab(wallet, name) {
        var tab = findChild(wallet, "walletTab-" + name)
        tab.checked = true
        tab.clicked()
    }
    function sendPage(wallet) {
        showTab(wallet, "send")
        var page = findChild(wallet, "walletSendPage")
        verify(page !== null)
        return page
    }
    function shownFrom(page) { return findChild(page, "sendFromAccount").currentText }

    // Whoever picks the account, the form names it, reads its balance and
    // sends from it.
    function test_theFormShowsAndSendsFromTheChosenAccount() {
        var wallet = createTemporaryObject(walletComponent, testCase)
        var page = sendPage(wallet)
        compare(shownFrom(page), "Main")
        compare(findChild(page, "sendBalance").text, "Balance: 0.5 ETH on Chain 1")
        // The header chose Savings while the page is open: the form follows.
        walletSectionSend.pick(savings)
        compare(shownFrom(page), "Savings")
        compare(findChild(page, "sendBalance").text, "Balance: 1.25 ETH on Chain 1")
        // Picked in the form: the view is told, and the form shows its answer.
        var from = findChild(page, "sendFromAccount")
        from.activated(0)
        compare(walletSectionSend.selectedSenderAccount.name, "Main")
        compare(shownFrom(page), "Main")
        walletSectionSend.pick(savings)

        findChild(page, "sendAmount").text = "0.1"
        findChild(page, "sendRecipient").text = bob
        mouseClick(findChild(page, "sendNext"))
        var review = findChild(page, "sendReviewDialog")
        tryVerify(function () { return review.opened })
        compare(findChild(findChild(review.contentItem, "reviewFrom"), "reviewValue").text, "Savings")
        mouseClick(findChild(review.footer, "reviewConfirm"))
        compare(walletSectionSend.transfers.length, 1)
        compare(walletSectionSend.transfers[0].from, savings)
    }

    // The token picker names the form's token, also one chosen elsewhere,
    // and the amount is checked against that token's decimals.
    function test_theTokenPickerNamesTheFormsToken() {
        var wallet = createTemporaryObject(walletComponent, testCase)
        var page = sendPage(wallet)
        compare(findChild(page, "sendToken").currentText, "ETH")
        page.start({ symbol: "DAI" })
        compare(findChild(page, "sendToken").currentText, "DAI")
        compare(page.decimals, 6)
        compare(findChild(page, "sendBalance").text, "Balance: 3 DAI on Chain 10")
        findChild(page, "sendAmount").text = "0.0000001"
        compare(findChild(page, "sendAmountError").text, "DAI takes at most 6 digits after the point")
    }

    // Every road into the page fills in what it knows and leaves the rest.
    function test_everyRoadIntoSendFillsTheForm_data() {
        return [
            { tag: "an account's row", road: "account", from: "Savings", symbol: "ETH", to: "", amount: "" },
            { tag: "a token's row", road: "token", from: "Main", symbol: "DAI", to: "", amount: "" },
            { tag: "a payment asked for in a chat", road: "chat", from: "Main", symbol: "DAI", to: bob, amount: "0.25" }
        ]
    }
    function test_everyRoadIntoSendFillsTheForm(data) {
        var wallet = createTemporaryObject(walletComponent, testCase)
        WalletLinks.setSendOpener(function (request) { wallet.openSend(request) })
        if (data.road === "account") {
            showTab(wallet, "accounts")
            var send
            tryVerify(function () { send = findChild(wallet, "sendFrom-" + savings); return send !== null })
            mouseClick(send)
        } else if (data.road === "token") {
            var button
            tryVerify(function () { button = findChild(wallet, "assetSend-DAI"); return button !== null && button.visible })
            mouseClick(button)
        } else {
            verify(WalletLinks.showSend({ to: bob, symbol: "DAI", amount: "0.25", chainId: 10 }))
        }
        var page = findChild(wallet, "walletSendPage")
        verify(page !== null)
        tryCompare(findChild(wallet, "walletTab-send"), "checked", true)
        compare(shownFrom(page), data.from)
        compare(findChild(page, "sendToken").currentText, data.symbol)
        compare(findChild(page, "sendRecipient").text, data.to)
        compare(findChild(page, "sendAmount").text, data.amount)
        if (data.road === "chat")
            compare(page.chainId, 10)
    }

    // No shell, nothing opened: the chat says so rather than nothing.
    function test_aPaymentRequestWithoutAShellIsRefused() {
        WalletLinks.setSendOpener(null)
        verify(!WalletLinks.showSend({ to: bob }))
    }

    // Nothing is sent from a watch-only account: neither its row nor, while
    // it is on show, a token's row offers Send.
    function test_watchOnlyOffersNoSend() {
        var wallet = createTemporaryObject(walletComponent, testCase)
        walletSectionOverview.isWatchOnlyAccount = true
        var button
        tryVerify(function () { button = findChild(wallet, "assetSend-ETH"); return button !== null })
        verify(!button.visible)
        walletSectionOverview.isAllAccounts = true
        verify(button.visible)
        showTab(wallet, "accounts")
        var watchedRow
        tryVerify(function () { watchedRow = findChild(wallet, "sendFrom-" + watched); return watchedRow !== null })
        verify(!watchedRow.visible)
        verify(findChild(wallet, "sendFrom-" + main).visible)
    }

    // The accounts read as a list: names as text, no field to type in, and
    // editing behind the row's button.
    function test_theAccountsReadAsAListWithEditingBehindAButton() {
        var wallet = createTemporaryObject(walletComponent, testCase)
        showTab(wallet, "accounts")
        var row
        tryVerify(function () { row = findChild(wallet, "accountRow-" + savings); return row !== null })
        compare(findChild(row, "accountName").text, "Savings")
        verify(findChild(row, "accountName").readOnly === undefined, "the name is text, not a field")
        mouseClick(findChild(row, "editAccount-" + savings))
        compare(walletSection.shown, ["edit " + savings])
        mouseClick(findChild(row, "showAccount-" + savings))
        compare(walletSection.shown, ["edit " + savings, savings])
    }
}
