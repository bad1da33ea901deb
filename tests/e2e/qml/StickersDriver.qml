import QtQuick 2.15

// The driver's walk of the sticker market between two programs, with
// "stickers" in the script: {"role": "buyer" | "receiver", "peer": the other
// profile's chat key, "walletFile": where the buyer writes its wallet
// address for the test to fund, "password": the profile's password,
// "screenshots": a folder for pictures}. In the chat with the peer the buyer
// opens the picker and the market, buys the first priced pack (first with a
// wrong password), waits for it to install, sends one of its stickers and
// uninstalls the pack; the receiver waits for the sticker. The result's
// "stickers" holds the packs of the market's model, the balances the view
// gave, the pack's row after each step and the chat's sticker messages.
Item {
    id: stickersDriver
    readonly property string topic: "stickers"
    property var driver: null
    property var shell: null
    property var plan: null
    property int step: 0
    property bool grabbing: false
    property double grabStarted: 0
    property string packId: ""
    property string sentHash: ""
    // What the pack's row held when the buy panel said the purchase went
    // out: a local chain mines at once, so pending can be gone by the next step.
    property var buyPanel: null
    property var whenSent: null
    property bool reviewShown: false
    property bool reviewed: false

    Conversation {
        id: chat
        driver: stickersDriver.driver
    }
    Connections {
        target: stickersDriver.buyPanel
        ignoreUnknownSignals: true
        function onDone(text, failed, txHash) {
            stickersDriver.whenSent = { pack: stickersDriver.pack(), told: text, failed: failed, txHash: txHash }
        }
    }

    readonly property var module: typeof stickersModule !== "undefined" ? stickersModule : null

    // A review line's value and, under it, its address.
    function reviewLine(name) {
        var field = driver.shownIn(null, name)
        return field ? [driver.textOf("reviewValue", field), driver.textOf("reviewDetail", field)] : null
    }
    function where() { return "stickers " + plan.role + " step " + step }
    // What the step waits for, in words, with what the side sees so far:
    // the failure of a stalled walk says it. Not the balance: the view asks
    // the chain for it.
    function waiting() {
        function packState() {
            var p = module ? pack() : null
            return !p ? "not in the market's model"
                      : (p.bought ? "bought" : "not bought") + ", " + (p.installed ? "installed" : "not installed")
                        + (p.pending ? ", pending" : "")
        }
        switch (step) {
        case 0: return "the personal chats' button"
        case 1: return "the new chat form"
        case 2: return "our chat's row in the list"
        case 3: return "our chat open with its messages"
        case 10: return "the wallet funded by the test, then the picker's button"
        case 11: case 25: case 26: return "the picker's Get stickers button"
        case 12: return "the market's packs loaded"
        case 14: return "the pack's details and its Buy button"
        case 15: return "the buy panel's fee and its Confirm enabled"
        case 16: return reviewed ? "the password popup" : "the purchase's review"
        case 17: return "the wrong password refused in the popup"
        case 18: return "the password field and its confirm button"
        case 19: return "the buy panel saying the purchase went out (" + packState() + ")"
        case 20: return "the pack installed, no longer pending (" + packState() + ")"
        case 21: return "the market closed and the picker's button"
        case 22: return "the pack's tab in the picker"
        case 23: return "the pack's stickers in the picker"
        case 24:
            var mine = stickerMessages().filter(function(m) { return m.mine })
            return "my sticker sent ("
                   + (mine.length > 0 ? "it reads \"" + mine[0].outgoing + "\"" : "not in the list") + ")"
        case 27: return "the pack in the market's list"
        case 28: return "the pack's details and its Uninstall button"
        case 29: return "the pack uninstalled (" + packState() + ")"
        case 40: return "the buyer's sticker in our chat (sticker messages: " + stickerMessages().length + ")"
        }
        return ""
    }
    function record(key, value) { driver.record("stickers", key, value) }
    function view() { return driver.shownIn(shell, "chatView") }
    function packs() {
        return driver.rowsOf(module.stickerPacks).map(function(r) {
            return { packId: String(r.packId), name: r.name, price: r.price, bought: r.bought, installed: r.installed,
                     pending: r.pending }
        })
    }
    function pack() {
        var found = packs().filter(function(p) { return p.packId === stickersDriver.packId })
        return found.length > 0 ? found[0] : null
    }
    function stickerMessages() { return chat.messages(view()).filter(function(m) { return m.contentType === 2 }) }
    function snapshot(name, item) {
        if (!plan.screenshots)
            return
        grabbing = true
        grabStarted = Date.now()
        // The window's page: its root item, made by the window, has no engine to grab with.
        var target = item || driver.findIn(driver.screens.contentItem, "windowPage") || driver.screens.contentItem
        var taken = target.grabToImage(function(result) {
            result.saveToFile(plan.screenshots + "/stickers-" + name + ".png")
            grabbing = false
        })
        if (!taken)
            grabbing = false
    }

    function start(driverItem, shellItem, script) {
        driver = driverItem
        shell = shellItem
        plan = script
        step = 0
    }

    function tick() {
        // A picture that never comes (an item not drawn) holds the walk only briefly.
        if (grabbing && Date.now() - grabStarted > 5000)
            grabbing = false
        if (grabbing)
            return false
        switch (step) {
        case 0:
            var personal = driver.rowsOf(shell.main.sectionsModel).filter(function(s) { return s.sectionType === 0 })
            if (personal.length === 0 || !driver.press("section-" + personal[0].id))
                return false
            step = 1
            return false
        case 1:
            if (!driver.startConversation({ chatKeyField: plan.peer }, false))
                return false
            step = 2
            return false
        case 2:
            var row = driver.shownIn(shell, "chat-" + plan.peer)
            if (!row)
                return false
            row.clicked(null)
            step = 3
            return false
        case 3:
            if (!chat.ready(view(), plan.peer))
                return false
            if (plan.role === "buyer")
                driver.writeFile(plan.walletFile, module.getWalletDefaultAddress())
            step = plan.role === "buyer" ? 10 : 40
            return false
        }
        return plan.role === "buyer" ? buyerStep() : receiverStep()
    }

    function buyerStep() {
        switch (step) {
        case 10:
            // The test funds the wallet once it has the address.
            if (module.getVLKBalance() === "0")
                return false
            record("balanceBefore", module.getVLKBalance())
            if (!driver.press("stickerButton", view()))
                return false
            step = 11
            return false
        case 11:
            if (!driver.press("getStickersButton"))
                return false
            step = 12
            return false
        case 12:
            if (!driver.shownIn(null, "stickerPackList") || !module.packsLoaded)
                return false
            var all = packs()
            record("market", all)
            // The pack to buy: the first priced one not bought yet.
            var priced = all.filter(function(p) { return p.price !== "0.000000000000000000" && !p.bought })
            if (priced.length === 0) {
                driver.fail("the market offers no pack to buy")
                return false
            }
            packId = priced[0].packId
            snapshot("market")
            step = 13
            return false
        case 13:
            driver.click(driver.shownIn(null, "stickerPack-" + packId))
            step = 14
            return false
        case 14:
            if (!driver.shownIn(null, "stickerPackDetails") || !driver.press("stickerPackAction"))
                return false
            step = 15
            return false
        case 15:
            var confirm = driver.shownIn(null, "stickerBuyConfirm")
            if (!confirm || !confirm.enabled || driver.textOf("stickerBuyFee") === "")
                return false
            buyPanel = driver.shownIn(null, "stickerBuyPanel")
            record("fee", driver.textOf("stickerBuyFee"))
            confirm.clicked()
            step = 16
            return false
        case 16:
            // The review comes before the password.
            if (!reviewed) {
                if (!driver.shownIn(null, "reviewConfirm"))
                    return false
                // Pictured first, confirmed on the next step.
                if (!reviewShown) {
                    record("review", { from: reviewLine("reviewFrom"), to: reviewLine("reviewTo"),
                                       amount: reviewLine("reviewAmount"), chains: reviewLine("reviewChains"),
                                       fee: reviewLine("reviewFee"), total: reviewLine("reviewTotal") })
                    snapshot("review", driver.popupOf(driver.shownIn(null, "reviewConfirm")))
                    reviewShown = true
                    return false
                }
                reviewed = driver.press("reviewConfirm")
                return false
            }
            if (!driver.type("mondrelPopupPassword", "not the password") || !driver.press("mondrelPopupPrimary"))
                return false
            step = 17
            return false
        case 17:
            var refusal = driver.textOf("mondrelPopupFlag8")
            if (refusal === "")
                return false
            record("afterWrongPassword", { told: refusal, pack: pack(), balance: module.getVLKBalance() })
            snapshot("wrong-password")
            step = 18
            return false
        case 18:
            if (!driver.type("mondrelPopupPassword", plan.password) || !driver.press("mondrelPopupPrimary"))
                return false
            step = 19
            return false
        case 19:
            if (whenSent === null)
                return false
            record("whenSent", whenSent)
            snapshot("pending")
            step = 20
            return false
        case 20:
            var bought = pack()
            if (!bought || !bought.installed || bought.pending)
                return false
            record("installed", { pack: bought, told: driver.textOf("stickerMarketNotice"),
                                  balance: module.getVLKBalance() })
            snapshot("installed")
            driver.press("stickerMarketClose")
            step = 21
            return false
        case 21:
            if (driver.shownIn(null, "stickerPackList") || !driver.press("stickerButton", view()))
                return false
            step = 22
            return false
        case 22:
            if (!driver.press("stickerTab-" + packId))
                return false
            step = 23
            return false
        case 23:
            var cells = driver.allShown(null, "sticker-")
            if (cells.length === 0)
                return false
            sentHash = cells[0].objectName.substring(8)
            driver.click(cells[0])
            step = 24
            return false
        case 24:
            var mine = stickerMessages().filter(function(m) { return m.mine })
            if (mine.length === 0 || mine[0].outgoing === "sending" || mine[0].outgoing === "")
                return false
            var recent = driver.rowsOf(module.recent)
            record("sent", { hash: sentHash, message: mine[0], pickerOpen: driver.shownIn(null, "stickerGrid") !== null,
                             recentTop: recent.length > 0 ? recent[0].hash : "" })
            snapshot("sent", view())
            step = 25
            return false
        case 25:
            if (!driver.shownIn(null, "getStickersButton") && !driver.press("stickerButton", view()))
                return false
            step = 26
            return false
        case 26:
            if (!driver.press("getStickersButton"))
                return false
            step = 27
            return false
        case 27:
            var listed = driver.shownIn(null, "stickerPack-" + packId)
            if (!listed || !module.packsLoaded)
                return false
            driver.click(listed)
            step = 28
            return false
        case 28:
            if (!driver.shownIn(null, "stickerPackDetails") || !driver.press("stickerPackAction"))
                return false
            step = 29
            return false
        case 29:
            var left = pack()
            if (!left || left.installed)
                return false
            var fromPack = driver.rowsOf(module.recent).filter(function(r) { return String(r.packId) === packId })
            record("uninstalled", { pack: left, recentFromPack: fromPack.length })
            driver.press("stickerMarketClose")
            return true
        }
        return false
    }

    function receiverStep() {
        var received = stickerMessages().filter(function(m) { return !m.mine })
        if (received.length === 0)
            return false
        record("received", received[0])
        snapshot("received", view())
        return true
    }
}
