import QtQuick 2.15
import QtTest 1.15
import VelkorQ.Internal 0.1 as Internal

// Walks the screens for the end-to-end tests, as a person would: it finds
// fields and buttons by their object names, types into the fields and
// presses the buttons (the signal a click sends), and moves the pointer
// where only hovering shows a control. The program loads it beside its
// window (`screens`) only in a test environment whose harness hands it this
// bundle (VELKOR_E2E_BUNDLE); it is idle unless the data folder holds
// "velkor-e2e-script.json" (reading it needs QML_XHR_ALLOW_FILE_READ=1, the
// result QML_XHR_ALLOW_FILE_WRITE=1).
//
// The script names a mode ("create", "import", "login" or "sync") and the
// display name, password and seed phrase to type; "shell" walks on after
// login (see ShellWalks.qml). The driver writes "velkor-e2e-result.json":
// {"outcome", "failure", "mode", "visited": the startup states, "state":
// what the walk read from the app's views and models}, then quits. With
// "theme": "dark" the screens start in the dark palette; with "manual": true
// the driver only sets the palette and leaves the screens to a person;
// "windowSize" resizes the window first; "screenshots" (a folder) keeps a
// picture of each screen.
Item {
    id: driver
    property var screens: null
    property var script: null
    property string lastHandled: ""
    property var visited: []
    // What the walk read from the app, by topic; written with the result.
    property var state: ({})
    property bool finished: false

    // The data folder, where the ui-scale file lies too: the program starts
    // in its own bin folder, so the working folder is not the test's.
    readonly property string folder: {
        var path = typeof uiScaleFilePath === "string" ? uiScaleFilePath : ""
        var dir = path.substring(0, path.lastIndexOf("/") + 1)
        return dir.charAt(0) === "/" ? "file://" + dir.split("/").map(encodeURIComponent).join("/") : ""
    }
    readonly property string stateType: screens && screens.stateWrapper ? screens.stateWrapper.stateType : ""

    // ---- the screens, as a person finds and uses them ----

    // The item of that object name under `item`, shown or not.
    function findIn(item, name) {
        if (!item)
            return null
        if (item.objectName === name)
            return item
        for (var i = 0; i < item.children.length; ++i) {
            var found = findIn(item.children[i], name)
            if (found)
                return found
        }
        return null
    }
    // The shown item of that object name under `item` (the window, popups
    // included, when none is given).
    function shownIn(item, name) {
        var root = item || screens.contentItem
        if (!root || !root.visible)
            return null
        if (root.objectName === name)
            return root
        for (var i = 0; i < root.children.length; ++i) {
            var found = shownIn(root.children[i], name)
            if (found)
                return found
        }
        return null
    }
    // The popup an item is shown in (the overlay's child that holds it), for
    // a picture of the popup itself.
    function popupOf(item) {
        var it = item
        while (it && it.parent && it.parent.parent && it.parent.parent.parent)
            it = it.parent
        return it
    }
    // Every shown item under `item` whose object name starts with `prefix`.
    function allShown(item, prefix) {
        var found = []
        function walk(it) {
            if (!it || !it.visible)
                return
            if (it.objectName.indexOf(prefix) === 0)
                found.push(it)
            for (var i = 0; i < it.children.length; ++i)
                walk(it.children[i])
        }
        walk(item || screens.contentItem)
        return found
    }
    // Presses the shown, enabled button of that name; false when there is none.
    function press(name, within) {
        var button = shownIn(within, name)
        if (!button || !button.enabled)
            return false
        emitClicked(button)
        return true
    }
    // Sends the item's clicked signal, with no mouse event where the signal
    // carries one (the kit's list items and some of its buttons).
    function emitClicked(item) {
        try {
            item.clicked()
        } catch (e) {
            item.clicked(null)
        }
    }
    // Types into the shown field of that name, as a paste does.
    function type(name, text, within) {
        var field = shownIn(within, name)
        if (!field)
            return false
        field.text = text
        return true
    }
    // Starts a chat (`fields` {chatKeyField}) or a group ({groupNameField,
    // groupKeysField}) from the chat list's "+", as a person does: the popup
    // opens, the fields are filled and its start button is pressed.
    function startConversation(fields, asGroup) {
        if (!press("newChatButton"))
            return false
        if (asGroup && !press("newGroupTab"))
            return false
        for (var name in fields) {
            if (!type(name, fields[name]))
                return false
        }
        return press(asGroup ? "createGroupButton" : "startChatButton")
    }
    // The text the shown item of that name shows, "" when none.
    function textOf(name, within) {
        var item = shownIn(within, name)
        return item ? String(item.text) : ""
    }
    // Moves the pointer over the item (its middle, or at x, y), which shows
    // what only hovering shows.
    function hover(item, x, y) {
        if (item)
            pointer.mouseMove(item, x !== undefined ? x : item.width / 2,
                              y !== undefined ? y : Math.min(item.height / 2, 20), -1, Qt.NoButton)
    }
    // Scrolls each view the item sits in until the item is inside it, as a
    // person does before clicking something below the fold of a small window.
    function reveal(item) {
        for (var view = item.parent; view; view = view.parent) {
            if (view.contentY === undefined || view.contentItem === undefined || view.flickableDirection === undefined)
                continue
            var top = item.mapToItem(view.contentItem, 0, 0).y
            if (top < view.contentY)
                view.contentY = top
            else if (top + item.height > view.contentY + view.height)
                view.contentY = Math.min(top + item.height - view.height,
                                         Math.max(0, view.contentHeight - view.height))
        }
    }
    // Clicks the middle of the item with the pointer, for what takes a
    // click but has no clicked signal of its own (a mouse area's row).
    // Answers whether it clicked: with a toast in the way it closes the toast
    // and answers false, and the caller clicks again on its next tick, once
    // the toast has gone from the screen.
    function click(item) {
        if (!item)
            return false
        reveal(item)
        if (closeToastsOver(item))
            return false
        pointer.mouseClick(item, item.width / 2, item.height / 2, Qt.LeftButton, Qt.NoModifier, -1)
        return true
    }
    // A toast over the item's middle would take the click, as it takes a
    // person's: the toasts in the way are closed first, as a person would.
    function closeToastsOver(item) {
        var toasts = shownIn(null, "toasts")
        if (!toasts || !toasts.main)
            return false
        var closed = false
        var middle = item.mapToItem(null, item.width / 2, item.height / 2)
        for (var i = toasts.children.length - 1; i >= 0; --i) {
            var toast = toasts.children[i]
            if (toast.objectName !== "toast" || !toast.visible)
                continue
            var corner = toast.mapToItem(null, 0, 0)
            if (middle.x >= corner.x && middle.x < corner.x + toast.width
                    && middle.y >= corner.y && middle.y < corner.y + toast.height) {
                toasts.main.removeEphemeralNotification(toast.toastId)
                closed = true
            }
        }
        return closed
    }
    // Flips a check box or switch as a click does.
    function toggle(item) {
        if (!item)
            return
        item.toggle()
        item.toggled()
    }
    // A model's rows as objects of their roles.
    function rowsOf(model) {
        var rows = []
        var count = !model ? 0 : model.count !== undefined ? model.count : model.rowCount()
        for (var i = 0; i < count; ++i)
            rows.push(Internal.ModelUtils.get(model, i))
        return rows
    }
    // Keeps what the walk read under `topic`, for the result.
    function record(topic, key, value) {
        if (state[topic] === undefined)
            state[topic] = {}
        state[topic][key] = value
        console.log("velkor-e2e: read " + topic + "." + key)
    }

    TestEvent {
        id: pointer
    }

    // ---- files beside the program: the script, the result, a peer's word ----

    // The test program's file object: the screens' engine reads no file: address.
    function writeFile(path, text) {
        e2eFiles.write(path, text)
    }
    // Reads a file and hands its text ("" when it is missing) to `done`.
    function readFile(path, done) {
        done(e2eFiles.read(path).trim())
    }
    function writeResult(outcome, failure) {
        var result = { outcome: outcome, failure: failure || "", mode: script ? script.mode : "",
                       visited: visited, state: state }
        writeFile(folder + "velkor-e2e-result.json", JSON.stringify(result))
        console.log("velkor-e2e: " + outcome + (failure ? " " + failure : ""))
    }
    function finish(outcome, code, failure) {
        if (finished)
            return
        finished = true
        // The others' failure then says this side is done, not what it last waited for.
        walkProgress.note("the end of its walk (" + outcome + ")", "")
        writeResult(outcome, failure)
        quitTimer.code = code
        // "holdMs" keeps the last screen up for a look before quitting.
        if (script && script.holdMs)
            quitTimer.interval = script.holdMs
        quitTimer.start()
    }
    function fail(text) { finish("FAILED", 3, text) }
    // Stops the driver's own timers for `ms`, so that the program wakes only
    // for what it does itself; the walk goes on after.
    function rest(ms) {
        stepTimer.stop()
        deadline.stop()
        restTimer.interval = ms
        restTimer.start()
    }

    // A picture of `item` (the window's page when none) in the script's
    // folder, then `next`; without a folder `next` runs at once.
    function picture(name, next, item) {
        if (!script.screenshots) {
            next()
            return
        }
        stepTimer.stop()
        var prefix = script.screenshots + "/" + (script.theme ? script.theme + "-" : "") + script.mode
        var target = item || findIn(screens.contentItem, "windowPage") || screens.contentItem
        var go = function() {
            next()
            if (!finished)
                stepTimer.start()
        }
        var taken = target.grabToImage(function(result) {
            result.saveToFile(prefix + "-" + name + ".png")
            go()
        })
        if (!taken) {
            console.log("velkor-e2e: no picture of " + name)
            go()
        }
    }

    // ---- the startup screens ----

    // The error the startup screen shows, "" when none.
    function shownError() {
        var banner = shownIn(null, "errorLabel") ? shownIn(null, "errorBanner") : null
        return banner ? banner.velkorText : ""
    }
    function pressStartup(action) {
        if (!press(action + "Button"))
            fail("no " + action + " button on " + stateType)
    }
    function typeThenPress(field, text) {
        if (!type(field, text))
            fail("no field " + field + " on " + stateType)
        else
            pressStartup("primary")
    }
    // With "reportShown" the result lists each shown element that shows a
    // profile name: whether it shows its text as written, and the text.
    function recordShown() {
        if (!script.reportShown)
            return
        var names = ["loginRowText", "stageLabel", "profileNameLabel", "chatKeyIdentity"]
        var seen = []
        names.forEach(function(name) {
            allShown(null, name).forEach(function(item) {
                // A list row shows its name in its title.
                var shown = item.velkorListItemTitle || item
                seen.push({ name: name, plain: shown.textFormat === Text.PlainText, text: shown.text })
            })
        })
        record("shown", stateType === "" ? "main" : stateType, seen)
    }
    // One step per state: fill what the state asks for, then press.
    function handle(state) {
        if (!script || finished)
            return
        visited.push(state)
        var mode = script.mode
        if (mode === "login" && state.indexOf("Login") !== 0) {
            fail("login run reached onboarding state " + state)
            return
        }
        switch (state) {
        case "UserProfileChatKey":
            recordShown()
            pressStartup("primary"); break
        case "AllowNotifications":
        case "WelcomeOldVelkorUser":
        case "UserProfileImportSeedPhrase":
            pressStartup("primary"); break
        case "Welcome":
            pressStartup(mode === "sync" ? "secondary" : "primary"); break
        case "WelcomeNewVelkorUser":
            pressStartup(mode === "import" ? "tertiary" : "primary"); break
        // Mode "sync" takes the profile from another device with the
        // script's "connectionString".
        case "SyncDeviceWithSyncCode":
            typeThenPress("connectionStringField", script.connectionString); break
        case "SyncDeviceResult":
            var pairing = screens.startup.localPairingState
            if (pairing === 2) {
                fail("pairing failed: " + screens.startup.localPairingError)
                return
            }
            if (pairing !== 3) {
                // Not done yet: the timer hands this state over again.
                visited.pop()
                lastHandled = ""
                return
            }
            pressStartup("primary"); break
        case "UserProfileEnterSeedPhrase":
            typeThenPress("seedPhraseField", script.seedPhrase); break
        case "UserProfileCreate":
            typeThenPress("displayNameField", script.displayName); break
        case "UserProfileCreatePassword":
            typeThenPress("passwordField", script.password); break
        case "UserProfileConfirmPassword":
            typeThenPress("confirmPasswordField", script.password); break
        case "Biometrics":
            pressStartup("secondary"); break
        case "LoginMondrelEnterPassword":
            recordShown()
            var account = screens.startup.selectedLoginAccount
            record("login", "selectedProfile", account ? account.username : "")
            if (script.displayName && (!account || account.username !== script.displayName)) {
                fail("the selected profile is not " + script.displayName)
                return
            }
            typeThenPress("passwordField", script.password); break
        default:
            fail("no step for state " + state)
        }
        if (shownError() !== "" && !script.expectError)
            fail("screen error: " + shownError())
    }

    Component.onCompleted: {
        if (folder === "") {
            console.log("velkor-e2e: no data folder")
            return
        }
        readFile(folder + "velkor-e2e-script.json", function(text) {
            if (text === "")
                return
            try {
                driver.script = JSON.parse(text)
            } catch (e) {
                console.log("velkor-e2e: unreadable script")
                return
            }
            if (driver.script.theme === "dark" && driver.screens.themeName !== "dark")
                driver.screens.changeThemeFromOutside()
            // "windowSize" ([width, height]): the window resized as a person would.
            if (driver.script.windowSize) {
                driver.screens.width = driver.script.windowSize[0]
                driver.screens.height = driver.script.windowSize[1]
            }
            if (driver.script.manual)
                return
            // With "walk" ({"folder", "name"}) the programs of one test share
            // how far each is; without, the walk follows only its own steps.
            var walk = driver.script.walk || {}
            walkProgress.folder = walk.folder || ""
            walkProgress.name = walk.name || driver.script.displayName || "this program"
            walkProgress.stallMs = shellWalks.deadlineFor(driver.script) || 90000
            walkProgress.resume()
            stepTimer.start()
            deadline.start()
        })
    }

    ShellWalks {
        id: shellWalks
        driver: driver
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
            walkProgress.note((driver.stateType ? driver.stateType + " " : "") + shellWalks.where(), shellWalks.waiting())
            if (s.mainReached && !s.startup) {
                if (driver.script.shell && !shellWalks.tick())
                    return
                driver.picture("MainApp", function() {
                    driver.recordShown()
                    driver.finish("MAIN_STATE_REACHED", 0)
                })
                return
            }
            if (!s.startup || s.appState !== 0)
                return
            var state = driver.stateType
            if (state === "" || state === "NoState")
                return
            var error = driver.shownError()
            if (error !== "") {
                if (driver.script.expectError) {
                    driver.record("login", "refusedIn", state)
                    driver.record("login", "error", error)
                    driver.finish("LOGIN_REFUSED", 0)
                } else {
                    driver.fail("screen error: " + error)
                }
                return
            }
            if (driver.lastHandled === state)
                return
            // With "memory" the login screen is marked before the password goes in.
            if (driver.script.memory && state === "LoginMondrelEnterPassword"
                    && !shellWalks.loginScreenMarked())
                return
            driver.lastHandled = state
            var index = ("0" + driver.visited.length).slice(-2)
            driver.picture(index + "-" + state, function() { driver.handle(state) })
        }
    }

    WalkProgress {
        id: walkProgress
        files: e2eFiles
    }
    // Gives up once no program of the test has moved for the walk's limit.
    Timer {
        id: deadline
        interval: 1000
        repeat: true
        onTriggered: {
            walkProgress.poll()
            if (walkProgress.stalled())
                driver.fail("timed out: " + walkProgress.describe())
        }
    }

    Timer {
        id: restTimer
        onTriggered: {
            walkProgress.resume()
            stepTimer.start()
            deadline.start()
        }
    }

    Timer {
        id: quitTimer
        property int code: 0
        interval: 300
        onTriggered: Qt.exit(code)
    }
}
