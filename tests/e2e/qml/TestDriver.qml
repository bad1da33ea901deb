import QtQuick 2.15

// Walks the startup screens for the end-to-end tests. The program loads it
// beside its window (`screens`) only in a test environment when the harness
// hands it this bundle (VELKOR_E2E_BUNDLE); it is idle unless the data folder
// holds
// "velkor-e2e-script.json" (reading it needs QML_XHR_ALLOW_FILE_READ=1, the
// result file QML_XHR_ALLOW_FILE_WRITE=1). The script names a mode
// ("create", "import" or "login") and the display name, password and seed
// phrase to type. The driver fills the screens' own fields and presses their
// buttons, then writes "velkor-e2e-result.txt" and quits. With "theme":
// "dark" the screens start in the dark palette; with "manual": true the
// driver only sets the palette and leaves the screens to a person.
Item {
    id: driver
    property var screens: null
    property var script: null
    property string lastHandled: ""
    property var visited: []
    property var shown: []
    property bool finished: false
    property int settingsPageIndex: 0
    property int walletTabIndex: 0
    property bool mondrelStarted: false

    // The data folder, where the ui-scale file lies too: the program starts
    // in its own bin folder, so the working folder is not the test's.
    readonly property string folder: {
        var path = typeof uiScaleFilePath === "string" ? uiScaleFilePath : ""
        var dir = path.substring(0, path.lastIndexOf("/") + 1)
        return dir.charAt(0) === "/" ? "file://" + dir.split("/").map(encodeURIComponent).join("/") : ""
    }

    function writeResult(text) {
        var xhr = new XMLHttpRequest()
        xhr.open("PUT", folder + "velkor-e2e-result.txt")
        xhr.send(text + "\nvisited: " + visited.join(",") + "\n"
                 + shown.map(function(line) { return line + "\n" }).join(""))
        console.log("velkor-e2e: " + text)
    }

    function finish(text, code) {
        if (finished)
            return
        finished = true
        writeResult(text)
        quitTimer.code = code
        // "holdMs" keeps the last screen up for a look before quitting.
        if (script && script.holdMs)
            quitTimer.interval = script.holdMs
        quitTimer.start()
    }

    function fail(text) { finish("FAILED " + text, 3) }

    // With "reportShown" in the script the result lists each visible element
    // that shows a profile name: its object name, "plain" when it shows its
    // text as written (or "formatted"), and the text.
    function recordShown() {
        if (!script.reportShown)
            return
        var names = ["loginRowText", "stageLabel", "profileNameLabel"]
        function walk(item) {
            if (!item)
                return
            if (item.visible && names.indexOf(item.objectName) >= 0)
                shown.push("shown: " + item.objectName + " "
                           + (item.textFormat === Text.PlainText ? "plain" : "formatted") + " " + item.text)
            for (var i = 0; i < item.children.length; ++i)
                walk(item.children[i])
        }
        walk(screens.contentItem)
    }

    function findItem(item, name) {
        if (!item)
            return null
        if (item.objectName === name)
            return item
        for (var i = 0; i < item.children.length; ++i) {
            var found = findItem(item.children[i], name)
            if (found)
                return found
        }
        return null
    }
    // The navigation's section buttons in the sections model's order,
    // whichever of the bar's lists shows them.
    function sectionLines(item, lines) {
        function walk(item, found) {
            if (!item)
                return
            if (item.objectName.indexOf("section-") === 0 && item.visible)
                found.push(item)
            for (var i = 0; i < item.children.length; ++i)
                walk(item.children[i], found)
        }
        var found = []
        walk(item, found)
        found.sort(function(a, b) { return (a.sectionRow || 0) - (b.sectionRow || 0) })
        found.forEach(function(button) { lines.push(button.sectionId + (button.isActive ? "*" : "")) })
        return lines
    }
    // With "shell" in the script: once the sections are built, the result
    // lists them ("*" marks the active one); with "openOwnProfileLink" the
    // driver then pastes the profile's own link and waits for the profile.
    property int shellStep: 0
    function driveShell() {
        var shell = findItem(screens.contentItem, "mainShell")
        if (!shell || !shell.main || !shell.main.sectionsLoaded)
            return false
        if (shellStep === 0) {
            // The bar's lists make their buttons when they lay out: wait for all.
            var lines = sectionLines(shell, [])
            if (lines.length < shell.shownSections)
                return false
            shown.push("sections: " + lines.join(","))
            shown.push("active section: " + shell.activeId)
            if (script.reportKey)
                shown.push("chat key: " + userProfile.pubKey)
            shellStep = 1
            if (script.chat) {
                chatDriver.driver = driver
                chatDriver.start(shell, script.chat)
                shellStep = 5
                return false
            }
            if (script.stickers) {
                stickersDriver.driver = driver
                stickersDriver.start(shell, script.stickers)
                shellStep = 8
                return false
            }
            // With "tokens" the community driver's plan runs first.
            if (script.tokens) {
                communityDriver.driver = driver
                communityDriver.start(shell, script.community)
                tokensDriver.driver = driver
                tokensDriver.start(shell, script.tokens)
                shellStep = 15
                return false
            }
            if (script.community) {
                communityDriver.driver = driver
                communityDriver.start(shell, script.community)
                shellStep = 6
                return false
            }
            if (script.discord) {
                discordDriver.driver = driver
                discordDriver.start(shell, script.discord)
                shellStep = 9
                return false
            }
            if (script.advanced) {
                advancedDriver.driver = driver
                advancedDriver.start(shell, script.advanced)
                shellStep = 11
                return false
            }
            if (script.devices) {
                devicesDriver.driver = driver
                devicesDriver.start(shell, script.devices)
                shellStep = 10
                return false
            }
            if (script.chooseSection) {
                shell.main.setActiveSectionById(script.chooseSection)
                shown.push("chose section: " + shell.activeId)
            }
            if (script.settingsPages) {
                shellStep = 3
                return false
            }
            if (script.mondrel !== undefined) {
                shellStep = 12
                return false
            }
            if (script.walletTabs) {
                shellStep = 7
                return false
            }
            if (script.chatKeys || script.groups || script.reportOpenChat) {
                driver.startChats(shell)
                shellStep = 2
                return false
            }
            if (!script.openOwnProfileLink)
                return true
            var link = "velkor-app://u/" + userProfile.pubKey
            findItem(shell, "linkField").text = link
            shell.openLink(link)
            return false
        }
        // With "settingsPages" (page keys) the settings section shows each
        // page in turn, each saved as a picture.
        if (shellStep === 3) {
            var settings = findItem(shell, "settingsSection")
            if (!settings || !settings.visible)
                return false
            if (settingsPageIndex >= script.settingsPages.length)
                return true
            var key = script.settingsPages[settingsPageIndex]
            shown.push("settings page " + key + ": " + settings.showPage(key))
            driver.snapshotThen("Settings-" + key, function() { driver.settingsPageIndex += 1 })
            return false
        }
        // With "walletTabs" (tab numbers) the wallet shows each tab in turn,
        // each saved as a picture, and the result lists the header.
        if (shellStep === 7) {
            var wallet = findItem(shell, "walletSection")
            if (!wallet || !wallet.visible || !wallet.overview)
                return false
            if (walletTabIndex >= script.walletTabs.length) {
                shown.push("wallet header: " + findItem(wallet, "walletHeaderName").text + " "
                           + findItem(wallet, "walletHeaderBalance").text)
                return true
            }
            var tab = script.walletTabs[walletTabIndex]
            wallet.showTab(tab)
            driver.snapshotThen("Wallet-" + tab, function() { driver.walletTabIndex += 1 })
            return false
        }
        // With "chat" the chat driver walks its conversation steps.
        if (shellStep === 5)
            return chatDriver.tick()
        // With "community" the community driver walks its steps.
        if (shellStep === 6)
            return communityDriver.tick()
        // With "stickers" the stickers driver walks its steps.
        if (shellStep === 8)
            return stickersDriver.tick()
        // With "tokens" the community walk, then the tokens driver's steps.
        if (shellStep === 15)
            return communityDriver.done ? tokensDriver.tick() : (communityDriver.tick() && false)
        // With "discord" the Discord wizard's driver walks its steps.
        if (shellStep === 9)
            return discordDriver.tick()
        // With "mondrel" (and "chooseSection": "profileSettings") the
        // smart-card page shows; with a slot name of the page's view in it,
        // the page starts that card flow and the walk ends once the card
        // popup is open.
        if (shellStep === 12) {
            var cardsSection = findItem(shell, "settingsSection")
            var cardsPage = findItem(cardsSection, "settingsMondrelPage")
            if (!cardsPage || !cardsPage.cards)
                return false
            if (!cardsPage.visible) {
                cardsSection.showPage("mondrel")
                return false
            }
            if (!mondrelStarted) {
                mondrelStarted = true
                shown.push("smart cards: " + cardsPage.mainList.count)
                if (script.mondrel === "")
                    return true
                cardsPage.run(script.mondrel)
                return false
            }
            if (!cardsPage.popup.opened)
                return false
            shown.push("card popup: " + cardsPage.popup.flowType + " " + cardsPage.popup.stateType)
            return true
        }
        // With "advanced" the advanced settings page's driver walks its steps.
        if (shellStep === 11)
            return advancedDriver.tick()
        // With "devices" the devices page's driver walks its steps.
        if (shellStep === 10)
            return devicesDriver.tick()
        if (shellStep === 2) {
            var chats = findItem(shell, "chatList")
            if (!chats || !chats.model || chats.model.count === 0)
                return false
            shown.push("chats: " + chats.model.count)
            shown.push("open chat: " + findItem(shell, "openChatName").text)
            return true
        }
        if (shell.shownProfileKey === "")
            return false
        shown.push("profile shown: " + (shell.shownProfileKey === userProfile.pubKey ? "own" : shell.shownProfileKey))
        return true
    }
    // With "chatKeys" (chat keys) and "groups" (names) in the script the
    // driver starts a chat with each key and a group with each name (its
    // members: the first key), as the personal chats' fields would; with
    // "reportOpenChat" it only reports the chats and the open one.
    function startChats(shell) {
        var section = shell.main.getChatSectionModule()
        var keys = script.chatKeys || []
        for (var i = 0; i < keys.length; ++i)
            section.createOneToOneChat("", keys[i], "")
        var groups = script.groups || []
        for (var j = 0; j < groups.length; ++j)
            section.createGroupChat("", groups[j], JSON.stringify(keys.slice(0, 1)))
        // "openChat": the key of the chat to leave open.
        if (script.openChat)
            section.setActiveItem(script.openChat)
    }
    // The visible item of that object name on the window, if any.
    function shownItem(name) {
        function walk(item) {
            if (!item || !item.visible)
                return null
            if (item.objectName === name)
                return item
            for (var i = 0; i < item.children.length; ++i) {
                var found = walk(item.children[i])
                if (found)
                    return found
            }
            return null
        }
        return walk(screens.contentItem)
    }
    // Presses the startup screen's button as a click does.
    function press(action) {
        var button = shownItem(action + "Button")
        if (!button || !button.enabled) {
            fail("no " + action + " button on " + screens.stateWrapper.stateType)
            return false
        }
        button.clicked()
        return true
    }
    // Types into the visible field of that name, as a paste does.
    function type(name, text) {
        var field = shownItem(name)
        if (!field) {
            fail("no field " + name + " on " + screens.stateWrapper.stateType)
            return false
        }
        field.text = text
        return true
    }
    // The error the startup screen shows, "" when none.
    function shownError() {
        var banner = shownItem("errorLabel") ? shownItem("errorBanner") : null
        return banner ? banner.velkorText : ""
    }
    // One step per state: fill what the state asks for, then press.
    function handle(state) {
        var s = screens
        if (!script || !s || finished)
            return
        visited.push(state)
        var mode = script.mode
        if (mode === "login" && state.indexOf("Login") !== 0) {
            fail("login run reached onboarding state " + state)
            return
        }
        switch (state) {
        case "AllowNotifications":
        case "UserProfileChatKey":
            press("primary"); break
        case "Welcome":
            press(mode === "sync" ? "secondary" : "primary"); break
        // Mode "sync" takes the profile from another device with the
        // script's "connectionString".
        case "WelcomeOldVelkorUser":
            press("primary"); break
        case "SyncDeviceWithSyncCode":
            if (type("connectionStringField", script.connectionString))
                press("primary")
            break
        case "SyncDeviceResult":
            var pairing = s.startup.localPairingState
            if (pairing === 2) {
                fail("pairing failed: " + s.startup.localPairingError)
                return
            }
            if (pairing !== 3) {
                // Not done yet: the timer hands this state over again.
                visited.pop()
                lastHandled = ""
                return
            }
            press("primary"); break
        case "WelcomeNewVelkorUser":
            press(mode === "import" ? "tertiary" : "primary"); break
        case "UserProfileImportSeedPhrase":
            press("primary"); break
        case "UserProfileEnterSeedPhrase":
            if (type("seedPhraseField", script.seedPhrase))
                press("primary")
            break
        case "UserProfileCreate":
            if (type("displayNameField", script.displayName))
                press("primary")
            break
        case "UserProfileCreatePassword":
            if (type("passwordField", script.password))
                press("primary")
            break
        case "UserProfileConfirmPassword":
            if (type("confirmPasswordField", script.password))
                press("primary")
            break
        case "Biometrics":
            press("secondary"); break
        case "LoginMondrelEnterPassword":
            recordShown()
            var account = s.startup.selectedLoginAccount
            if (script.displayName && account.username !== script.displayName) {
                fail("selected profile is " + account.username)
                return
            }
            if (type("passwordField", script.password))
                press("primary")
            break
        default:
            fail("no step for state " + state)
        }
        if (shownError() !== "" && !script.expectError)
            fail("screen error: " + shownError())
    }

    // With "screenshots" (a folder) in the script each screen is saved as a
    // picture before the driver acts on it.
    function snapshotThen(name, next) {
        if (!script.screenshots) {
            next()
            return
        }
        stepTimer.stop()
        var index = ("0" + visited.length).slice(-2)
        var prefix = script.screenshots + "/" + (script.theme ? script.theme + "-" : "") + script.mode
        var taken = (findItem(screens.contentItem, "windowPage") || screens.contentItem).grabToImage(function(result) {
            result.saveToFile(prefix + "-" + index + "-" + name + ".png")
            next()
            if (!finished)
                stepTimer.start()
        })
        // A plain window's content item is its root item, which has no QML
        // engine to grab with: go on without the picture.
        if (!taken) {
            console.log("velkor-e2e: no screenshot of " + name)
            next()
            if (!finished)
                stepTimer.start()
        }
    }

    Component.onCompleted: {
        if (folder === "") {
            console.log("velkor-e2e: no data folder")
            return
        }
        var xhr = new XMLHttpRequest()
        xhr.onreadystatechange = function() {
            if (xhr.readyState !== XMLHttpRequest.DONE || xhr.responseText === "")
                return
            try {
                driver.script = JSON.parse(xhr.responseText)
            } catch (e) {
                console.log("velkor-e2e: unreadable script")
                return
            }
            if (driver.script.theme === "dark" && driver.screens.themeName !== "dark")
                driver.screens.changeThemeFromOutside()
            if (driver.script.manual)
                return
            // A conversation between two programs takes longer than a walk.
            if (driver.script.chat)
                deadline.interval = driver.script.chat.deadlineMs || 300000
            if (driver.script.community)
                deadline.interval = driver.script.community.deadlineMs || 300000
            if (driver.script.stickers)
                deadline.interval = driver.script.stickers.deadlineMs || 300000
            if (driver.script.tokens)
                deadline.interval = driver.script.tokens.deadlineMs || 600000
            if (driver.script.discord)
                deadline.interval = driver.script.discord.deadlineMs || 300000
            if (driver.script.devices)
                deadline.interval = driver.script.devices.deadlineMs || 180000
            stepTimer.start()
            deadline.start()
        }
        xhr.open("GET", folder + "velkor-e2e-script.json")
        xhr.send()
    }

    // Steps run from a timer so each action reaches the module (queued) and
    // the next screen shows before the following step.
    Timer {
        id: stepTimer
        interval: 50
        repeat: true
        onTriggered: {
            var s = driver.screens
            if (driver.finished)
                return
            if (s.mainReached && !s.startup) {
                if (driver.script.shell && !driver.driveShell())
                    return
                driver.snapshotThen("MainApp", function() {
                    driver.recordShown()
                    driver.finish("MAIN_STATE_REACHED mode=" + driver.script.mode, 0)
                })
                return
            }
            if (!s.startup || s.appState !== 0)
                return
            var state = s.stateWrapper ? s.stateWrapper.stateType : ""
            if (state === "" || state === "NoState")
                return
            var error = driver.shownError()
            if (error !== "") {
                if (driver.script.expectError)
                    driver.finish("LOGIN_REFUSED in " + state + ": " + error, 0)
                else
                    driver.fail("screen error: " + error)
                return
            }
            if (driver.lastHandled === state)
                return
            driver.lastHandled = state
            driver.snapshotThen(state, function() { driver.handle(state) })
        }
    }

    ChatDriver {
        id: chatDriver
    }

    CommunityDriver {
        id: communityDriver
    }

    StickersDriver {
        id: stickersDriver
    }

    DiscordDriver {
        id: discordDriver
    }

    TokensDriver {
        id: tokensDriver
    }
    AdvancedDriver {
        id: advancedDriver
    }
    DevicesDriver {
        id: devicesDriver
    }

    Timer {
        id: deadline
        interval: 90000
        onTriggered: driver.fail("timed out in state " + (driver.screens.stateWrapper ? driver.screens.stateWrapper.stateType : ""))
    }

    Timer {
        id: quitTimer
        property int code: 0
        interval: 300
        onTriggered: Qt.exit(code)
    }
}
