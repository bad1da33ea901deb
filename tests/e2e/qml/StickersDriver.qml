import QtQuick 2.15

// The test driver's part for stickers (see TestDriver.qml): with
// "stickers" in the script, {"role": "buyer" | "receiver", "peer": the other
// profile's chat key, "walletFile": where the buyer writes its wallet
// address for the test to fund, "password": the profile's password,
// "screenshots": a folder for pictures}. The buyer opens the picker and the
// market, lists the packs, buys the first priced pack (first with a wrong
// password), waits for it to install, sends one of its stickers to the
// peer and uninstalls the pack; the receiver waits for the sticker.
Item {
    id: stickersDriver
    property var driver: null
    property var shell: null
    property var plan: null
    property int step: 0
    property bool done: false
    property bool grabbing: false
    property string packId: ""
    property string sentHash: ""
    property string lastOutcome: ""
    property int waitTicks: 0
    property double grabStarted: 0
    // The buy panel, and what the market showed when the purchase went out:
    // a local chain mines at once, so the pending state can be gone by the
    // next step.
    property var buyPanel: null
    property string pendingWhenSent: ""
    property string sentNotice: ""

    Connections {
        target: stickersDriver.buyPanel
        ignoreUnknownSignals: true
        function onDone(text, failed) {
            stickersDriver.pendingWhenSent = stickersDriver.market().field("pending")
            stickersDriver.sentNotice = text
        }
    }

    readonly property var module: typeof stickersModule !== "undefined" ? stickersModule : null

    function view() { return driver.findItem(shell, "chatView") }
    function picker() { return view().stickerPicker }
    function market() { return view().stickerMarket }
    function ready(chatId) {
        var v = view()
        return v && v.content && v.content.getMyChatId() === chatId && v.messages && !v.messages.loading
    }
    function note(text) { driver.shown.push("stickers: " + text) }
    function rows() {
        var v = view(), out = []
        var count = v.messageModel ? v.messageModel.count : 0
        for (var i = 0; i < count; ++i) {
            var json = v.messages.getMessageByIndexAsJson(i)
            if (json !== "")
                out.push(JSON.parse(json))
        }
        return out
    }
    function snapshot(name, item) {
        if (!plan.screenshots)
            return
        grabbing = true
        grabStarted = Date.now()
        var target = item ? item : driver.screens && driver.screens.contentItem ? driver.screens.contentItem : shell
        var taken = target.grabToImage(function(result) {
            result.saveToFile(plan.screenshots + "/stickers-" + name + ".png")
            grabbing = false
        })
        if (!taken)
            grabbing = false
    }
    function writeFile(path, text) {
        var xhr = new XMLHttpRequest()
        xhr.open("PUT", "file://" + path)
        xhr.send(text)
    }

    function start(shellItem, script) {
        shell = shellItem
        plan = script
        var section = shell.main.getChatSectionModule()
        section.createOneToOneChat("", plan.peer, "")
        section.setActiveItem(plan.peer)
    }

    function tick() {
        // A picture that never comes (an item not drawn) holds the walk only briefly.
        if (grabbing && Date.now() - grabStarted > 5000)
            grabbing = false
        if (done || grabbing)
            return done
        if (step === 0) {
            if (!ready(plan.peer))
                return false
            note("chat open")
            if (plan.role === "buyer") {
                writeFile(plan.walletFile, module.getWalletDefaultAddress())
                step = 1
            } else {
                step = 20
            }
            return false
        }
        return plan.role === "buyer" ? buyerStep() : receiverStep()
    }

    function buyerStep() {
        var v = view(), m = market(), p = picker()
        switch (step) {
        case 1:
            // The test funds the wallet once it has the address.
            if (module.getVLKBalance() === "0")
                return false
            note("balance before: " + module.getVLKBalance())
            v.openStickerPicker()
            note("picker open: " + p.visible)
            step = 2
            return false
        case 2:
            if (!p.opened)
                return false
            driver.findItem(p.contentItem, "getStickersButton").clicked()
            step = 3
            return false
        case 3:
            if (!m.opened || !module.packsLoaded)
                return false
            var packs = module.stickerPacks
            for (var i = 0; i < packs.rowCount(); ++i) {
                var price = packs.rowData(i, "price")
                note("market: " + packs.rowData(i, "name") + " " + price)
                // The pack to buy: the first priced one not bought yet.
                if (packId === "" && price !== "0.000000000000000000" && packs.rowData(i, "bought") === "false")
                    packId = String(packs.data(packs.index(i, 0), 258))
            }
            snapshot("market", m.contentItem)
            step = 4
            return false
        case 4:
            m.openPack(packId)
            note("buying " + m.field("name") + " for " + m.field("price"))
            driver.findItem(m.contentItem, "stickerPackAction").clicked()
            step = 5
            return false
        case 5:
            var panel = driver.findItem(m.contentItem, "stickerBuyPanel")
            if (!panel || panel.gas <= 0 || panel.feeEth === "")
                return false
            stickersDriver.buyPanel = panel
            note("fee: " + panel.feeEth + " ETH")
            note("a password flow before buying: " + (panel.main.mondrelSharedModule ? "yes" : "no"))
            panel.confirm()
            step = 6
            return false
        case 6:
            if (!typePassword("not the password"))
                return false
            step = 7
            return false
        case 7:
            var error = popupItem("mondrelPopupFlag8")
            if (!error || !error.visible || authDialog().stateType !== "WrongPassword")
                return false
            note("wrong password: " + error.text)
            note("pending after the wrong password: " + m.field("pending"))
            note("balance after the wrong password: " + module.getVLKBalance())
            snapshot("wrong-password", authDialog().contentItem)
            step = 8
            return false
        case 8:
            if (!typePassword(plan.password))
                return false
            step = 9
            return false
        case 9:
            var buyPanel = driver.findItem(m.contentItem, "stickerBuyPanel")
            if (buyPanel && buyPanel.outcomeFailed && buyPanel.outcome !== "" && buyPanel.outcome !== lastOutcome) {
                lastOutcome = buyPanel.outcome
                note("buy outcome: " + buyPanel.outcome)
            }
            if (pendingWhenSent === "") {
                if (++waitTicks === 400 && buyPanel)
                    note("still waiting: outcome '" + buyPanel.outcome + "', awaiting " + buyPanel.awaitingAuthentication
                         + ", popup open " + buyPanel.authDialog.opened + " at " + buyPanel.authDialog.stateType + ", flow " + (buyPanel.main.mondrelSharedModule ? "yes" : "no")
                         + ", market buying " + m.buying + ", notice '" + m.notice + "'")
                return false
            }
            note("pending: " + (pendingWhenSent === "true" ? sentNotice : "the pack was not marked"))
            snapshot("pending", m.contentItem)
            step = 10
            return false
        case 10:
            if (m.field("installed") !== "true" || m.field("pending") !== "false")
                return false
            note("installed: " + driver.findItem(m.contentItem, "stickerMarketNotice").text)
            note("price paid: " + m.field("price"))
            note("balance after: " + module.getVLKBalance())
            snapshot("installed", m.contentItem)
            step = 11
            return false
        case 11:
            m.close()
            v.openStickerPicker()
            step = 12
            return false
        case 12:
            if (!p.opened)
                return false
            var tab = driver.findItem(p.contentItem, "stickerTab-" + packId)
            if (!tab || !tab.visible)
                return false
            tab.clicked()
            step = 13
            return false
        case 13:
            var grid = driver.findItem(p.contentItem, "stickerGrid")
            if (!grid || grid.count === 0)
                return false
            var list = p.currentStickers
            sentHash = list.data(list.index(0, 0), 258)
            p.sendSticker(sentHash, list.data(list.index(0, 0), 259), list.data(list.index(0, 0), 257))
            note("sent a sticker, picker open: " + p.opened)
            var recent = module.recent
            note("recent top is the sent sticker: " + (recent.data(recent.index(0, 0), 258) === sentHash))
            step = 14
            return false
        case 14:
            var mine = null, all = rows()
            for (var k = 0; k < all.length; ++k)
                if (all[k].amISender && all[k].contentType === 2)
                    mine = all[k]
            if (!mine || mine.outgoingDuduve === "sending" || mine.outgoingDuduve === "")
                return false
            note("sticker message " + (mine.outgoingDuduve === "expired" ? "not sent" : "sent"))
            snapshot("sent", view())
            step = 15
            return false
        case 15:
            v.openStickerPicker()
            p.close()
            m.open()
            step = 16
            return false
        case 16:
            if (!m.opened || !module.packsLoaded)
                return false
            m.openPack(packId)
            driver.findItem(m.contentItem, "stickerPackAction").clicked()
            note("uninstalled: " + (m.field("installed") === "false"))
            var left = module.recent, stillThere = false
            for (var r = 0; r < left.rowCount(); ++r)
                if (left.data(left.index(r, 0), 259) === packId)
                    stillThere = true
            note("pack's recent stickers left: " + stillThere)
            m.close()
            done = true
            return true
        }
        return false
    }

    function receiverStep() {
        var all = rows()
        for (var k = 0; k < all.length; ++k) {
            if (!all[k].amISender && all[k].contentType === 2) {
                note("sticker received from pack " + all[k].stickerPack)
                snapshot("received", view())
                done = true
                return false
            }
        }
        return false
    }

    // An item of the password popup, its buttons included.
    function popupItem(name) {
        var popup = authDialog()
        return popup && popup.contentItem ? driver.findItem(popup.contentItem.parent, name) : null
    }
    // Types into the popup's password field and presses its primary button
    // once the popup is open and takes input; false until then.
    function typePassword(text) {
        var popup = authDialog()
        var field = popupItem("mondrelPopupPassword")
        var primary = popupItem("mondrelPopupPrimary")
        if (!popup || !popup.opened || !field || !field.visible || !primary || !primary.enabled)
            return false
        field.text = text
        primary.clicked()
        return true
    }
    function authDialog() {
        var panel = driver.findItem(market().contentItem, "stickerBuyPanel")
        return panel ? panel.authDialog : null
    }
}
