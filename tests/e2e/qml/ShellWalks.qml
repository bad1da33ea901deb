import QtQuick 2.15

// The driver's walks after login, with "shell" in the script. Once the
// navigation shows every section the result holds them in their order
// ("shell.sections": id and whether active) and the profile. Then, by the
// script: one feature's walk ("chat", "community" with or without "tokens",
// "receipts", "stickers", "discord", "advanced", "devices", "wallet", "peerText",
// "seedPhrase", "preview", "card", "media", and
// for the benchmarks "memory" and "idle": see their drivers), or
// "chooseSection" (a section id: its button is pressed), "settingsPages"
// (page keys, each shown in turn and pictured), "mondrel" (the smart-card
// page; with a slot name its card flow is started), "walletTabs" (tab
// numbers, each shown and pictured), "chatKeys" and "groups" (a chat is
// started with each key and a group made with each name, "openChat" the one
// left open; "reportOpenChat" only reads the chats) and "openOwnProfileLink"
// (the profile's own link is pasted into the link field and opened). Before
// those, "textSize" (0 to 5) picks the text size on the settings' language
// page; "pictureSections" (section ids, "personal" for the personal chats)
// pictures each section before the settings pages and wallet tabs.
Item {
    id: walks
    property var driver: null
    property int step: 0
    // The feature walk under way, if any.
    property var feature: null
    property int index: 0
    property var pending: []
    property bool textSizeDone: false
    readonly property var script: driver ? driver.script : null
    readonly property var walletTabNames: ["assets", "collectibles", "accounts", "networks", "saved", "send",
                                           "history", "activity"]

    function shell() { return driver.findIn(driver.screens.contentItem, "mainShell") }
    function deadlineFor(s) {
        var plan = s.tokens || s.chat || s.group || s.community || s.stickers || s.discord || s.devices || s.wallet
                   || s.peerText || s.memory || s.receipts || s.media || s.money || s.groupDetails
        if (!plan)
            return 0
        return plan.deadlineMs || (s.tokens ? 600000 : s.devices || s.peerText ? 180000 : 300000)
    }
    // The memory benchmark's login-screen stage: true once it is marked.
    function loginScreenMarked() { return memoryDriver.loginScreen(driver, script.memory) }
    function where() { return "(shell step " + step + (feature ? ", " + feature.where() : "") + ")" }
    // What the feature's step waits for, in words, where it says; a wait
    // that cannot be told must not stop the step it describes.
    function waiting() {
        try {
            return feature && feature.waiting ? feature.waiting() : ""
        } catch (e) {
            return "(what it waits for could not be told: " + e + ")"
        }
    }

    // The navigation's section buttons from the top of the bar down.
    function sectionButtons(sh) {
        var found = driver.allShown(sh, "section-")
        function top(item) { return item.mapToItem(null, 0, 0).y }
        found.sort(function(a, b) { return top(a) - top(b) })
        return found
    }
    function enabledSections(main) {
        return driver.rowsOf(main.sectionsModel).filter(function(row) { return row.enabled })
    }
    // The sizes of a few texts the shell always shows.
    function shownSizes(sh) {
        var sizes = {}
        ;["profileNameLabel", "onlineLabel"].forEach(function(name) {
            var item = driver.shownIn(sh, name)
            sizes[name] = item ? item.font.pixelSize : 0
        })
        return sizes
    }
    function activeSectionId(main) { return main.activeSection ? main.activeSection.id : "" }
    // Presses a section's navigation button, as a click does.
    function openSection(id) { return driver.press("section-" + id) }

    // One step per call while its condition holds; true once finished.
    function tick() {
        var sh = shell()
        if (!sh || !sh.main || !sh.main.sectionsLoaded)
            return false
        var main = sh.main
        switch (step) {
        case 0:
            // The bar's lists make their buttons when they lay out: wait for all.
            var buttons = sectionButtons(sh)
            if (buttons.length < enabledSections(main).length)
                return false
            driver.record("shell", "sections", buttons.map(function(b) {
                return { id: b.objectName.substring(8), active: b.checked }
            }))
            driver.record("shell", "sectionRows", driver.rowsOf(main.sectionsModel).map(function(r) {
                return { id: r.id, sectionType: r.sectionType, enabled: r.enabled, active: r.active }
            }))
            driver.record("shell", "activeSection", activeSectionId(main))
            driver.record("profile", "displayName", userProfile.displayName)
            driver.record("profile", "pubKey", userProfile.pubKey)
            if (script.textSize !== undefined && !textSizeDone) {
                openSection("profileSettings")
                step = 30
                return false
            }
            feature = script.tokens || script.community ? communityDriver
                    : script.chat ? chatDriver : script.group ? groupDriver : script.receipts ? receiptsDriver
                    : script.stickers ? stickersDriver
                    : script.discord ? discordDriver : script.advanced ? advancedDriver
                    : script.devices ? devicesDriver : script.wallet ? walletDriver
                    : script.money ? moneyDriver : script.groupDetails ? groupDetailsDriver
                    : script.peerText ? peerTextDriver : script.memory ? memoryDriver
                    : script.idle ? idleDriver : script.seedPhrase ? seedPhraseDriver
                    : script.preview ? previewDriver : script.card ? cardDriver
                    : script.media ? mediaDriver : null
            if (feature) {
                feature.start(driver, sh, feature === communityDriver ? script.community : script[feature.topic])
                step = 20
                return false
            }
            if (script.chooseSection) {
                openSection(script.chooseSection)
                step = 1
                return false
            }
            step = 2
            return false
        case 1:
            if (activeSectionId(main) !== script.chooseSection)
                return false
            driver.record("shell", "chosenSection", activeSectionId(main))
            step = 2
            return false
        case 2:
            step = script.pictureSections ? 40 : script.settingsPages ? 3 : script.mondrel !== undefined ? 5 : script.walletTabs ? 8
                 : script.chatKeys || script.groups || script.reportOpenChat ? 10
                 : script.openOwnProfileLink ? 15 : 99
            if (step === 3 || step === 5)
                openSection("profileSettings")
            if (step === 8)
                openSection("wallet")
            if (step === 10)
                openSection(enabledSections(main).filter(function(r) { return r.sectionType === 0 })[0].id)
            return step === 99
        case 3:
            // Each settings page in turn, each pictured.
            if (!driver.shownIn(sh, "settingsSection"))
                return false
            if (index >= script.settingsPages.length) {
                if (!script.walletTabs)
                    return true
                index = 0
                openSection("wallet")
                step = 8
                return false
            }
            var key = script.settingsPages[index]
            driver.click(driver.shownIn(sh, "settingsPage-" + key))
            step = 4
            return false
        case 4:
            driver.picture("Settings-" + script.settingsPages[index], function() {
                walks.index += 1
                walks.step = 3
            })
            return false
        case 5:
            // The smart-card page; with a slot name, that card flow.
            var cards = driver.shownIn(sh, "settingsPage-mondrel")
            if (!cards)
                return false
            driver.click(cards)
            step = 6
            return false
        case 6:
            var module = profileSectionModule.mondrelModule
            if (!driver.shownIn(sh, "settingsMondrelPage") || !module || !module.mondrelModel)
                return false
            driver.record("mondrel", "keyPairs", module.mondrelModel.count)
            if (script.mondrel === "")
                return true
            if (!driver.press("mondrelRun-" + script.mondrel))
                return false
            step = 7
            return false
        case 7:
            var flow = profileSectionModule.mondrelModule.mondrelSharedModule
            var popupShown = driver.shownIn(null, "mondrelPopupPrimary") || driver.shownIn(null, "mondrelPopupCancel")
            if (!flow || !flow.currentState || !popupShown)
                return false
            driver.record("mondrel", "popup", { flow: flow.currentState.flowType, state: flow.currentState.stateType })
            return true
        case 8:
            // Each wallet tab in turn, each pictured; then the header.
            if (!driver.shownIn(sh, "walletSection") || typeof walletSectionOverview === "undefined")
                return false
            if (index >= script.walletTabs.length) {
                driver.record("wallet", "header", { name: driver.textOf("walletHeaderName", sh),
                                                    balance: driver.textOf("walletHeaderBalance", sh) })
                return true
            }
            var tab = script.walletTabs[index]
            driver.click(driver.shownIn(sh, "walletTab-" + walletTabNames[tab]))
            step = 9
            return false
        case 9:
            driver.picture("Wallet-" + script.walletTabs[index], function() {
                walks.index += 1
                walks.step = 8
            })
            return false
        case 10:
            // The personal chats: one chat per key, one group per name.
            if (!driver.shownIn(sh, "personalChats"))
                return false
            var keys = script.chatKeys || []
            pending = keys.map(function(key) { return { fields: { chatKeyField: key }, group: false } })
            ;(script.groups || []).forEach(function(name) {
                pending.push({ fields: { groupNameField: name, groupKeysField: keys.slice(0, 1).join(",") }, group: true })
            })
            step = 11
            return false
        case 11:
            if (pending.length > 0) {
                var next = pending.shift()
                if (!driver.startConversation(next.fields, next.group))
                    driver.fail("could not start " + (next.group ? "a group" : "a chat") + " from the + button")
                return false
            }
            step = 12
            return false
        case 12:
            var list = driver.shownIn(sh, "chatList")
            var wanted = (script.chatKeys || []).length + (script.groups || []).length
            if (!list || !list.model || list.model.count === 0 || list.model.count < wanted)
                return false
            // "openChat": the key of the chat to leave open.
            if (script.openChat) {
                var row = driver.shownIn(sh, "chat-" + script.openChat)
                if (!row)
                    return false
                row.clicked(null)
            }
            step = 13
            return false
        case 13:
            var chats = driver.shownIn(sh, "chatList").model
            var active = driver.rowsOf(chats).filter(function(r) { return r.active })
            if (script.openChat && (active.length === 0 || active[0].itemId !== script.openChat))
                return false
            if (driver.textOf("chatViewName", sh) === "")
                return false
            driver.record("chats", "rows", driver.rowsOf(chats).map(function(r) {
                return { id: r.itemId, name: r.name, type: r.type, active: r.active }
            }))
            driver.record("chats", "openName", driver.textOf("chatViewName", sh))
            return true
        case 15:
            // The own profile's link, pasted and opened.
            driver.type("linkField", "velkor-app://u/" + userProfile.pubKey, sh)
            driver.press("openLinkButton", sh)
            step = 16
            return false
        case 16:
            var shownKey = driver.textOf("profileKey")
            if (shownKey === "")
                return false
            driver.record("shell", "profileShown", shownKey)
            return true
        case 30:
            // "textSize" (0 smallest … 5 largest): picked on the language
            // page; the result holds shown texts' sizes before and after.
            var language = driver.shownIn(sh, "settingsPage-language")
            if (!language)
                return false
            driver.record("textSize", "before", shownSizes(sh))
            driver.click(language)
            step = 31
            return false
        case 31:
            if (!driver.press("textSize-" + script.textSize, sh))
                return false
            step = 32
            return false
        case 32:
            driver.record("textSize", "after", shownSizes(sh))
            driver.record("textSize", "stored", localAccountSensitiveSettings.fontSize)
            textSizeDone = true
            step = 0
            return false
        case 40:
            // "pictureSections" (section ids): each section shown and pictured.
            if (index >= script.pictureSections.length) {
                index = 0
                step = script.settingsPages ? 3 : script.walletTabs ? 8 : 99
                if (step === 3)
                    openSection("profileSettings")
                if (step === 8)
                    openSection("wallet")
                return step === 99
            }
            var id = script.pictureSections[index] === "personal"
                    ? enabledSections(main).filter(function(r) { return r.sectionType === 0 })[0].id
                    : script.pictureSections[index]
            openSection(id)
            step = 41
            return false
        case 41:
            driver.picture("Section-" + script.pictureSections[index], function() {
                walks.index += 1
                walks.step = 40
            })
            return false
        case 20:
            if (!feature.tick())
                return false
            // With "tokens" the community walk comes first.
            if (feature === communityDriver && script.tokens) {
                feature = tokensDriver
                feature.start(driver, sh, script.tokens)
                return false
            }
            return true
        }
        return false
    }

    ChatDriver { id: chatDriver }
    GroupDriver { id: groupDriver }
    ReceiptsDriver { id: receiptsDriver }
    CommunityDriver { id: communityDriver }
    StickersDriver { id: stickersDriver }
    DiscordDriver { id: discordDriver }
    TokensDriver { id: tokensDriver }
    AdvancedDriver { id: advancedDriver }
    DevicesDriver { id: devicesDriver }
    WalletDriver { id: walletDriver }
    MoneyDriver { id: moneyDriver }
    GroupDetailsDriver { id: groupDetailsDriver }
    PeerTextDriver { id: peerTextDriver }
    MemoryDriver { id: memoryDriver }
    IdleDriver { id: idleDriver }
    SeedPhraseDriver { id: seedPhraseDriver }
    MediaDriver { id: mediaDriver }
    PreviewDriver { id: previewDriver }
    CardDriver { id: cardDriver }
}
