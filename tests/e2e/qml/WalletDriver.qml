import QtQuick 2.15

// The driver's walk of a send between two programs, with "wallet" in the
// script: {"role": "sender" | "receiver", "walletFile": where the program
// writes its wallet address, "peerFile" (sender): where the test writes the
// receiver's address once the sender is funded, "amount" (sender), "password",
// "screenshots": a folder for pictures}. The sender types the amount and the
// address on the send page, presses "Next" once, confirms the review and in
// the password popup, waits for "Confirmed" and follows the answer's link
// to the history; the receiver ("amount" too) opens its activity once and
// waits, without opening it again, until the transfer shows there and its
// toast says it came. The result's "wallet" holds what the review, the
// answer, the rows and the toast said.
Item {
    id: walletDriver
    readonly property string topic: "wallet"
    property var driver: null
    property var shell: null
    property var plan: null
    property int step: 0
    property bool grabbing: false
    property double grabStarted: 0
    property bool reading: false
    property string peer: ""
    property double lastLook: 0

    function where() { return "wallet " + plan.role + " step " + step }
    // What the step waits for, in words, with what the side sees so far:
    // the failure of a stalled walk says it.
    function waiting() {
        function shown(within, name) {
            var page = driver.shownIn(shell, within)
            return page ? driver.allShown(page, name).length : 0
        }
        switch (step) {
        case 0: return "the wallet's section button"
        case 1: return "the wallet section and its accounts"
        case 10: return "the receiver's address from the test, once this wallet is funded"
        case 11: return "the send tab"
        case 12:
            return "a balance above 0 ETH on the send page, then Next (it reads \""
                   + driver.textOf("sendBalance", shell) + "\")"
        case 14: return "the send's review"
        case 15: return "the review's Confirm"
        case 16: return "the password popup"
        case 17: return "the send's answer on the page"
        case 18:
            var told = driver.textOf("outcomeText", driver.shownIn(shell, "sendOutcome"))
            return "the chain's receipt (it reads \"" + inSource(told) + "\")"
        case 19:
            return "the transfer in the history (rows shown: " + shown("walletHistoryPage", "historyRow") + ")"
        case 40: return "the activity tab"
        case 41:
            return "the transfer of +" + plan.amount + " in the activity, without opening it again ("
                   + "rows shown: " + shown("walletActivityPage", "activityRow") + ")"
        case 42:
            var toasts = driver.allShown(shell, "toast").filter(function(t) {
                return t.children.length > 0 && t.children[0].primaryText !== undefined
            }).map(function(t) { return "\"" + String(t.children[0].primaryText) + "\"" })
            return "the toast of the amount (" + (toasts.length > 0 ? "shown: " + toasts.join(", ") : "none shown")
                   + ")"
        }
        return ""
    }
    function record(key, value) { driver.record("wallet", key, value) }
    // The send page's sentence in its source words, whatever language the
    // screens run in, so that every walk's result reads alike.
    readonly property var sentences: ["Sent, waiting for the chain.", "Confirmed: the chain carried out the transfer.",
        "Failed: the chain reverted the transfer. Nothing moved, but its network fee is spent."]
    function inSource(text) {
        for (var i = 0; i < sentences.length; ++i) {
            if (text === qsTranslate("TransferStates", sentences[i]))
                return sentences[i]
        }
        return text
    }
    function section() { return driver.shownIn(shell, "walletSection") }
    function snapshot(name, item) {
        if (!plan.screenshots)
            return
        grabbing = true
        grabStarted = Date.now()
        var target = item || driver.findIn(driver.screens.contentItem, "windowPage") || driver.screens.contentItem
        var taken = target.grabToImage(function(result) {
            result.saveToFile(plan.screenshots + "/wallet-" + plan.role + "-" + name + ".png")
            grabbing = false
        })
        if (!taken)
            grabbing = false
    }
    function showTab(name) {
        var tab = driver.shownIn(shell, "walletTab-" + name)
        if (!tab)
            return false
        tab.checked = true
        driver.emitClicked(tab)
        return true
    }
    // A review line's value and, under it, its address.
    function reviewLine(name) {
        var field = driver.shownIn(null, name)
        return field ? [driver.textOf("reviewValue", field), driver.textOf("reviewDetail", field)] : null
    }
    // What each shown transfer row says, field by field.
    function rows(within, name) {
        var page = driver.shownIn(shell, within)
        return driver.allShown(page, name).map(function(row) {
            var fields = {}
            ;["transferDate", "transferCounterparty", "transferChain", "transferAmount", "transferState"].forEach(
                function(field) { fields[field] = driver.textOf(field, row) })
            return fields
        })
    }

    function start(driverItem, shellItem, script) {
        driver = driverItem
        shell = shellItem
        plan = script
        step = 0
    }

    function tick() {
        if (grabbing && Date.now() - grabStarted > 5000)
            grabbing = false
        if (grabbing || reading)
            return false
        switch (step) {
        case 0:
            if (!driver.press("section-wallet"))
                return false
            step = 1
            return false
        case 1:
            var accounts = typeof walletSectionAccounts !== "undefined" && walletSectionAccounts
                    ? driver.rowsOf(walletSectionAccounts.accounts) : []
            if (!section() || accounts.length === 0)
                return false
            record("address", accounts[0].address)
            driver.writeFile(plan.walletFile, accounts[0].address)
            step = plan.role === "sender" ? 10 : 40
            return false
        }
        return plan.role === "sender" ? senderStep() : receiverStep()
    }

    function senderStep() {
        switch (step) {
        case 10:
            // The test names the receiver once this wallet is funded.
            reading = true
            driver.readFile(plan.peerFile, function(text) {
                walletDriver.reading = false
                if (text.length === 42 && text.indexOf("0x") === 0) {
                    walletDriver.peer = text
                    walletDriver.step = 11
                }
            })
            return false
        case 11:
            if (!showTab("send"))
                return false
            step = 12
            return false
        case 12:
            var balance = driver.textOf("sendBalance", shell)
            if (balance === "" || balance.indexOf(qsTranslate("SendBalances", "Balance: %1").arg("0 ETH")) === 0)
                return false
            record("balance", balance)
            driver.type("sendAmount", plan.amount, shell)
            driver.type("sendRecipient", peer, shell)
            // One "Next" finds the route and opens its review.
            if (!driver.press("sendNext", shell))
                return false
            step = 14
            return false
        case 14:
            if (!driver.shownIn(null, "reviewConfirm"))
                return false
            record("review", { from: reviewLine("reviewFrom"), to: reviewLine("reviewTo"),
                               amount: reviewLine("reviewAmount"), chains: reviewLine("reviewChains"),
                               fee: reviewLine("reviewFee"), total: reviewLine("reviewTotal") })
            snapshot("review", driver.popupOf(driver.shownIn(null, "reviewConfirm")))
            step = 15
            return false
        case 15:
            if (!driver.press("reviewConfirm"))
                return false
            step = 16
            return false
        case 16:
            if (!driver.type("mondrelPopupPassword", plan.password) || !driver.press("mondrelPopupPrimary"))
                return false
            step = 17
            return false
        case 17:
            var told = driver.textOf("outcomeText", driver.shownIn(shell, "sendOutcome"))
            if (told === "")
                return false
            var link = driver.shownIn(shell, "outcomeHistoryLink")
            record("answer", { told: inSource(told), amountLeft: driver.textOf("sendAmount", shell),
                               nextEnabled: driver.shownIn(shell, "sendNext").enabled, link: link !== null })
            snapshot("sent")
            step = 18
            return false
        case 18:
            // The chain's receipt ends the wait; a refused send has nothing to wait for.
            var ended = driver.textOf("outcomeText", driver.shownIn(shell, "sendOutcome"))
            if (ended === "" || inSource(ended) === sentences[0])
                return false
            record("ended", inSource(ended))
            snapshot("confirmed")
            step = 21
            return false
        case 21:
            var historyLink = driver.shownIn(shell, "outcomeHistoryLink")
            if (historyLink)
                driver.emitClicked(historyLink)
            step = 19
            return false
        case 19:
            var sent = rows("walletHistoryPage", "historyRow").filter(function(r) { return r.transferAmount !== "" })
            if (sent.length === 0)
                return false
            record("history", sent)
            snapshot("history")
            step = 20
            return false
        case 20:
            return true
        }
        return false
    }

    // Every toast of the amount, each once, seen while the receiver waits.
    property var toastsSeen: []
    function lookAtToasts() {
        driver.allShown(shell, "toast").forEach(function(t) {
            // The kit's message is the slot's one child.
            var text = t.children.length > 0 ? String(t.children[0].primaryText) : ""
            var id = t.toastId + " " + text
            if (text.indexOf(plan.amount + " ") >= 0 && toastsSeen.indexOf(id) < 0)
                toastsSeen = toastsSeen.concat([id])
        })
    }

    function receiverStep() {
        if (step >= 41)
            lookAtToasts()
        switch (step) {
        case 40:
            if (!showTab("activity"))
                return false
            step = 41
            return false
        case 41:
            // The page is not opened again: the transfer's news brings it.
            var received = rows("walletActivityPage", "activityRow").filter(function(r) {
                return r.transferAmount.indexOf("+" + plan.amount + " ") === 0
            })
            if (received.length === 0)
                return false
            record("activity", received)
            snapshot("received")
            step = 42
            return false
        case 42:
            if (toastsSeen.length === 0)
                return false
            record("toast", toastsSeen.map(function(seen) { return seen.substring(seen.indexOf(" ") + 1) }))
            step = 43
            return false
        case 43:
            return true
        }
        return false
    }
}
