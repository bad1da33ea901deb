import QtQuick 2.15
import QtTest 1.15
import ScreensTest 1.0
import VelkorQ 0.1

import "qrc:/chat"
import "qrc:/common/WalletLinks.js" as WalletLinks

// Money in a one-to-one chat: an amount of a token, or the other side's
// address, asked for exactly in the token's base units; the other side sees
// a card with what it may answer, pays from the wallet's Send filled in, and
// the payment answers the request; a decline is said on both sides.
TestCase {
    id: testCase
    name: "ChatMoneyRequests"
    when: windowShown
    visible: true
    width: 960
    height: 640

    readonly property string me: "0x04me"
    readonly property string zero: "0x0000000000000000000000000000000000000000"

    ListModel {
        id: accountRows
        ListElement { name: "Main"; address: "0x00000000000000000000000000000000000000a1"; walletType: "" }
        ListElement { name: "Watched"; address: "0x00000000000000000000000000000000000000c3"; walletType: "watch" }
    }
    ListModel {
        id: tokenRows
        ListElement { symbol: "ETH"; decimals: 18; address: "" }
        ListElement { symbol: "USDC"; decimals: 6; address: "0x00000000000000000000000000000000000000d6" }
    }
    FakeView {
        id: fakeInput
        of: "main/chat_section/chat_content/input_area"
        property var calls: []
        notOnView: ["calls"]
        function request(fromAddress, amount, tokenAddress) { calls.push(["request", fromAddress, amount, tokenAddress]) }
        function requestAddress(fromAddress, amount, tokenAddress) { calls.push(["requestAddress", fromAddress, amount, tokenAddress]) }
        function declineRequest(messageId) { calls.push(["declineRequest", messageId]) }
        function declineAddressRequest(messageId) { calls.push(["declineAddressRequest", messageId]) }
        function acceptAddressRequest(messageId, address) { calls.push(["acceptAddressRequest", messageId, address]) }
        function acceptRequestTransaction(transactionHash, messageId, signature) {
            calls.push(["acceptRequestTransaction", transactionHash, messageId, signature])
        }
    }
    FakeView {
        id: fakeContent
        of: "main/chat_section/chat_content"
        property var inputAreaModule: fakeInput
    }
    // The section hands out the chat's view by the id prepared first.
    FakeView {
        id: fakeSection
        of: "main/chat_section"
        property string prepared: ""
        notOnView: ["prepared"]
        function prepareChatContentModuleForChatId(chatId) { prepared = chatId }
        function getChatContentModule() { return prepared === "0x04bob" ? fakeContent : null }
    }
    ChatPayments {
        id: chatPayments
        section: fakeSection
        chatId: "0x04bob"
        composer: fakeInput
        accounts: accountRows
        tokens: tokenRows
    }
    Component {
        id: popupComponent
        PaymentRequestPopup { payments: chatPayments; peerName: "Bob Stone" }
    }
    Component {
        id: cardComponent
        TransactionCommandCard { width: 500; myKey: testCase.me; payments: chatPayments }
    }

    property var opened: null
    function init() {
        fakeInput.calls = []
        opened = null
        WalletLinks.setSendOpener(function (request) { testCase.opened = request })
    }
    function cleanup() { WalletLinks.setSendOpener(null) }

    function openPopup(forAmount) {
        var popup = createTemporaryObject(popupComponent, testCase)
        popup.openFor(forAmount)
        tryCompare(popup, "opened", true)
        return popup
    }
    // A row of the messages model as the model gives a request: the token as
    // JSON text, the amount as exact decimal text.
    function row(state, sender, fields) {
        var p = { id: "c1", fromAddress: "", address: "", contract: JSON.stringify({ symbol: "ETH", decimals: 18 }),
                  value: "1.5", transactionHash: "", commandState: state, signature: "" }
        for (var key in fields)
            p[key] = fields[key]
        return { id: "m" + state, senderId: sender, senderDisplayName: sender === me ? "Alice" : "Bob Stone",
                 transactionParameters: JSON.stringify(p) }
    }
    function card(r) {
        return createTemporaryObject(cardComponent, testCase, { row: r })
    }

    function test_anAmountIsAskedForExactlyInBaseUnits_data() {
        return [
            { tag: "the coin, into one's account", forAmount: true, token: 0, typed: "1.5",
              call: ["request", "0x00000000000000000000000000000000000000a1", "1500000000000000000", zero] },
            { tag: "every digit of a token", forAmount: true, token: 1, typed: "0.000001",
              call: ["request", "0x00000000000000000000000000000000000000a1", "1",
                     "0x00000000000000000000000000000000000000d6"] },
            { tag: "more than a double holds", forAmount: true, token: 0, typed: "123456789.123456789123456789",
              call: ["request", "0x00000000000000000000000000000000000000a1", "123456789123456789123456789", zero] },
            { tag: "an address, to send from one's account", forAmount: false, token: 0, typed: "2",
              call: ["requestAddress", "0x00000000000000000000000000000000000000a1", "2000000000000000000", zero] }
        ]
    }
    function test_anAmountIsAskedForExactlyInBaseUnits(data) {
        var popup = openPopup(data.forAmount)
        findChild(popup.contentItem, "paymentRequestToken").currentIndex = data.token
        findChild(popup.contentItem, "paymentRequestAmount").text = data.typed
        mouseClick(findChild(popup, "paymentRequestSend"))
        compare(fakeInput.calls, [data.call])
        tryCompare(popup, "opened", false)
    }

    // Sending needs a key: a watched account receives only.
    function test_aWatchedAccountOnlyReceives() {
        compare(openPopup(true).accountChoices.length, 2)
        compare(openPopup(false).accountChoices.map(function (a) { return a.name }), ["Main"])
    }

    // The popup the chat opens asks through this chat's payments.
    function test_theChatsOwnPopupOffersItsAccountsAndTokens() {
        var popup = chatPayments.openRequest()
        tryCompare(popup, "opened", true)
        compare(popup.payments, chatPayments)
        compare(popup.tokenRows.length, tokenRows.count)
        popup.close()
    }

    function test_anAmountThatCannotBeAskedForIsSaidInWords_data() {
        return [
            { tag: "a comma", token: 0, typed: "1,5", error: "An amount takes digits and one point only, such as 1.5" },
            { tag: "a sign", token: 0, typed: "-1", error: "An amount takes digits and one point only, such as 1.5" },
            { tag: "past the token's digits", token: 1, typed: "0.0000001", error: "USDC takes at most 6 digits after the point" },
            { tag: "nothing", token: 0, typed: "0.000", error: "Ask for more than nothing" }
        ]
    }
    function test_anAmountThatCannotBeAskedForIsSaidInWords(data) {
        var popup = openPopup(true)
        findChild(popup.contentItem, "paymentRequestToken").currentIndex = data.token
        findChild(popup.contentItem, "paymentRequestAmount").text = data.typed
        compare(findChild(popup.contentItem, "paymentRequestAmountError").text, data.error)
        compare(findChild(popup, "paymentRequestSend").enabled, false)
        popup.send()
        compare(fakeInput.calls, [])
    }

    // Each side reads where the request stands, and the side it waits on
    // gets its answers.
    function test_theCardSaysWhereTheRequestStands_data() {
        var shared = { address: "0x00000000000000000000000000000000000000b2" }
        return [
            { tag: "an amount asked by oneself", state: 4, mine: true, fields: shared,
              text: "You asked for 1.5 ETH, to be paid to 0x00000000000000000000000000000000000000b2.", buttons: [] },
            { tag: "an amount asked of oneself", state: 4, mine: false, fields: shared,
              text: "Bob Stone asks you for 1.5 ETH, to be paid to 0x00000000000000000000000000000000000000b2.",
              buttons: ["transactionCardPay", "transactionCardDecline"] },
            { tag: "an address asked of oneself", state: 1, mine: false, fields: {},
              text: "Bob Stone wants to send you 1.5 ETH and asks for an address.",
              buttons: ["transactionCardShare", "transactionCardDecline"] },
            { tag: "an address shared with oneself", state: 3, mine: false, fields: shared,
              text: "Bob Stone shared 0x00000000000000000000000000000000000000b2 to receive 1.5 ETH.",
              buttons: ["transactionCardPay"] },
            { tag: "one's request declined", state: 5, mine: false, fields: {},
              text: "Bob Stone declined your request for 1.5 ETH.", buttons: [] },
            { tag: "a request one declined", state: 5, mine: true, fields: {},
              text: "You declined the request for 1.5 ETH.", buttons: [] },
            { tag: "an address request declined", state: 2, mine: false, fields: {},
              text: "Bob Stone declined to share an address for 1.5 ETH.", buttons: [] },
            { tag: "paid to oneself", state: 6, mine: false, fields: { address: "0x00000000000000000000000000000000000000a1",
                                                                        transactionHash: "0xabcdef0123456789abcdef" },
              text: "Bob Stone sent you 1.5 ETH to 0x00000000000000000000000000000000000000a1.", buttons: [] }
        ]
    }
    function test_theCardSaysWhereTheRequestStands(data) {
        var c = card(row(data.state, data.mine ? me : "0x04bob", data.fields))
        compare(findChild(c, "transactionCardText").text, data.text)
        var all = ["transactionCardShare", "transactionCardPay", "transactionCardDecline"]
        all.forEach(function (name) {
            compare(findChild(c, name).visible, data.buttons.indexOf(name) >= 0, name)
        })
        compare(findChild(c, "transactionCardHash").visible, data.state === 6)
    }

    // Accepting opens Send with the amount and the address filled in; once
    // Send has paid, the chat answers the request with the transaction.
    function test_acceptingPaysFromSendAndThePaymentAnswersTheRequest() {
        var c = card(row(4, "0x04bob", { address: "0x00000000000000000000000000000000000000b2" }))
        mouseClick(findChild(c, "transactionCardPay"))
        compare(opened.symbol, "ETH")
        compare(opened.amount, "1.5")
        compare(opened.to, "0x00000000000000000000000000000000000000b2")
        compare(fakeInput.calls, [], "nothing is answered before it is paid")
        opened.onSent("0xfeed")
        compare(fakeInput.calls, [["acceptRequestTransaction", "0xfeed", "m4", ""]])
    }

    function test_declinesAndSharedAddressesGoToTheirSlots() {
        var asked = card(row(4, "0x04bob", {}))
        mouseClick(findChild(asked, "transactionCardDecline"))
        var address = card(row(1, "0x04bob", {}))
        findChild(address, "transactionCardAccount").currentIndex = 0
        mouseClick(findChild(address, "transactionCardShare"))
        mouseClick(findChild(address, "transactionCardDecline"))
        compare(fakeInput.calls, [["declineRequest", "m4"],
                                  ["acceptAddressRequest", "m1", "0x00000000000000000000000000000000000000a1"],
                                  ["declineAddressRequest", "m1"]])
    }

    function test_withoutAWalletToOpenTheCardSaysSo() {
        WalletLinks.setSendOpener(null)
        var c = card(row(4, "0x04bob", {}))
        mouseClick(findChild(c, "transactionCardPay"))
        compare(findChild(c, "transactionCardProblem").text, "The wallet cannot be opened here.")
    }

    // A card without a chat to answer through (the pinned list) only reads.
    function test_aCardWithoutPaymentsOnlyReads() {
        var c = createTemporaryObject(cardComponent, testCase, { row: row(4, "0x04bob", {}), payments: null })
        compare(findChild(c, "transactionCardPay").visible, false)
        compare(findChild(c, "transactionCardDecline").visible, false)
    }
}
