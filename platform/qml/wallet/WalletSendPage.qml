import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import VelkorQ.Core 0.1
import VelkorQ.Controls 0.1
import VelkorQ.Core.Theme 0.1
import "WalletAmounts.js" as Amounts
import "../common"
import "../common/TransactionErrors.js" as Errors
import "../mondrel"

// The send dialog as a page: account, token with its exact balance, the
// amount as typed text, the recipient (address, ENS name or saved address),
// the route with its fees and times, then one review of it all before the
// password (or card PIN) the shell's popup asks for. The outcome is shown in
// words with a link to the history; a sent transfer clears the form, and a
// route found for other inputs is dropped, so no press sends twice.
ColumnLayout {
    id: page
    objectName: "walletSendPage"
    spacing: 10

    property var send: null            // walletSectionSend
    property var utils: null           // globalUtils
    property var main: null            // mainModule: looks ENS names up
    property var savedAddresses: null  // the saved addresses' model (name, address)
    property int chainId: 1

    property string symbol: "ETH"
    property int decimals: 18
    // The last ENS name looked up and its answer; "" while none came.
    property string lookedUpName: ""
    property string lookedUpAddress: ""
    property bool lookingUp: false
    property string lookupUuid: ""
    // The exact balance: "Max" types every digit of it.
    property string balanceText: ""
    property var balanceAmount: null
    property var legs: []
    property var routeTotals: null
    property string uuid: ""
    property string outcome: ""
    property bool outcomeFailed: false
    // The paying account and transaction of the last send, for the link.
    property string sentFrom: ""
    property string sentHash: ""
    // From the review's confirm until the transfer's answer.
    property bool busy: false
    // The transfer waits for the shared smart-card popup (password or card
    // PIN) that the main shell runs for it.
    property bool awaitingAuthentication: false
    readonly property var shellModule: typeof mainModule !== "undefined" && mainModule ? mainModule : null

    readonly property var sender: send ? send.selectedSenderAccount : null
    readonly property string amountError: {
        if (amountInput.text === "")
            return ""
        if (Amounts.fractionDigits(amountInput.text) > decimals)
            return qsTr("%1 takes at most %2 digits after the point").arg(symbol).arg(decimals)
        if (Amounts.toBaseUnits(amountInput.text, decimals) === "")
            return qsTr("Type an amount such as 1.5")
        return ""
    }
    readonly property string typedRecipient: recipientInput.text.trim()
    readonly property bool typedName: typedRecipient.endsWith(".eth") && typedRecipient.length > 4
    readonly property string recipient: {
        if (/^0x[0-9a-fA-F]{40}$/.test(typedRecipient))
            return typedRecipient
        if (typedName && typedRecipient === lookedUpName && /^0x[0-9a-fA-F]{40}$/.test(lookedUpAddress))
            return lookedUpAddress
        return ""
    }
    readonly property string recipientError: {
        if (typedRecipient === "" || recipient !== "")
            return ""
        if (typedName)
            return lookingUp ? "" : qsTr("No address is set for %1").arg(typedRecipient)
        return qsTr("Not an address or known name")
    }

    // Each name is looked up once typing pauses; only the latest answer counts.
    function lookUpName() {
        if (!typedName || !main || typedRecipient === lookedUpName)
            return
        lookedUpName = ""
        lookedUpAddress = ""
        lookingUp = true
        lookupUuid = "send-" + Date.now()
        main.resolveENS(typedRecipient, lookupUuid)
    }
    Timer { id: lookupDelay; interval: 400; onTriggered: page.lookUpName() }

    function refreshBalance() {
        if (!send || !sender)
            return
        send.prepareTokenBalanceOnChain(sender.address, chainId, symbol)
        var amount = send.getPreparedTokenBalanceOnChain()
        balanceAmount = amount
        balanceText = amount ? amount.amountText : ""
    }

    // A fee is never shown as less than is paid.
    function feeText(fee) {
        return fee ? LocaleUtils.currencyAmountToLocaleString(fee, { rounding: LocaleUtils.roundUp }) : "?"
    }

    // What the route was asked for; an answer for other inputs is dropped.
    property string routeAskedFor: ""
    readonly property string routeInputs: [sender ? sender.address : "", recipient, symbol, amountInput.text].join("|")

    function findRoute() {
        legs = []
        routeTotals = null
        routeAskedFor = routeInputs
        var digits = Amounts.toBaseUnits(amountInput.text, decimals)
        if (digits === "" || !sender)
            return
        var disabled = [1, 10, 42161].filter(function (id) { return id !== chainId }).join(",")
        send.suggestedRoutes(sender.address, Amounts.decimalToHex(digits), symbol, disabled, "",
                             String(chainId), 0, "")
    }

    // A route holds the amount and recipient it was found for.
    function dropRoute() {
        legs = []
        routeTotals = null
    }
    function review() {
        reviewDialog.toName = typedName ? typedRecipient : names.nameOf(recipient)
        reviewDialog.ask()
    }
    function transfer() {
        outcome = ""
        outcomeFailed = false
        sentHash = ""
        busy = true
        awaitingAuthentication = true
        uuid = String(Date.now())
        send.authenticateAndTransfer(sender.address, recipient, symbol, amountInput.text, uuid,
                                     JSON.stringify(legs))
    }
    // The first hash the send reports, chain by chain.
    function firstHash(hashes) {
        for (var chain in hashes) {
            if (Array.isArray(hashes[chain]) && hashes[chain].length > 0)
                return String(hashes[chain][0])
        }
        return ""
    }

    onSymbolChanged: { refreshBalance(); dropRoute() }
    // The same account read again keeps its route; another one drops it.
    onSenderChanged: {
        refreshBalance()
        if (routeAskedFor !== routeInputs)
            dropRoute()
    }
    onRecipientChanged: dropRoute()

    AddressNames {
        id: names
        accounts: page.send ? page.send.accounts : null
        savedAddresses: page.savedAddresses
    }

    Connections {
        target: page.main
        ignoreUnknownSignals: true
        function onResolvedENS(resolvedPubKey, resolvedAddress, uuid) {
            if (uuid !== page.lookupUuid)
                return
            page.lookingUp = false
            page.lookedUpName = page.typedRecipient
            page.lookedUpAddress = resolvedAddress
        }
    }

    Connections {
        target: page.send
        function onSuggestedRoutesReady(suggestedRoutes) {
            if (page.routeAskedFor !== page.routeInputs)
                return
            var answer = {}
            try { answer = JSON.parse(suggestedRoutes) } catch (e) { return }
            page.legs = answer.suggestedRoutes && answer.suggestedRoutes.best ? answer.suggestedRoutes.best : []
            page.routeTotals = answer.suggestedRoutes ? answer.suggestedRoutes.gasTimeEstimate : null
        }
        function onTransactionSent(txResult) {
            var result = {}
            try { result = JSON.parse(txResult) } catch (e) { return }
            if (result.uuid !== page.uuid || !page.busy)
                return
            page.busy = false
            page.outcomeFailed = !result.success
            if (result.success) {
                page.sentFrom = page.sender ? page.sender.address : ""
                page.sentHash = page.firstHash(result.result || {})
                page.outcome = qsTr("Sent, waiting for the chain.")
                amountInput.text = ""
                recipientInput.text = ""
                page.dropRoute()
                return
            }
            page.outcome = Errors.inWords(result.error)
            // Nothing moved on a cancel; after a failure the route is found anew.
            if (result.error !== "cancelled")
                page.dropRoute()
        }
    }

    // On top, where it is seen once the form is cleared.
    TransactionOutcome {
        objectName: "sendOutcome"
        Layout.fillWidth: true
        text: page.outcome
        failed: page.outcomeFailed
        address: page.sentFrom
        txHash: page.sentHash
    }

    VelkorBaseText { text: qsTr("From") }
    VelkorComboBox {
        size: VelkorComboBox.Size.Small
        objectName: "sendFromAccount"
        Layout.fillWidth: true
        model: page.send ? page.send.senderAccounts : null
        textRole: "name"
        onActivated: page.send.switchSenderAccount(index)
    }

    VelkorBaseText { text: qsTr("Token") }
    VelkorComboBox {
        size: VelkorComboBox.Size.Small
        objectName: "sendToken"
        Layout.fillWidth: true
        model: page.sender && page.sender.assets ? page.sender.assets : null
        textRole: "symbol"
        valueRole: "decimals"
        onActivated: {
            page.decimals = Number(currentValue) || 18
            page.symbol = currentText
        }
    }
    VelkorBaseText {
        objectName: "sendBalance"
        text: !page.balanceAmount ? ""
              : qsTr("Balance: %1 %2").arg(LocaleUtils.currencyAmountToLocaleString(
                    page.balanceAmount, { rounding: LocaleUtils.roundDown, noSymbol: true })).arg(page.symbol)
    }

    RowLayout {
        Layout.fillWidth: true
        VelkorInput {
            id: amountInput
            objectName: "sendAmount"
            Layout.fillWidth: true
            label: qsTr("Amount")
            placeholderText: "0.0"
            onTextChanged: page.dropRoute()
        }
        VelkorButton {
            objectName: "sendMax"
            text: qsTr("Max")
            onClicked: { page.refreshBalance(); amountInput.text = page.balanceText }
        }
    }
    VelkorBaseText {
        objectName: "sendAmountError"
        visible: text !== ""
        text: page.amountError
        color: Theme.palette.dangerColor1
    }

    VelkorInput {
        id: recipientInput
        objectName: "sendRecipient"
        Layout.fillWidth: true
        label: qsTr("To (address, ENS name or saved address)")
        onTextChanged: {
            if (page.typedName)
                lookupDelay.restart()
            else
                page.lookingUp = false
        }
    }
    VelkorBaseText {
        objectName: "sendRecipientError"
        visible: text !== ""
        text: page.recipientError
        textFormat: Text.PlainText
        color: Theme.palette.dangerColor1
    }
    VelkorBaseText {
        objectName: "sendRecipientLookup"
        visible: page.lookingUp || (page.typedName && page.recipient !== "")
        text: page.lookingUp ? qsTr("Looking up %1…").arg(page.typedRecipient)
                             : qsTr("%1 is %2").arg(page.typedRecipient).arg(page.recipient)
        textFormat: Text.PlainText
    }
    Flow {
        Layout.fillWidth: true
        spacing: 6
        Repeater {
            model: page.savedAddresses
            delegate: VelkorButton {
                objectName: "savedAddress-" + model.name
                text: model.name
                onClicked: recipientInput.text = model.address
            }
        }
    }

    VelkorButton {
        objectName: "sendFindRoute"
        text: qsTr("Find route")
        enabled: page.amountError === "" && amountInput.text !== "" && page.recipient !== ""
        onClicked: page.findRoute()
    }
    Repeater {
        objectName: "sendRouteLegs"
        model: page.legs
        // What each leg costs: its gas at its fee per gas, in the coin it
        // pays with and in the chosen currency.
        delegate: VelkorBaseText {
            objectName: "sendRouteLeg"
            readonly property string from: modelData.fromNetwork ? reviewDialog.chainName(modelData.fromNetwork.chainId) : "?"
            readonly property string to: modelData.toNetwork ? reviewDialog.chainName(modelData.toNetwork.chainId) : "?"
            text: qsTr("%1: fee %2 (%3), about %4")
                .arg(from === to ? from : qsTr("%1 to %2").arg(from).arg(to))
                .arg(page.feeText(modelData.fee))
                .arg(page.feeText(modelData.fiatFee))
                .arg(modelData.estimatedTime === 1 ? qsTr("less than a minute") : qsTr("a few minutes"))
        }
    }
    VelkorBaseText {
        objectName: "sendRouteTotal"
        visible: page.legs.length > 0 && !!page.routeTotals
        text: !page.routeTotals ? ""
              : page.routeTotals.totalFee ? qsTr("Total fee: %1 (%2)").arg(page.feeText(page.routeTotals.totalFee))
                                                                      .arg(page.feeText(page.routeTotals.totalFiatFee))
              : qsTr("Total fee: %1").arg(page.feeText(page.routeTotals.totalFiatFee))
    }

    VelkorButton {
        objectName: "sendReview"
        text: qsTr("Review")
        type: VelkorBaseButton.Type.Primary
        enabled: page.legs.length > 0 && !page.busy && page.sender !== null
        onClicked: page.review()
    }

    SendReviewDialog {
        id: reviewDialog
        sender: page.sender
        recipient: page.recipient
        amountText: amountInput.text
        symbol: page.symbol
        legs: page.legs
        routeTotals: page.routeTotals
        onConfirmed: page.transfer()
    }

    Connections {
        target: page.shellModule
        ignoreUnknownSignals: true
        function onDisplayMondrelSharedModuleFlow() {
            if (!page.awaitingAuthentication) return
            sendAuthPopup.flow = page.shellModule.mondrelSharedModule
            sendAuthPopup.open()
        }
        // Comes before the popup module is released: stop reading it now.
        function onDestroyMondrelSharedModuleFlow() {
            if (!page.awaitingAuthentication) return
            page.awaitingAuthentication = false
            sendAuthPopup.close()
            sendAuthPopup.flow = null
        }
    }
    MondrelPopup {
        id: sendAuthPopup
        objectName: "sendAuthPopup"
    }
}
