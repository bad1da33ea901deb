import QtQuick 2.15

// The test driver's part for a community's collectible between two programs
// (see TestDriver.qml). With "tokens" in the script next to "community" (the
// community driver's plan, which runs first), {"role": "owner" | "member",
// "walletFile": where this profile writes its wallet address, "memberFile":
// where the owner reads the member's address, "contractFile": where the owner
// writes the contract's address once the member holds a token, "pendingFile":
// written while the deployment waits for its block, "checkFile":
// the test's answer about the chain, "doneFile": written by the owner at the
// end, "password": the profile's password, "screenshots": a folder}, the
// owner deploys a collectible on chain 10 on the tokens page, airdrops one to
// the member, burns unminted supply and destroys the member's token; every
// action shows its fee first and is confirmed in the shell's password popup.
Item {
    id: tokensDriver
    property var driver: null
    property var shell: null
    property var plan: null
    property int step: 0
    property bool done: false
    property bool grabbing: false
    property real grabStarted: 0
    property real asked: 0
    // The answer of the last file read, "" while none.
    property string fileText: ""
    property bool reading: false
    property string memberAddress: ""
    property string contractAddress: ""
    // The step to go on with once the password popup is answered.
    property int afterAuth: 0
    property string expected: ""

    readonly property string tokenName: "Walk Badge"
    readonly property string tokenSymbol: "WLK"

    function note(text) {
        driver.shown.push("tokens: " + text)
        console.log("velkor-e2e: tokens: " + text)
    }
    function find(name) { return driver.findItem(shell, name) }
    function page() { return find("communityTokensPage") }
    function textOf(name) {
        var item = find(name)
        return item && item.visible ? item.text : ""
    }
    function press(name) {
        var button = find(name)
        if (!button || !button.enabled || !button.visible)
            return false
        button.clicked()
        return true
    }
    function writeFile(path, text) {
        var xhr = new XMLHttpRequest()
        xhr.open("PUT", "file://" + path)
        xhr.send(text)
    }
    // Reads a file into fileText; a missing one reads as "".
    function readFile(path) {
        if (reading)
            return
        reading = true
        var xhr = new XMLHttpRequest()
        xhr.onreadystatechange = function() {
            if (xhr.readyState !== XMLHttpRequest.DONE)
                return
            tokensDriver.fileText = xhr.responseText ? xhr.responseText.trim() : ""
            tokensDriver.reading = false
        }
        xhr.open("GET", "file://" + path)
        xhr.send()
    }
    // Asks again now and then: for a fee that waits for funds, or a file.
    function due(ms) {
        var now = Date.now()
        if (now - asked < ms)
            return false
        asked = now
        return true
    }
    // A picture of the shell with the named item scrolled into view, or of
    // the given item (a popup's).
    function snapshot(name, item, shown) {
        if (!plan.screenshots)
            return
        if (!item && shown)
            scrollTo(find(shown))
        grabbing = true
        grabStarted = Date.now()
        var target = item ? item : shell
        var taken = target.grabToImage(function(result) {
            result.saveToFile(plan.screenshots + "/tokens-" + plan.role + "-" + name + ".png")
            grabbing = false
        })
        if (!taken) {
            console.log("velkor-e2e: tokens: no picture of " + name)
            grabbing = false
        }
    }
    function scrollTo(item) {
        var flick = item ? item.parent : null
        while (flick && flick.contentY === undefined)
            flick = flick.parent
        if (!flick)
            return
        var y = item.mapToItem(flick.contentItem, 0, 0).y
        flick.contentY = Math.max(0, Math.min(y - 120, flick.contentHeight - flick.height))
    }

    // The page's password popup; a popup is no child item, so it is looked
    // up among the page's resources.
    function authPopup() {
        var p = page()
        if (!p)
            return null
        for (var i = 0; i < p.data.length; ++i) {
            if (p.data[i] && p.data[i].objectName === "tokensAuthPopup")
                return p.data[i]
        }
        return null
    }
    // Types the password into the popup; true once typed.
    function typePassword(name) {
        var popup = authPopup()
        if (!popup || !popup.opened || popup.stateType !== "EnterPassword")
            return false
        var field = driver.findItem(popup.contentItem, "mondrelPopupPassword")
        if (!field || !field.visible)
            return false
        field.text = plan.password
        snapshot(name + "-password", popup.contentItem.parent || popup.contentItem)
        return true
    }
    // Presses the popup's button, as a person would.
    function confirmPassword() {
        var popup = authPopup()
        var button = driver.findItem(popup.footer, "mondrelPopupPrimary")
        if (button && button.enabled && button.visible)
            button.clicked()
        else
            popup.submit("primary")
    }
    // The holders of the chosen collectible: address (lower case) -> tokens.
    function holders() {
        var out = {}
        var list = []
        try { list = JSON.parse(page().chosenOwners) } catch (e) { list = [] }
        for (var i = 0; i < list.length; ++i)
            out[String(list[i].address).toLowerCase()] = list[i].amount
        return out
    }
    // The text of the collectible's row in the page's list.
    function tokenRow() {
        var list = find("tokensList")
        var row = list && list.count > 0 ? list.itemAt(0) : null
        return row && row.children.length > 0 ? row.children[0].text : ""
    }
    function holderIndex(address) {
        var list = JSON.parse(page().chosenOwners)
        for (var i = 0; i < list.length; ++i) {
            if (String(list[i].address).toLowerCase() === address)
                return i
        }
        return -1
    }
    // Waits for the progress line of the running action: true once it
    // reads done; a failure ends the walk.
    function settled() {
        var line = textOf("tokensProgress")
        if (line === expected + ": " + qsTr("failed")) {
            driver.fail("tokens: " + line)
            return false
        }
        return line === expected + ": " + qsTr("done")
    }

    function start(shellItem, script) {
        shell = shellItem
        plan = script
        step = 0
    }

    function tick() {
        if (grabbing && Date.now() - grabStarted > 5000)
            grabbing = false
        if (done || grabbing)
            return done
        return plan.role === "owner" ? ownerStep() : memberStep()
    }

    function ownerStep() {
        var s = driver.findItem(shell, "communitySection")
        var p = page()
        switch (step) {
        case 0:
            s.showPage("tokens")
            step = 1
            return false
        case 1:
            if (!p || !p.visible || !p.tokensModule)
                return false
            var account = find("deployAccount")
            if (!account || account.currentValue === undefined || account.currentValue === "")
                return false
            find("deployName").text = tokenName
            find("deploySymbol").text = tokenSymbol
            find("deployDescription").text = "Given to the walk's members"
            find("deploySupply").text = "5"
            find("deployChain").text = "10"
            note("tokens page shown, chain " + find("deployChain").text)
            press("deployCheckFee")
            step = 2
            return false
        case 2:
            // Unfunded yet: the fee shows the shortfall and Deploy stays off.
            if (p.deployFee.error === -1)
                return false
            note("deploy fee before funding: " + textOf("deployFee"))
            note("deploy enabled before funding: " + find("deployConfirm").enabled)
            snapshot("deploy-fee-unfunded", null, "deployFee")
            writeFile(plan.walletFile, find("deployAccount").currentValue)
            asked = Date.now()
            step = 3
            return false
        case 3:
            // The test funds the address: ask for the fee again until it can be paid.
            if (p.deployFee.error === 0) {
                step = 4
                return false
            }
            if (due(2000))
                press("deployCheckFee")
            return false
        case 4:
            note("deploy fee: " + textOf("deployFee"))
            snapshot("deploy-fee", null, "deployFee")
            press("deployConfirm")
            expected = qsTr("Deployment")
            afterAuth = 5
            step = 50
            return false
        case 5:
            // While the chain holds its blocks the deployment waits; the
            // test lets them go once this is written.
            if (textOf("tokensProgress") === expected + ": " + qsTr("in progress")) {
                note("deploying: " + tokenRow())
                snapshot("deploying", null, "tokensProgress")
                writeFile(plan.pendingFile, "pending")
                step = 19
                return false
            }
            if (!settled())
                return false
            step = 19
            return false
        case 19:
            if (!settled())
                return false
            note("deployed, link: " + (textOf("tokensProgressLink").indexOf("Transaction 0x") >= 0))
            step = 6
            return false
        case 6:
            if (!press("tokenChoose-" + tokenSymbol))
                return false
            snapshot("deployed", null, "tokensProgress")
            step = 7
            return false
        case 7:
            if (p.chosenKey === "")
                return false
            note("chosen " + p.chosenName + " on " + p.chosenKey.split("_")[0] + ", left " + p.chosenRemaining)
            step = 8
            return false
        case 8:
            // The member's address comes from its own program.
            if (fileText.indexOf("0x") !== 0) {
                if (due(500))
                    readFile(plan.memberFile)
                return false
            }
            memberAddress = fileText.toLowerCase()
            fileText = ""
            find("airdropWallets").text = memberAddress
            find("airdropAmount").text = "1"
            press("airdropCheckFee")
            step = 9
            return false
        case 9:
            if (p.airdropFee.error === -1)
                return false
            note("airdrop fee: " + textOf("airdropFee"))
            snapshot("airdrop-fee", null, "airdropFee")
            if (!press("airdropConfirm")) {
                driver.fail("tokens: the airdrop cannot be confirmed: " + textOf("airdropFee"))
                return false
            }
            expected = ""
            afterAuth = 10
            step = 50
            return false
        case 10:
            // The airdrop's line names the chain: take it from the line itself.
            var line = textOf("tokensProgress")
            if (line.indexOf(qsTr("Airdrop of %1 on ").arg(tokenName)) !== 0)
                return false
            if (line.lastIndexOf(": " + qsTr("failed")) > 0) {
                driver.fail("tokens: " + line)
                return false
            }
            if (line.lastIndexOf(": " + qsTr("done")) < 0)
                return false
            note("airdrop: " + line)
            step = 11
            return false
        case 11:
            // The holders refresh once the mint is mined.
            if (holders()[memberAddress] !== 1)
                return false
            note("member holds " + holders()[memberAddress] + ", left " + p.chosenRemaining)
            snapshot("holders", null, "airdropConfirm")
            contractAddress = p.chosenKey.split("_")[1]
            writeFile(plan.contractFile, contractAddress)
            step = 12
            return false
        case 12:
            // The test reads the chain before anything changes it.
            if (fileText === "") {
                if (due(500))
                    readFile(plan.checkFile)
                return false
            }
            note("chain: " + fileText)
            fileText = ""
            find("burnAmount").text = "2"
            press("burnCheckFee")
            step = 13
            return false
        case 13:
            if (p.burnFee.error === -1)
                return false
            note("burn fee: " + textOf("burnFee"))
            snapshot("burn-fee", null, "burnFee")
            if (!press("burnConfirm")) {
                driver.fail("tokens: the burn cannot be confirmed: " + textOf("burnFee"))
                return false
            }
            step = 60
            return false
        case 60:
            // First the person changes their mind: Cancel burns nothing.
            var asking = authPopup()
            if (!asking || !asking.opened || asking.stateType !== "EnterPassword")
                return false
            var cancel = driver.findItem(asking.footer, "mondrelPopupCancel")
            if (!cancel)
                return false
            cancel.clicked()
            step = 61
            return false
        case 61:
            var closing = authPopup()
            if (closing && closing.opened)
                return false
            note("burn cancelled: progress '" + textOf("tokensProgress") + "', left " + p.chosenRemaining
                 + ", waiting " + p.awaitingAuthentication)
            press("burnConfirm")
            expected = qsTr("Burn of %1").arg(tokenName)
            afterAuth = 14
            step = 50
            return false
        case 14:
            if (!settled())
                return false
            step = 15
            return false
        case 15:
            if (p.chosenRemaining !== 2)
                return false
            note("burnt, left " + p.chosenRemaining)
            snapshot("burnt", null, "burnAmount")
            var at = holderIndex(memberAddress)
            if (at < 0 || !press("holderDestruct-" + at))
                return false
            step = 16
            return false
        case 16:
            if (p.destructFee.error === -1)
                return false
            note("destruct fee: " + textOf("destructFee"))
            snapshot("destruct-fee", null, "destructFee")
            if (!press("destructConfirm")) {
                driver.fail("tokens: the destruct cannot be confirmed: " + textOf("destructFee"))
                return false
            }
            expected = qsTr("Remote destruct of %1").arg(tokenName)
            afterAuth = 17
            step = 50
            return false
        case 17:
            if (!settled())
                return false
            step = 18
            return false
        case 18:
            if (holders()[memberAddress] !== undefined && holders()[memberAddress] > 0)
                return false
            note("member holds none, left " + p.chosenRemaining)
            snapshot("destroyed", null, "airdropConfirm")
            writeFile(plan.doneFile, "done")
            done = true
            return true
        case 50:
            // Every action waits for the shell's password popup.
            if (!typePassword(expected === "" ? "airdrop" : expected.split(" ")[0].toLowerCase()))
                return false
            step = 52
            return false
        case 52:
            confirmPassword()
            step = 51
            return false
        case 51:
            var popup = authPopup()
            if (popup && popup.opened)
                return false
            step = afterAuth
            return false
        }
        return false
    }

    function memberStep() {
        switch (step) {
        case 0:
            var wallets = typeof stickersModule !== "undefined" ? stickersModule : null
            var address = wallets ? wallets.getWalletDefaultAddress() : ""
            if (address === "")
                return false
            writeFile(plan.walletFile, address)
            note("wallet shared")
            step = 1
            return false
        case 1:
            // The owner ends the walk.
            if (fileText !== "done") {
                if (due(1000))
                    readFile(plan.doneFile)
                return false
            }
            note("owner finished")
            done = true
            return true
        }
        return false
    }
}
