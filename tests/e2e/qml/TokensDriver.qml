import QtQuick 2.15

// The driver's walk of a community's collectible between two programs, with
// "tokens" in the script next to "community" (whose walk runs first):
// {"role": "owner" | "member", "walletFile": where this profile writes its
// wallet address, "memberFile": where the owner reads the member's address,
// "contractFile": where the owner writes the contract's address once the
// member holds a token, "pendingFile": written while the deployment waits
// for its block, "checkFile": the test's answer about the chain, "doneFile":
// written by the owner at the end, "password": the profile's password,
// "screenshots": a folder}. On the tokens page the owner deploys a
// collectible on chain 10, airdrops one to the member, burns unminted supply
// (cancelling the password once first) and destroys the member's token;
// every action shows its fee first and is confirmed in the shell's password
// popup. The result's "tokens" holds the fees and progress the page showed
// and the collectible's row of the community's token model after each step.
Item {
    id: tokensDriver
    readonly property string topic: "tokens"
    property var driver: null
    property var shell: null
    property var plan: null
    property int step: 0
    property bool grabbing: false
    property real grabStarted: 0
    property real asked: 0
    property bool reading: false
    // The answer of the last file read, "" while none.
    property string fileText: ""
    property string memberAddress: ""
    // The step to go on with once the password popup is answered, and the
    // progress line that action ends with.
    property int afterAuth: 0
    property string expected: ""

    readonly property string tokenName: "Walk Badge"
    readonly property string tokenSymbol: "WLK"

    function where() { return "tokens " + plan.role + " step " + step }
    // What the step waits for, in words, with what the page shows so far:
    // the failure of a stalled walk says it.
    function waiting() {
        function line() { return " (it reads \"" + textOf("tokensProgress") + "\")" }
        switch (step) {
        case 0: return "the community's tokens page"
        case 1: return "the deploy form's account"
        case 2: return "the deployment's fee"
        case 3:
            // Not the short fee's figures: a fee asked again is no step.
            var shown = fee("deployFee")
            return "the funds from the test: a fee without the shortfall ("
                   + (shown.indexOf(words("Not enough ETH")) >= 0 ? "still short" : "it reads \"" + shown + "\"") + ")"
        case 5: return "the deployment in progress or done" + line()
        case 6: return "the deployment done" + line()
        case 7:
            var t = token()
            return "the collectible deployed and its Choose button ("
                   + (t ? "deploy state " + t.deployState : "not in the community's tokens") + ")"
        case 8:
            return textOf("tokenChoose-" + tokenSymbol) !== words("Chosen") ? "the collectible chosen"
                                                                             : "the member's address in its file"
        case 9: return "the airdrop's fee"
        case 10: return "the airdrop done" + line()
        case 11: return "the member holding one token (it holds " + heldBy(memberAddress) + ")"
        case 12: return "the test's answer about the chain in its file"
        case 13: return "the burn's fee"
        case 14: return "the password popup and its Cancel"
        case 15: case 52: return "the password popup closed"
        case 16: return "the burn done" + line()
        case 17:
            var burnt = token()
            return "two left to mint and the member's Destruct button (" + (burnt ? burnt.remaining + " left, holders: "
                   + burnt.holders.length : "not in the community's tokens") + ")"
        case 18: return "the remote destruct's fee"
        case 19: return "the remote destruct done" + line()
        case 20: return "the member's token gone (it holds " + heldBy(memberAddress) + ")"
        case 50: return "the password popup"
        case 51: return "the popup's confirm button"
        case 70: return "the wallet's default address"
        case 71: return "the owner's end of the walk in its file"
        }
        return ""
    }
    function record(key, value) { driver.record("tokens", key, value) }
    function press(name) { return driver.press(name, shell) }
    // Presses an action's button and confirms its review, which comes
    // before the password; what the review showed is kept under the action.
    function confirm(name) {
        if (!press(name))
            return false
        var lines = {}
        ;["reviewFrom", "reviewTo", "reviewAmount", "reviewChains", "reviewFee", "reviewTotal"].forEach(function(line) {
            var field = driver.shownIn(null, line)
            lines[line] = field ? [driver.textOf("reviewValue", field), driver.textOf("reviewDetail", field)] : null
        })
        record(name + "Review", lines)
        return driver.press("reviewConfirm")
    }
    function textOf(name) { return driver.textOf(name, shell) }
    // The collectible's row of the community's token model.
    function token() {
        var s = driver.shownIn(shell, "communitySection")
        var rows = s && s.details ? driver.rowsOf(s.details.communityTokens) : []
        rows = rows.filter(function(r) { return r.symbol === tokenSymbol })
        if (rows.length === 0)
            return null
        var row = rows[0]
        var owners = driver.rowsOf(row.tokenOwnersModel)
        return { name: row.name, symbol: row.symbol, chainId: row.chainId, contract: row.tokenAddress,
                 supply: row.supply, remaining: row.remainingSupply, deployState: row.deployState,
                 holders: owners.map(function(o) { return { address: String(o.walletAddress).toLowerCase(), amount: o.amount } }) }
    }
    function heldBy(address) {
        var t = token()
        var held = t ? t.holders.filter(function(h) { return h.address === address }) : []
        return held.length > 0 ? held[0].amount : 0
    }
    // Reads a file into fileText now and then; a missing one reads as "".
    function poll(path, ms) {
        if (reading || Date.now() - asked < ms)
            return
        asked = Date.now()
        reading = true
        driver.readFile(path, function(text) {
            tokensDriver.fileText = text
            tokensDriver.reading = false
        })
    }
    // Asks again now and then, for a fee that waits for funds.
    function due(ms) {
        if (Date.now() - asked < ms)
            return false
        asked = Date.now()
        return true
    }
    // A picture of the shell with the named item scrolled into view, or of
    // the given item (a popup's).
    function snapshot(name, item, shown) {
        if (!plan.screenshots)
            return
        if (!item && shown)
            scrollTo(driver.shownIn(shell, shown))
        grabbing = true
        grabStarted = Date.now()
        var taken = (item || shell).grabToImage(function(result) {
            result.saveToFile(plan.screenshots + "/tokens-" + plan.role + "-" + name + ".png")
            grabbing = false
        })
        if (!taken)
            grabbing = false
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
    // The progress line of the running action: true once it reads done; a
    // failure ends the walk.
    function settled() {
        var line = textOf("tokensProgress")
        if (line.lastIndexOf(": " + words("failed")) > 0 && line.indexOf(expected) === 0) {
            driver.fail("tokens: " + line)
            return false
        }
        return line.indexOf(expected) === 0 && line.lastIndexOf(": " + words("done")) > 0
    }
    // The page's own words, in the language the screens run in.
    function words(source) { return qsTranslate("CommunityTokensPage", source) }
    // Those of a line up to its first placeholder left, `name` given for its %1.
    function opening(source, name) {
        var text = words(source)
        if (name !== undefined)
            text = text.replace("%1", name)
        var at = text.search(/%[0-9]/)
        return at < 0 ? text : text.substring(0, at)
    }
    // The fee line shown for an action once it is computed.
    function fee(name) { return textOf(name) }

    function start(driverItem, shellItem, script) {
        driver = driverItem
        shell = shellItem
        plan = script
        step = plan.role === "owner" ? 0 : 70
    }

    function tick() {
        if (grabbing && Date.now() - grabStarted > 5000)
            grabbing = false
        if (grabbing)
            return false
        return plan.role === "owner" ? ownerStep() : memberStep()
    }

    function ownerStep() {
        switch (step) {
        case 0:
            if (!press("page-tokens"))
                return false
            step = 1
            return false
        case 1:
            var account = driver.shownIn(shell, "deployAccount")
            if (!account || account.currentValue === undefined || account.currentValue === "")
                return false
            driver.type("deployName", tokenName, shell)
            driver.type("deploySymbol", tokenSymbol, shell)
            driver.type("deployDescription", "Given to the walk's members", shell)
            driver.type("deploySupply", "5", shell)
            driver.type("deployChain", "10", shell)
            press("deployCheckFee")
            step = 2
            return false
        case 2:
            // Unfunded yet: the fee shows the shortfall and Deploy stays off.
            if (fee("deployFee") === "")
                return false
            record("deployFeeUnfunded", fee("deployFee"))
            record("deployEnabledUnfunded", driver.shownIn(shell, "deployConfirm").enabled)
            snapshot("deploy-fee-unfunded", null, "deployFee")
            driver.writeFile(plan.walletFile, driver.shownIn(shell, "deployAccount").currentValue)
            asked = Date.now()
            step = 3
            return false
        case 3:
            // The test funds the address: ask for the fee again until it can be paid.
            var shown = fee("deployFee")
            if (shown.indexOf(opening("Fee: %1 (%2)")) === 0 && shown.indexOf(words("Not enough ETH")) < 0) {
                step = 4
                return false
            }
            if (due(2000))
                press("deployCheckFee")
            return false
        case 4:
            record("deployFee", fee("deployFee"))
            snapshot("deploy-fee", null, "deployFee")
            confirm("deployConfirm")
            expected = words("Deployment")
            afterAuth = 5
            step = 50
            return false
        case 5:
            // While the chain holds its blocks the deployment waits; the
            // test lets them go once this is written.
            if (textOf("tokensProgress") === words("Deployment") + ": " + words("in progress")) {
                record("deploying", token())
                snapshot("deploying", null, "tokensProgress")
                driver.writeFile(plan.pendingFile, "pending")
                step = 6
                return false
            }
            if (settled())
                step = 6
            return false
        case 6:
            if (!settled())
                return false
            record("deployedLink", textOf("tokensProgressLink"))
            step = 7
            return false
        case 7:
            var deployed = token()
            if (!deployed || deployed.deployState !== 2 || !press("tokenChoose-" + tokenSymbol))
                return false
            record("deployed", deployed)
            snapshot("deployed", null, "tokensProgress")
            step = 8
            return false
        case 8:
            // The member's address comes from its own program.
            if (textOf("tokenChoose-" + tokenSymbol) !== qsTranslate("CommunityTokensPage", "Chosen"))
                return false
            if (fileText.indexOf("0x") !== 0) {
                poll(plan.memberFile, 500)
                return false
            }
            memberAddress = fileText.toLowerCase()
            fileText = ""
            driver.type("airdropWallets", memberAddress, shell)
            driver.type("airdropAmount", "1", shell)
            press("airdropCheckFee")
            step = 9
            return false
        case 9:
            if (fee("airdropFee") === "")
                return false
            record("airdropFee", fee("airdropFee"))
            snapshot("airdrop-fee", null, "airdropFee")
            if (!confirm("airdropConfirm")) {
                driver.fail("tokens: the airdrop cannot be confirmed: " + fee("airdropFee"))
                return false
            }
            expected = opening("Airdrop of %1 on %2", tokenName)
            afterAuth = 10
            step = 50
            return false
        case 10:
            if (!settled())
                return false
            record("airdrop", textOf("tokensProgress"))
            step = 11
            return false
        case 11:
            // The holders refresh once the mint is mined.
            if (heldBy(memberAddress) !== 1)
                return false
            record("afterAirdrop", token())
            snapshot("holders", null, "airdropConfirm")
            driver.writeFile(plan.contractFile, token().contract)
            step = 12
            return false
        case 12:
            // The test reads the chain before anything changes it.
            if (fileText === "") {
                poll(plan.checkFile, 500)
                return false
            }
            fileText = ""
            driver.type("burnAmount", "2", shell)
            press("burnCheckFee")
            step = 13
            return false
        case 13:
            if (fee("burnFee") === "")
                return false
            record("burnFee", fee("burnFee"))
            snapshot("burn-fee", null, "burnFee")
            if (!confirm("burnConfirm")) {
                driver.fail("tokens: the burn cannot be confirmed: " + fee("burnFee"))
                return false
            }
            step = 14
            return false
        case 14:
            // First the person changes their mind: Cancel burns nothing.
            if (!driver.shownIn(null, "mondrelPopupPassword") || !driver.press("mondrelPopupCancel"))
                return false
            step = 15
            return false
        case 15:
            if (driver.shownIn(null, "mondrelPopupPassword"))
                return false
            record("afterCancelledBurn", { progress: textOf("tokensProgress"), token: token() })
            confirm("burnConfirm")
            expected = opening("Burn of %1", tokenName)
            afterAuth = 16
            step = 50
            return false
        case 16:
            if (!settled())
                return false
            step = 17
            return false
        case 17:
            var burnt = token()
            if (!burnt || burnt.remaining !== 2)
                return false
            record("afterBurn", burnt)
            snapshot("burnt", null, "burnAmount")
            var at = burnt.holders.map(function(h) { return h.address }).indexOf(memberAddress)
            if (at < 0 || !press("holderDestruct-" + at))
                return false
            step = 18
            return false
        case 18:
            if (fee("destructFee") === "")
                return false
            record("destructFee", fee("destructFee"))
            snapshot("destruct-fee", null, "destructFee")
            if (!confirm("destructConfirm")) {
                driver.fail("tokens: the destruct cannot be confirmed: " + fee("destructFee"))
                return false
            }
            expected = opening("Remote destruct of %1", tokenName)
            afterAuth = 19
            step = 50
            return false
        case 19:
            if (!settled())
                return false
            step = 20
            return false
        case 20:
            if (heldBy(memberAddress) > 0)
                return false
            record("afterDestruct", token())
            snapshot("destroyed", null, "airdropConfirm")
            driver.writeFile(plan.doneFile, "done")
            return true
        case 50:
            // Every action waits for the shell's password popup.
            if (!driver.type("mondrelPopupPassword", plan.password))
                return false
            step = 51
            return false
        case 51:
            if (!driver.press("mondrelPopupPrimary"))
                return false
            step = 52
            return false
        case 52:
            if (driver.shownIn(null, "mondrelPopupPassword"))
                return false
            step = afterAuth
            return false
        case 70:
            // The member's part: its wallet address for the owner, then wait.
            var address = typeof stickersModule !== "undefined" ? stickersModule.getWalletDefaultAddress() : ""
            if (address === "")
                return false
            driver.writeFile(plan.walletFile, address)
            record("walletShared", address.toLowerCase())
            step = 71
            return false
        }
        return false
    }

    function memberStep() {
        if (step === 70)
            return ownerStep()
        // The owner ends the walk.
        if (fileText !== "done") {
            poll(plan.doneFile, 1000)
            return false
        }
        return true
    }
}
