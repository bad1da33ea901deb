import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import VelkorQ.Core 0.1
import VelkorQ.Core.Utils 0.1
import VelkorQ.Controls 0.1
import VelkorQ.Core.Theme 0.1
import "WalletAmounts.js" as Amounts
import "../common"
import "../common/TransactionErrors.js" as Errors
import "../common/TransferStates.js" as States

// The send dialog as a page: account, token, the chain to pay on (or the
// best route where the token is on several) with that chain's exact
// balance, the amount as typed text, the recipient (address, ENS name or
// saved address), then one "Next" that finds the route and opens its
// review before the password (or card PIN) the shell's popup asks for.
// What follows is said under the button: why no route was found, then
// "Sent, waiting for the chain" until the chain confirms or reverts it,
// with a link to its history row. A sent transfer clears the form, and a
// route found for other inputs is dropped, so no press sends twice.
ColumnLayout {
    id: page
    objectName: "walletSendPage"
    spacing: 10

    // The wallet's views and the main view, which looks ENS names up.
    required property Modules modules
    readonly property QtObject send: modules.walletSend
    readonly property QtObject main: modules.main
    property var savedAddresses: null  // the saved addresses' model (name, address)
    // The chain to pay on; 0 lets the route choose among the token's chains.
    property int chainId: 0
    readonly property var networks: modules.networks ? modules.networks.all : null

    property string symbol: "ETH"
    // The token's own, from the paying account's row of it.
    readonly property int decimals: {
        void holdings.assetsRevision
        var assets = sender ? sender.assets : null
        var row = assets ? ModelUtils.indexOf(assets, "symbol", symbol) : -1
        return row >= 0 ? Number(ModelUtils.get(assets, row, "decimals")) || 18 : 18
    }
    property var legs: []
    property var routeTotals: null
    property string uuid: ""
    property string outcome: ""
    property bool outcomeFailed: false
    // From "Next" until its route is there and the review opens.
    property bool findingRoute: false
    property string routeError: ""
    // The route error says the chains could not be reached: it goes once they can.
    property bool routeErrorIsReach: false
    readonly property bool chainsReachable: holdings.downChains.length === 0 && !holdings.providers.allChainsDown
    onChainsReachableChanged: if (chainsReachable && routeErrorIsReach) dropRoute()
    // The paying account of the last send, for the link, and its
    // transactions chain by chain until the chains' receipts.
    property string sentFrom: ""
    readonly property string sentHash: sent.firstHash
    readonly property alias sent: sent
    TransferFollower {
        id: sent
        namer: page
    }
    // From the review's confirm until the transfer's answer.
    property bool busy: false

    // The account the form sends from: the header's, or the one picked in
    // the form since; the review, the password and the transfer use it.
    readonly property var sender: send ? send.selectedSenderAccount : null
    // Its place in the form's list of accounts, -1 while there is none.
    readonly property int senderIndex: {
        var accounts = send ? send.senderAccounts : null
        void (accounts ? accounts.count : 0)
        return sender && accounts ? ModelUtils.indexOf(accounts, "address", sender.address) : -1
    }

    // A send asked for from elsewhere (an account's or a token's row, a
    // request in a chat): { from, to, symbol, chainId, amount }, each
    // optional; what is not given stays as it is.
    function start(request) {
        var accounts = send ? send.senderAccounts : null
        var from = request.from && accounts ? ModelUtils.indexOf(accounts, "address", request.from) : -1
        if (from >= 0)
            send.switchSenderAccount(from)
        if (request.symbol)
            symbol = request.symbol
        if (request.chainId)
            chainId = Number(request.chainId)
        if (request.to !== undefined)
            recipientField.text = request.to
        if (request.amount !== undefined)
            amountInput.text = String(request.amount)
        startAnew()
        asked.expect(request)
    }
    // A chat's request learns the transaction that pays it.
    PaymentAsked { id: asked; page: page; amountField: amountInput }
    readonly property string amountError: {
        if (amountInput.text === "")
            return ""
        // Said before the digits are counted: "0.01x…" is no amount at all.
        if (!Amounts.isPlainNumber(amountInput.text))
            return qsTr("An amount takes digits and one point only, such as 1.5")
        if (Amounts.fractionDigits(amountInput.text) > decimals)
            return Utils.fillIn(qsTr("%1 takes at most %2 digits after the point"), [symbol, decimals])
        if (Amounts.toBaseUnits(amountInput.text, decimals) === "")
            return qsTr("Type an amount such as 1.5")
        return ""
    }
    // The address the recipient field names; "" while it names none.
    readonly property string recipient: recipientField.recipient

    function chainName(id) { return holdings.chainName(id) }
    readonly property alias holdings: holdings
    SendBalances {
        id: holdings
        modules: page.modules
        send: page.send
        sender: page.sender
        symbol: page.symbol
        chainId: page.chainId
        networks: page.networks
    }
    function refreshBalance() { holdings.refresh() }

    // What the route was asked for; an answer for other inputs is dropped.
    property string routeAskedFor: ""
    readonly property string routeInputs: [sender ? sender.address : "", recipient, symbol, amountInput.text,
                                           chainId].join("|")
    readonly property bool readyForNext: amountError === "" && amountInput.text !== "" && recipient !== ""
                                         && sender !== null && !busy && !findingRoute

    // Enter in a field presses "Next" when it could be pressed.
    function goOn() {
        if (readyForNext)
            next()
    }
    // "Next": the route for what is typed, then its review once it is there.
    function next() {
        outcome = ""
        sent.clear()
        routeError = ""
        if (legs.length > 0 && routeAskedFor === routeInputs) {
            review()
            return
        }
        findRoute()
    }
    function findRoute() {
        legs = []
        routeTotals = null
        routeAskedFor = routeInputs
        // No route is asked of chains that cannot be reached.
        if (holdings.downChains.length > 0 && holdings.downChains.length === holdings.shownChains.length) {
            routeError = qsTr("No route: %1 cannot be reached now. Try again later.")
                         .arg(holdings.providers.namesOf(holdings.downChains))
            routeErrorIsReach = true
            return
        }
        var digits = Amounts.toBaseUnits(amountInput.text, decimals)
        if (digits === "" || !sender)
            return
        // A chosen chain pays alone; the best route may use any of them.
        var known = networks && networks.rowCount
                ? ModelUtils.modelToArray(networks, ["chainId"]).map(function (n) { return Number(n.chainId) })
                : holdings.tokenChains
        var others = chainId === 0 ? [] : known.filter(function (id) { return id !== chainId })
        var disabled = others.join(",")
        findingRoute = true
        send.suggestedRoutes(sender.address, Amounts.decimalToHex(digits), symbol, disabled, "",
                             chainId !== 0 ? String(chainId) : "", 0, "")
    }
    function unreachable(error) {
        return /not reachable|no local node|connection refused|timed? ?out|unreachable/i.test(String(error || ""))
    }
    // Why there is no route, in words.
    function noRouteText(error) {
        var text = String(error || "")
        if (unreachable(text))
            return qsTr("No route: the network cannot be reached now. Try again later.")
        if (text !== "")
            return qsTr("No route: %1").arg(text.replace(/^Error getting suggested routes: /, ""))
        return chainId !== 0
                ? Utils.fillIn(qsTr("No route: %1 does not hold enough %2 for this amount and its network fee."), [chainName(chainId), symbol])
                : qsTr("No route: no chain holds enough %1 for this amount and its network fee.").arg(symbol)
    }

    // A route holds the amount and recipient it was found for.
    function dropRoute() {
        legs = []
        routeTotals = null
        findingRoute = false
        routeError = ""
        routeErrorIsReach = false
    }
    // A new send starts without what the last one came to, once that settled.
    function startAnew() {
        if (busy || sent.pendingCount > 0)
            return
        outcome = ""
        outcomeFailed = false
        sent.clear()
    }
    function review() {
        reviewDialog.toName = recipientField.typedName ? recipientField.typedRecipient : names.nameOf(recipient)
        reviewDialog.ask()
    }
    function transfer() {
        outcome = ""
        routeError = ""
        outcomeFailed = false
        sent.clear()
        busy = true
        authentication.awaiting = true
        uuid = String(Date.now())
        send.authenticateAndTransfer(sender.address, recipient, symbol, amountInput.text, uuid,
                                     JSON.stringify(legs))
    }
    // What a press came to is brought into view under the button.
    RevealBelow { id: reveal; page: page }
    function revealSoon(item) { reveal.soon(item) }
    onOutcomeChanged: if (outcome !== "") revealSoon(sendOutcome)
    Connections {
        target: sent
        function onTextChanged() { if (sent.text !== "") page.revealSoon(sendOutcome) }
    }
    onRouteErrorChanged: if (routeError !== "") revealSoon(sendRouteError)

    // Another token starts from the best route over its own chains.
    onSymbolChanged: {
        chainId = 0
        dropRoute()
    }
    onChainIdChanged: dropRoute()
    // The same account read again keeps its route; another one drops it.
    onSenderChanged: if (routeAskedFor !== routeInputs) dropRoute()
    onRecipientChanged: dropRoute()

    // A route's fees are priced in the currency it was found in.
    Connections {
        target: page.modules.wallet
        ignoreUnknownSignals: true
        function onCurrentCurrencyChanged() { page.dropRoute() }
    }

    AddressNames {
        id: names
        accounts: page.send ? page.send.accounts : null
        savedAddresses: page.savedAddresses
    }

    Connections {
        target: page.send
        function onSuggestedRoutesReady(suggestedRoutes) {
            if (page.routeAskedFor !== page.routeInputs || !page.findingRoute)
                return
            page.findingRoute = false
            var answer = {}
            try { answer = JSON.parse(suggestedRoutes) } catch (e) { answer = { error: String(e) } }
            page.legs = answer.suggestedRoutes && answer.suggestedRoutes.best ? answer.suggestedRoutes.best : []
            page.routeTotals = answer.suggestedRoutes ? answer.suggestedRoutes.gasTimeEstimate : null
            if (page.legs.length === 0) {
                page.routeError = page.noRouteText(answer.error)
                page.routeErrorIsReach = page.unreachable(answer.error)
                return
            }
            page.review()
        }
        // A chain's receipt of one of the transactions sent last.
        function onTransactionMined(txResult) {
            var receipt = {}
            try { receipt = JSON.parse(txResult) } catch (e) { return }
            sent.receive(receipt)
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
                sent.follow(result.result || {})
                asked.sent(page.sentHash)
                if (sent.transfers.length === 0)
                    page.outcome = States.waiting()
                amountInput.text = ""
                recipientField.text = ""
                page.dropRoute()
                return
            }
            page.outcome = Errors.inWords(result.error)
            // Nothing moved on a cancel; after a failure the route is found anew.
            if (result.error !== "cancelled")
                page.dropRoute()
        }
    }

    SendSourceFields {
        Layout.fillWidth: true
        form: page
    }

    RowLayout {
        Layout.fillWidth: true
        VelkorInput {
            id: amountInput
            objectName: "sendAmount"
            Layout.fillWidth: true
            label: qsTr("Amount")
            placeholderText: "0.0"
            onAccepted: page.goOn()
            onTextChanged: {
                page.dropRoute()
                if (text !== "")
                    page.startAnew()
            }
        }
        VelkorButton {
            objectName: "sendMax"
            text: qsTr("Max")
            onClicked: { page.refreshBalance(); amountInput.text = holdings.mostText }
        }
    }
    VelkorBaseText {
        objectName: "sendAmountError"
        visible: text !== ""
        text: page.amountError
        color: Theme.palette.dangerColor1
    }

    SendRecipientField {
        id: recipientField
        Layout.fillWidth: true
        main: page.main
        savedAddresses: page.savedAddresses
        onTextChanged: if (text !== "") page.startAnew()
        onAccepted: page.goOn()
    }

    VelkorButton {
        objectName: "sendNext"
        text: page.findingRoute ? qsTr("Finding a route…") : qsTr("Next")
        type: VelkorBaseButton.Type.Primary
        enabled: page.readyForNext
        onClicked: page.next()
    }
    // What the press came to, at the button that was pressed.
    TransactionOutcome {
        id: sendRouteError
        objectName: "sendRouteError"
        Layout.fillWidth: true
        text: page.routeError
        failed: true
    }
    TransactionOutcome {
        id: sendOutcome
        objectName: "sendOutcome"
        Layout.fillWidth: true
        text: sent.text !== "" ? sent.text : page.outcome
        failed: sent.text !== "" ? sent.failed : page.outcomeFailed
        perChain: sent.perChain
        address: page.sentFrom
        txHash: page.sentHash
    }

    SendReviewDialog {
        id: reviewDialog
        modules: page.modules
        sender: page.sender
        recipient: page.recipient
        amountText: amountInput.text
        symbol: page.symbol
        legs: page.legs
        routeTotals: page.routeTotals
        onConfirmed: page.transfer()
    }

    SendAuthentication { id: authentication; shellModule: page.main }
}
