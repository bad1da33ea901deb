import QtQuick 2.15

// The driver's walk of money asked for in a chat between two programs on
// the local chains, with "money" in the script: {"role": "requester" |
// "payer", "peer": the other profile's chat key, "walletFile": where the
// program writes its wallet address, "amount", "declined": the amount of
// the request the payer declines, "password", "pictures": a folder}. The
// requester asks for the amount from the chat's money button; the payer
// sees the card, accepts it, which opens the wallet's Send filled in, pays
// it through the review and the password popup, and goes back to the chat;
// each then reads the card that says it was paid. The requester asks again
// and the payer declines; each reads the card that says so. The result's
// "money" holds what the cards and the filled-in Send said.
Item {
    id: moneyDriver
    readonly property string topic: "money"
    property var driver: null
    property var shell: null
    property var plan: null
    property int step: 0
    property bool grabbing: false

    Conversation {
        id: chat
        driver: moneyDriver.driver
    }

    function where() { return "money " + plan.role + " step " + step }
    // What the step waits for, in words, with the chat's cards so far: the
    // failure of a stalled walk says it.
    function waiting() {
        var v = view()
        var amount = plan ? plan.amount : ""
        var declined = plan ? plan.declined : ""
        function seen() {
            var states = { 4: "asked", 5: "declined", 6: "paid" }
            var shown = cards(v).map(function(c) {
                return c.value + " " + (states[c.state] || "state " + c.state) + (c.mine ? " (mine)" : "")
                       + (c.text === "" ? " (not shown)" : "")
            })
            return "cards: " + (shown.length > 0 ? shown.join(", ") : "none")
        }
        switch (step) {
        case 0: return "the wallet's button"
        case 1: return "the wallet's first account"
        case 2: return "the personal chats' button"
        case 3: return "the new chat form"
        case 4: case 37: return "our chat's row in the list"
        case 5: return "our chat open with its messages"
        case 10: return "the request form with ETH, to ask for " + amount
        case 11: return "my request for " + amount + " shown (" + seen() + ")"
        case 12: return "the payment of " + amount + " in the request's place (" + seen() + ")"
        case 13: return "the request form with ETH, to ask for " + declined
        case 14: return "the request for " + declined + " declined (" + seen() + ")"
        case 30: return "the request for " + amount + " (" + seen() + ")"
        case 31: return "the request card's Pay"
        case 32: return "Send filled in with the amount"
        case 33: return "a balance on Send and its Next (" + (driver.textOf("sendBalance", shell) || "no balance shown") + ")"
        case 34: return "the review's Confirm"
        case 35: return "the password popup"
        case 36: return "Send's outcome and the personal chats' button"
        case 38: return "our chat open with the payment of " + amount + " (" + seen() + ")"
        case 39: return "the request for " + declined + " with its Decline (" + seen() + ")"
        case 40: return "the request for " + declined + " declined (" + seen() + ")"
        }
        return ""
    }
    function record(key, value) { driver.record(topic, key, value) }
    function view() { return driver.shownIn(shell, "chatView") }
    function personal() {
        return driver.rowsOf(shell.main.sectionsModel).filter(function(s) { return s.sectionType === 0 })[0]
    }
    // The chat's money cards, newest first: state, amount, side, and the
    // card's sentence as shown.
    function cards(v) {
        if (!v || !v.messageModel)
            return []
        return driver.rowsOf(v.messageModel).filter(function(r) { return r.contentType === 5 }).map(function(r) {
            var p = {}
            try { p = JSON.parse(r.transactionParameters) } catch (e) {}
            var item = driver.shownIn(v, "message-" + r.id)
            return { id: r.id, state: p.commandState, value: p.value, address: p.address, hash: p.transactionHash,
                     mine: r.senderId === v.myKey, text: item ? driver.textOf("transactionCardText", item) : "" }
        })
    }
    function cardIn(v, state, amount) {
        var found = cards(v).filter(function(c) { return c.state === state && c.value === amount && c.text !== "" })
        return found.length > 0 ? found[0] : null
    }
    function picture(name, nextStep, item) {
        step = nextStep
        if (!plan.pictures)
            return
        grabbing = true
        driver.picture("money-" + plan.role + "-" + name, function() { moneyDriver.grabbing = false }, item)
    }
    // Asks the other side for `amount` of ETH from the money button.
    // (A popup is no item: its fields are found among the window's.)
    function ask(v, amount) {
        var box = driver.shownIn(null, "paymentRequestToken")
        if (!box) {
            driver.press("paymentRequestButton", v)
            return false
        }
        var tokens = (box.model || []).map(function(t) { return t.symbol })
        if (tokens.indexOf("ETH") < 0)
            return false
        box.currentIndex = tokens.indexOf("ETH")
        driver.type("paymentRequestAmount", amount)
        return driver.press("paymentRequestSend")
    }
    function openChat() {
        var row = driver.shownIn(shell, "chat-" + plan.peer)
        if (!row)
            return false
        row.clicked(null)
        return true
    }

    function start(driverItem, shellItem, script) {
        driver = driverItem
        shell = shellItem
        plan = script
        step = 0
    }

    function tick() {
        if (grabbing)
            return false
        var v = view()
        switch (step) {
        case 0:
            if (!driver.press("section-wallet"))
                return false
            step = 1
            return false
        case 1:
            var accounts = typeof walletSectionAccounts !== "undefined" && walletSectionAccounts
                    ? driver.rowsOf(walletSectionAccounts.accounts) : []
            if (accounts.length === 0)
                return false
            record("address", accounts[0].address)
            driver.writeFile(plan.walletFile, accounts[0].address)
            step = 2
            return false
        case 2:
            if (!driver.press("section-" + personal().id))
                return false
            step = 3
            return false
        case 3:
            if (!driver.startConversation({ chatKeyField: plan.peer }, false))
                return false
            step = 4
            return false
        case 4:
            if (!openChat())
                return false
            step = 5
            return false
        case 5:
            if (!chat.ready(v, plan.peer))
                return false
            step = plan.role === "requester" ? 10 : 30
            return false
        }
        return plan.role === "requester" ? requesterStep(v) : payerStep(v)
    }

    function requesterStep(v) {
        switch (step) {
        case 10:
            if (!ask(v, plan.amount))
                return false
            step = 11
            return false
        case 11:
            var asked = cardIn(v, 4, plan.amount)
            if (!asked)
                return false
            record("asked", asked)
            picture("asked", 12)
            return false
        case 12:
            // Paid: the payment takes the request's place.
            var paid = cardIn(v, 6, plan.amount)
            if (!paid)
                return false
            record("paid", paid)
            record("requestLeft", cardIn(v, 4, plan.amount) !== null)
            picture("paid", 13)
            return false
        case 13:
            if (!ask(v, plan.declined))
                return false
            step = 14
            return false
        case 14:
            var declined = cardIn(v, 5, plan.declined)
            if (!declined)
                return false
            record("declined", declined)
            record("declinedLeft", cardIn(v, 4, plan.declined) !== null)
            picture("declined", 15)
            return false
        case 15:
            return true
        }
        return false
    }

    function payerStep(v) {
        switch (step) {
        case 30:
            var asked = cardIn(v, 4, plan.amount)
            if (!asked)
                return false
            record("asked", asked)
            picture("asked", 31)
            return false
        case 31:
            var card = driver.shownIn(v, "message-" + cardIn(v, 4, plan.amount).id)
            if (!card || !driver.press("transactionCardPay", card))
                return false
            step = 32
            return false
        case 32:
            // Send, filled in with what was asked.
            var page = driver.shownIn(shell, "walletSendPage")
            if (!page || driver.textOf("sendAmount", shell) === "")
                return false
            record("filled", { amount: driver.textOf("sendAmount", shell), recipient: driver.textOf("sendRecipient", shell),
                               token: page.symbol })
            picture("send-filled", 33)
            return false
        case 33:
            var balance = driver.textOf("sendBalance", shell)
            if (balance === "" || balance.indexOf(qsTranslate("SendBalances", "Balance: %1").arg("0 ETH")) === 0)
                return false
            if (!driver.press("sendNext", shell))
                return false
            step = 34
            return false
        case 34:
            if (!driver.press("reviewConfirm"))
                return false
            step = 35
            return false
        case 35:
            if (!driver.type("mondrelPopupPassword", plan.password) || !driver.press("mondrelPopupPrimary"))
                return false
            step = 36
            return false
        case 36:
            var told = driver.textOf("outcomeText", driver.shownIn(shell, "sendOutcome"))
            if (told === "")
                return false
            record("sendOutcome", told)
            if (!driver.press("section-" + personal().id))
                return false
            step = 37
            return false
        case 37:
            if (!openChat())
                return false
            step = 38
            return false
        case 38:
            var paid = cardIn(v, 6, plan.amount)
            if (!chat.ready(v, plan.peer) || !paid)
                return false
            record("paid", paid)
            record("requestLeft", cardIn(v, 4, plan.amount) !== null)
            picture("paid", 39)
            return false
        case 39:
            var again = cardIn(v, 4, plan.declined)
            var againItem = again ? driver.shownIn(v, "message-" + again.id) : null
            if (!againItem || !driver.press("transactionCardDecline", againItem))
                return false
            step = 40
            return false
        case 40:
            var declined = cardIn(v, 5, plan.declined)
            if (!declined)
                return false
            record("declined", declined)
            record("declinedLeft", cardIn(v, 4, plan.declined) !== null)
            picture("declined", 41)
            return false
        case 41:
            return true
        }
        return false
    }
}
