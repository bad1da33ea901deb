import QtQuick 2.15

// The driver's walk of a send between two programs, with "wallet" in the
// script: {"role": "sender" | "receiver", "walletFile": where the program
// writes its wallet address, "peerFile" (sender): where the test writes the
// receiver's address once the sender is funded, "amount" (sender), "password",
// "screenshots": a folder for pictures}. The sender types the amount and the
// address on the send page, presses "Next" once, confirms the review and in
// the password popup, waits for "Confirmed" and follows the answer's link
// to the history; the receiver
// opens its activity again until the transfer arrives. The result's "wallet"
// holds what the review, the answer and the rows said.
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

    function receiverStep() {
        switch (step) {
        case 40:
            // Activity asks for its entries each time it is opened: look again
            // every few seconds until the transfer is there.
            if (Date.now() - lastLook < 3000)
                return false
            lastLook = Date.now()
            var received = rows("walletActivityPage", "activityRow").filter(function(r) {
                return r.transferAmount.indexOf("+") === 0
            })
            if (received.length > 0) {
                record("activity", received)
                snapshot("received")
                step = 41
                return false
            }
            showTab("assets")
            showTab("activity")
            return false
        case 41:
            return true
        }
        return false
    }
}
