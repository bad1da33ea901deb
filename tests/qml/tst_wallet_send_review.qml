import QtQuick 2.15
import QtTest 1.15
import ScreensTest 1.0
import VelkorQ 0.1

import "qrc:/wallet"
import "qrc:/common"
import "qrc:/common/WalletLinks.js" as WalletLinks
import "qrc:/common/TransactionErrors.js" as Errors

// Money moves only after one review, opened by one "Next": the review names
// both sides, the exact amount, the chain, the fee and the total; its
// confirm asks for the password once; the answer says what happened at the
// button, the chain's receipt follows it, and a sent transfer leaves
// nothing a second press could send again.
TestCase {
    id: testCase
    name: "WalletSendReview"
    when: windowShown
    visible: true
    width: 800
    height: 900

    readonly property string bob: "0x00000000000000000000000000000000000000b2"

    function amount(text, symbol, decimals) {
        return { amount: Number(text), amountText: text, symbol: symbol, displayDecimals: decimals,
                 stripTrailingZeroes: false }
    }
    function estimate(value, symbol) {
        return { amount: value, symbol: symbol, displayDecimals: 2, stripTrailingZeroes: false }
    }

    ListModel {
        id: senderAssets
        dynamicRoles: true
    }
    ListModel {
        id: savedNames
        ListElement { name: "Bob"; address: "0x00000000000000000000000000000000000000B2"; ens: "" }
    }
    FakeView {
        id: fakeSend
        of: "main/wallet_section/send"
        property var selectedSenderAccount: ({ name: "Main", address: "0x00000000000000000000000000000000000000a1",
                                               assets: senderAssets })
        property var senderAccounts: null
        property var accounts: null
        property string route: ""
        property var asked: []
        property var transfers: []
        // As the module does: one amount object, replaced at each read.
        property int preparedChain: 0
        readonly property var prepared: ({})
        notOnView: ["asked", "transfers", "preparedChain", "prepared", "answer", "mined", "route"]
        function prepareTokenBalanceOnChain(address, chainId, symbol) { preparedChain = chainId }
        function getPreparedTokenBalanceOnChain() {
            var read = testCase.amount(preparedChain === 10 ? "7" : "5", "ETH", 4)
            for (var key in read)
                prepared[key] = read[key]
            return prepared
        }
        function suggestedRoutes(account, amount, token, disabledFrom, disabledTo, preferred, sendType, locked) {
            asked = asked.concat([{ disabledFrom: disabledFrom, preferred: preferred }])
            suggestedRoutesReady(route)
            return "null"
        }
        function authenticateAndTransfer(from, to, symbol, value, uuid, legs) {
            transfers = transfers.concat([{ from: from, to: to, symbol: symbol, value: value, uuid: uuid,
                                            legs: JSON.parse(legs) }])
        }
        function answer(fields) {
            var reply = { uuid: transfers[transfers.length - 1].uuid }
            for (var key in fields)
                reply[key] = fields[key]
            transactionSent(JSON.stringify(reply))
        }
        signal suggestedRoutesReady(string suggestedRoutes)
        function mined(hash, success, chainId) {
            transactionMined(JSON.stringify({ hash: hash, chainId: chainId || 1, success: success }))
        }
        signal transactionSent(string txResult)
        signal transactionMined(string txResult)
    }
    Component { id: balancesComponent; ListModel { dynamicRoles: true } }
    Component {
        id: pageComponent
        WalletSendPage {
            width: 760
            savedAddresses: savedNames
            modules: Modules { walletSend: fakeSend }
        }
    }

    property var opened: []
    function init() {
        fakeSend.transfers = []
        fakeSend.asked = []
        opened = []
        senderAssets.clear()
        senderAssets.append({ symbol: "ETH", decimals: 18, currencyPrice: estimate(2000, "$") })
        senderAssets.append({ symbol: "DAI", decimals: 18, currencyPrice: estimate(1, "$") })
        fakeSend.route = JSON.stringify({
            suggestedRoutes: {
                best: [{ fromNetwork: { chainId: 1 }, toNetwork: { chainId: 1 }, amountIn: "1100000000000000000",
                         estimatedTime: 1, fee: amount("0.000042000000000001", "ETH", 4),
                         fiatFee: estimate(0.084, "$") }],
                gasTimeEstimate: { totalFee: amount("0.000042000000000001", "ETH", 4),
                                   totalFiatFee: estimate(0.084, "$") } } })
        WalletLinks.setOpener(function (address, txHash) { testCase.opened = [address, txHash] })
    }
    function cleanup() {
        WalletLinks.setOpener(null)
    }

    // A page filled in for `typed` of `symbol` to Bob.
    function filled(typed, symbol) {
        var page = createTemporaryObject(pageComponent, testCase)
        page.symbol = symbol || "ETH"
        findChild(page, "sendAmount").text = typed
        findChild(page, "sendRecipient").text = bob
        return page
    }
    // One "Next": the route is found and its review opens.
    function review(page) {
        mouseClick(findChild(page, "sendNext"))
        var dialog = findChild(page, "sendReviewDialog")
        tryVerify(function() { return dialog.opened })
        compare(page.legs.length, 1)
        return dialog
    }
    function routed(typed, symbol) { return filled(typed, symbol) }
    function reviewed(dialog, name) {
        var field = findChild(dialog.contentItem, name)
        return [findChild(field, "reviewValue").text, findChild(field, "reviewDetail").text]
    }

    function test_theReviewSaysWhatIsSigned_data() {
        return [
            { tag: "the coin: amount and fee summed exactly", symbol: "ETH", typed: "1.1",
              amount: "1.1 ETH", total: "1.100042000000000001 ETH (about 2,200.09\u00a0$)" },
            { tag: "a token: the fee beside it", symbol: "DAI", typed: "1.1",
              amount: "1.1 DAI", total: "1.1 DAI + 0.000042000000000001 ETH (about 1.19\u00a0$)" },
            { tag: "every typed digit", symbol: "ETH", typed: "0.000000000000000001",
              amount: "0.000000000000000001 ETH", total: "0.000042000000000002 ETH (about 0.09\u00a0$)" }
        ]
    }
    function test_theReviewSaysWhatIsSigned(data) {
        var dialog = review(routed(data.typed, data.symbol))
        compare(reviewed(dialog, "reviewFrom"), ["Main", "0x00000000000000000000000000000000000000a1"])
        compare(reviewed(dialog, "reviewTo"), ["Bob", bob])
        compare(reviewed(dialog, "reviewAmount")[0], data.amount)
        compare(reviewed(dialog, "reviewChains")[0], "Chain 1")
        // The fee rounded up, never less than is paid; the total in full.
        compare(reviewed(dialog, "reviewFee")[0], "0.000042000000000001 ETH (0.09\u00a0$)")
        compare(reviewed(dialog, "reviewTotal")[0], data.total)
        compare(fakeSend.transfers.length, 0, "nothing is signed by the review")
    }

    // The amount is a number: anything else is refused in words that say
    // why, before its digits are counted.
    function test_theAmountTakesANumberOnly_data() {
        var notANumber = "An amount takes digits and one point only, such as 1.5"
        return [
            { tag: "a pasted address", typed: "0.010xd3Df4a5E", error: notANumber },
            { tag: "a letter", typed: "1e5", error: notANumber },
            { tag: "a comma", typed: "1,5", error: notANumber },
            { tag: "two points", typed: "1.2.3", error: notANumber },
            { tag: "a sign", typed: "-1", error: notANumber },
            { tag: "a space", typed: "1 5", error: notANumber },
            { tag: "too many digits", typed: "0.0000000000000000001",
              error: "ETH takes at most 18 digits after the point" },
            { tag: "a lone point", typed: ".", error: notANumber },
            { tag: "a whole number", typed: "2", error: "" },
            { tag: "a point last", typed: "2.", error: "" },
            { tag: "a point first", typed: ".5", error: "" },
            { tag: "every digit the token has", typed: "0.000000000000000001", error: "" }
        ]
    }
    function test_theAmountTakesANumberOnly(data) {
        var page = filled(data.typed)
        var error = findChild(page, "sendAmountError")
        compare(error.text, data.error)
        compare(error.visible, data.error !== "")
        compare(findChild(page, "sendNext").enabled, data.error === "")
    }

    // Enter goes on from the recipient when "Next" could be pressed, and
    // Enter in the review confirms it.
    function test_enterGoesOnFromTheRecipientAndConfirmsTheReview() {
        var page = filled("abc")
        var recipient = findChild(page, "sendRecipient")
        recipient.forceActiveFocus()
        keyClick(Qt.Key_Return)
        compare(fakeSend.asked.length, 0, "no route is asked for an amount that is no number")
        findChild(page, "sendAmount").text = "1.1"
        recipient.forceActiveFocus()
        keyClick(Qt.Key_Return)
        var dialog = findChild(page, "sendReviewDialog")
        tryVerify(function() { return dialog.opened })
        tryVerify(function() { return findChild(dialog.footer, "reviewConfirm").activeFocus })
        keyClick(Qt.Key_Return)
        compare(fakeSend.transfers.length, 1)
        compare(fakeSend.transfers[0].value, "1.1")
    }

    function test_backSendsNothingAndTheReviewCanBeOpenedAgain() {
        var page = routed("1.1")
        var dialog = review(page)
        mouseClick(findChild(dialog.footer, "reviewCancel"))
        tryVerify(function() { return !dialog.opened })
        compare(fakeSend.transfers.length, 0)
        review(page)
        compare(fakeSend.asked.length, 1, "the route found for the same inputs is kept")
    }

    function test_oneConfirmAsksOnceAndASentTransferLeavesNothingToResend() {
        var page = routed("1.1")
        var dialog = review(page)
        var confirm = findChild(dialog.footer, "reviewConfirm")
        mouseClick(confirm)
        dialog.confirm()
        compare(fakeSend.transfers.length, 1)
        compare(fakeSend.transfers[0].to, bob)
        compare(fakeSend.transfers[0].value, "1.1")
        compare(fakeSend.transfers[0].legs[0].amountIn, "1100000000000000000")
        verify(!findChild(page, "sendNext").enabled, "no second review while the first is answered")

        fakeSend.answer({ success: true, result: { "1": ["0xabc"] } })
        var outcome = findChild(page, "sendOutcome")
        compare(outcome.text, "Sent, waiting for the chain.")
        verify(!outcome.failed)
        compare(findChild(page, "sendAmount").text, "")
        compare(findChild(page, "sendRecipient").text, "")
        verify(!findChild(page, "sendNext").enabled)
        // A late repeat of the answer changes nothing.
        fakeSend.answer({ success: false, error: "nonce too low" })
        compare(outcome.text, "Sent, waiting for the chain.")

        mouseClick(findChild(outcome, "outcomeHistoryLink"))
        compare(opened, ["0x00000000000000000000000000000000000000a1", "0xabc"])
    }

    // A payment a chat asked for starts the form; once it is sent the chat
    // learns its transaction, unless the form was changed to pay another
    // amount or someone else first.
    function test_aChatsRequestLearnsItsTransactionWhenPaidAsAsked_data() {
        return [
            { tag: "paid as asked", field: "", to: "", told: ["0xabc"] },
            { tag: "another amount paid", field: "sendAmount", to: "2", told: [] },
            { tag: "someone else paid", field: "sendRecipient", to: "0x00000000000000000000000000000000000000c3", told: [] }
        ]
    }
    function test_aChatsRequestLearnsItsTransactionWhenPaidAsAsked(data) {
        var page = createTemporaryObject(pageComponent, testCase)
        var told = []
        page.start({ to: bob, symbol: "DAI", amount: "1.1", onSent: function (hash) { told.push(hash) } })
        compare(findChild(page, "sendAmount").text, "1.1")
        if (data.field !== "")
            findChild(page, data.field).text = data.to
        review(page).confirm()
        fakeSend.answer({ success: true, result: { "1": ["0xabc"] } })
        compare(told, data.told)
    }

    // The page follows the sent transfer to the chain's receipt; another
    // transfer's receipt is not this one's.
    function test_theReceiptEndsTheWait_data() {
        return [
            { tag: "confirmed", success: true, failed: false,
              words: "Confirmed: the chain carried out the transfer." },
            { tag: "reverted", success: false, failed: true,
              words: "Failed: the chain reverted the transfer. Nothing moved, but its network fee is spent." }
        ]
    }
    function test_theReceiptEndsTheWait(data) {
        var page = routed("1.1")
        review(page).confirm()
        fakeSend.answer({ success: true, result: { "1": ["0xAbC"] } })
        var outcome = findChild(page, "sendOutcome")
        fakeSend.mined("0xdef", true)
        compare(outcome.text, "Sent, waiting for the chain.")
        fakeSend.mined("0xabc", data.success)
        compare(outcome.text, data.words)
        compare(outcome.failed, data.failed)
        verify(findChild(outcome, "outcomeHistoryLink").visible, "the row it ended in can be opened")
    }

    // A new send starts without what the last one came to, once it settled;
    // one still waiting for its chain keeps saying so.
    function test_aNewSendStartsWithoutTheLastOutcome() {
        var page = routed("1.1")
        review(page).confirm()
        fakeSend.answer({ success: true, result: { "1": ["0xabc"] } })
        var outcome = findChild(page, "sendOutcome")
        findChild(page, "sendAmount").text = "2"
        compare(outcome.text, "Sent, waiting for the chain.")
        findChild(page, "sendAmount").text = ""
        fakeSend.mined("0xabc", true)
        compare(outcome.text, "Confirmed: the chain carried out the transfer.")
        verify(outcome.visible)
        findChild(page, "sendRecipient").text = bob
        compare(outcome.text, "")
        verify(!outcome.visible)
    }

    // A route over two chains is followed hash by hash: each chain says its
    // own state in History's words, and the sentence waits for the last
    // receipt. A receipt of another chain with the same hash is not ours.
    function test_eachChainOfARouteIsFollowed_data() {
        return [
            { tag: "all confirmed", receipts: [["0xa1", true, 1], ["0xb1", true, 10], ["0xb2", true, 10]],
              words: "Confirmed: every chain of the route carried out its part.", failed: false,
              chains: ["Chain 1: Confirmed", "Chain 10: Confirmed"] },
            { tag: "one chain reverts", receipts: [["0xa1", true, 1], ["0xb1", true, 10], ["0xb2", false, 10]],
              words: "Failed in part: Chain 10 reverted its part, which did not move, but its network fee is spent. The other chains carried out theirs.",
              failed: true, chains: ["Chain 1: Confirmed", "Chain 10: Failed"] },
            { tag: "both revert", receipts: [["0xb1", false, 10], ["0xa1", false, 1], ["0xb2", true, 10]],
              words: "Failed: every chain of the route reverted its part. Nothing moved, but the network fees are spent.",
              failed: true, chains: ["Chain 1: Failed", "Chain 10: Failed"] }
        ]
    }
    function test_eachChainOfARouteIsFollowed(data) {
        var page = routed("1.1")
        review(page).confirm()
        fakeSend.answer({ success: true, result: { "1": ["0xA1"], "10": ["0xb1", "0xb2"] } })
        var outcome = findChild(page, "sendOutcome")
        function chains() {
            return [findChild(outcome, "outcomeChain-1").text, findChild(outcome, "outcomeChain-10").text]
        }
        compare(outcome.text, "Sent, waiting for the chains.")
        compare(chains(), ["Chain 1: Pending", "Chain 10: Pending"])
        fakeSend.mined("0xa1", false, 10)
        compare(chains(), ["Chain 1: Pending", "Chain 10: Pending"])

        for (var i = 0; i < data.receipts.length - 1; ++i)
            fakeSend.mined(data.receipts[i][0], data.receipts[i][1], data.receipts[i][2])
        compare(outcome.text, "Sent, waiting for the chains.", "one receipt is still out")
        verify(!outcome.failed)
        var last = data.receipts[data.receipts.length - 1]
        fakeSend.mined(last[0], last[1], last[2])
        compare(outcome.text, data.words)
        compare(outcome.failed, data.failed)
        compare(chains(), data.chains)
        mouseClick(findChild(outcome, "outcomeHistoryLink"))
        compare(opened, ["0x00000000000000000000000000000000000000a1", "0xA1"])
    }

    // One chain's route names no chain apart: its sentence says it all.
    function test_aOneChainSendListsNoChains() {
        var page = routed("1.1")
        review(page).confirm()
        fakeSend.answer({ success: true, result: { "1": ["0xa1"] } })
        var outcome = findChild(page, "sendOutcome")
        compare(findChild(outcome, "outcomeChain-1"), null)
        fakeSend.mined("0xa1", true)
        compare(outcome.text, "Confirmed: the chain carried out the transfer.")
    }

    // "Next" without a route says why, at the button.
    function test_noRouteIsSaidInWords_data() {
        return [
            { tag: "too little", answer: { suggestedRoutes: { best: [] }, error: "" },
              words: "No route: no chain holds enough ETH for this amount and its network fee." },
            { tag: "chain down", answer: { suggestedRoutes: { best: [] },
                                           error: "Error getting suggested routes: chain 1 is not reachable: connection refused" },
              words: "No route: the network cannot be reached now. Try again later." },
            { tag: "other", answer: { suggestedRoutes: { best: [] }, error: "Error getting suggested routes: no bridge" },
              words: "No route: no bridge" }
        ]
    }
    function test_noRouteIsSaidInWords(data) {
        fakeSend.route = JSON.stringify(data.answer)
        var page = filled("1.1")
        mouseClick(findChild(page, "sendNext"))
        var said = findChild(page, "sendRouteError")
        verify(said.visible)
        compare(said.text, data.words)
        verify(!findChild(page, "sendReviewDialog").opened)
        verify(findChild(page, "sendNext").enabled, "it can be tried again")
        findChild(page, "sendAmount").text = "1"
        verify(!said.visible, "a new amount drops the old reason")
    }

    function test_aFailureIsSaidInWordsAndTheRouteIsFoundAnew() {
        var page = routed("1.1")
        review(page).confirm()
        fakeSend.answer({ success: false, error: "Error sending token transfer transaction: sender doesn't have enough funds to send tx" })
        var outcome = findChild(page, "sendOutcome")
        verify(outcome.failed)
        compare(outcome.text, "Not enough to pay for this and its network fee. Nothing was sent.")
        verify(!findChild(outcome, "outcomeHistoryLink").visible)
        compare(findChild(page, "sendAmount").text, "1.1", "the typed form stays")
        compare(page.legs.length, 0, "the route is found anew")
        review(page)
        compare(fakeSend.asked.length, 2)
    }

    function test_aCancelledPasswordKeepsTheRoute() {
        var page = routed("1.1")
        review(page).confirm()
        fakeSend.answer({ success: false, error: "cancelled" })
        compare(findChild(page, "sendOutcome").text, "Cancelled: nothing was sent.")
        compare(page.legs.length, 1)
        review(page)
        compare(fakeSend.asked.length, 1)
    }

    function test_aRouteIsForTheInputsItWasFoundFor() {
        var page = routed("1.1")
        var dialog = review(page)
        dialog.close()
        tryVerify(function() { return !dialog.opened })
        findChild(page, "sendAmount").text = "2"
        compare(page.legs.length, 0)
        // An answer that comes for the old inputs is not taken.
        fakeSend.suggestedRoutesReady(fakeSend.route)
        compare(page.legs.length, 0)
    }

    function test_errorsInWords_data() {
        return [
            { tag: "cancel", error: "cancelled", words: "Cancelled: nothing was sent." },
            { tag: "password", error: "could not decrypt key with given password",
              words: "The password was not right. Nothing was sent." },
            { tag: "chain down", error: "chain 10 is not reachable: connection refused",
              words: "The network cannot be reached. Nothing was sent; try again later." },
            { tag: "nonce", error: "nonce too low",
              words: "An earlier transaction of this account is still on its way. Nothing was sent; try again once it is mined." },
            { tag: "no reason", error: undefined, words: "Not sent, and no reason was given." },
            { tag: "unknown, kept", error: "Error sending token transfer transaction: gas limit reached",
              words: "Not sent: gas limit reached" }
        ]
    }
    function test_errorsInWords(data) {
        compare(Errors.inWords(data.error), data.words)
    }

    // Where the token is on several chains the person chooses one, or the
    // best route; the balance shown is the chosen chain's, named.
    function test_theChainIsChosenWhereTheTokenIsOnSeveral() {
        var balances = createTemporaryObject(balancesComponent, testCase)
        balances.append({ chainId: 1, balance: amount("5", "ETH", 4) })
        balances.append({ chainId: 10, balance: amount("5", "ETH", 4) })
        balances.append({ chainId: 42161, balance: amount("0", "ETH", 4) })
        senderAssets.setProperty(0, "balances", balances)
        var page = filled("1.1")
        var chain = findChild(page, "sendChain")
        verify(chain.visible)
        compare(chain.model.map(function (c) { return c.name }), ["Best route", "Chain 1", "Chain 10"])
        compare(findChild(page, "sendBalance").text, "Balance: 5.0000 ETH on Chain 1, 7.0000 ETH on Chain 10")
        mouseClick(findChild(page, "sendNext"))
        compare(fakeSend.asked[0], { disabledFrom: "", preferred: "" })
        findChild(page, "sendReviewDialog").close()
        chain.currentIndex = 2
        chain.activated(2)
        compare(page.chainId, 10)
        compare(page.legs.length, 0, "a route of another chain is dropped")
        compare(findChild(page, "sendBalance").text, "Balance: 7.0000 ETH on Chain 10")
        mouseClick(findChild(page, "sendNext"))
        compare(fakeSend.asked[1], { disabledFrom: "1", preferred: "10" })
    }

    // A token on one chain is paid there, and that chain is named.
    function test_aTokenOnOneChainNamesIt() {
        var balances = createTemporaryObject(balancesComponent, testCase)
        balances.append({ chainId: 10, balance: amount("5", "ETH", 4) })
        senderAssets.setProperty(0, "balances", balances)
        var page = filled("1.1")
        verify(!findChild(page, "sendChain").visible)
        compare(findChild(page, "sendBalance").text, "Balance: 7.0000 ETH on Chain 10")
    }
}
