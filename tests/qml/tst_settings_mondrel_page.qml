import QtQuick 2.15
import QtTest 1.15
import ScreensTest 1.0
import VelkorQ 0.1
import VelkorQ.Core.Theme 0.1

// From the bundle: the page's popup needs the seed words made at build time.
import "qrc:/settings"

// The smart-card page lists the profile's key pairs kept on cards, one row
// each with whether it is locked and how many accounts it holds; a row's
// Cards button asks for that key pair's cards and marks its row. Each card
// offers the operations on its key pair, each its own flow of the card
// popup, whose refusals read as words.
TestCase {
    id: testCase
    name: "SettingsMondrelPage"
    when: windowShown
    visible: true
    width: 960
    height: 640

    ListModel { id: twoAccounts; ListElement { name: "a" } ListElement { name: "b" } }
    QtObject { id: dailyCard; property string keyUid: "0xk1"; property string name: "Daily"; property bool locked: false; property var accounts: twoAccounts }
    QtObject { id: vaultCard; property string keyUid: "0xk2"; property string name: "Vault"; property bool locked: true; property var accounts: null }
    ListModel {
        id: keyPairs
        property int lockedItemsCount: 1
        Component.onCompleted: {
            append({ mondrel: dailyCard })
            append({ mondrel: vaultCard })
        }
    }
    QtObject { id: vaultCardOne; property string mondrelUid: "c1"; property string keyUid: "0xk2"; property string name: "Vault"; property bool locked: true; property var accounts: null }
    ListModel {
        id: vaultCards
        Component.onCompleted: append({ mondrel: vaultCardOne })
    }
    FakeView {
        id: fakeCards
        of: "main/profile_section/mondrel"
        notOnView: ["prepared", "ran"]
        property var mondrelModel: keyPairs
        property var mondrelDetailsModel: vaultCards
        property var mondrelSharedModule: null
        property var prepared: []
        property var ran: []
        signal displayMondrelSharedModuleFlow()
        signal destroyMondrelSharedModuleFlow()
        signal sharedModuleBusy()
        function prepareMondrelDetailsModel(keyUid) { prepared.push(keyUid) }
        function runUnlockMondrelPopupForMondrelWithUid(keyUid) { ran.push("unlock " + keyUid) }
        function runRenameMondrelPopup(keyUid) { ran.push("rename " + keyUid) }
        function runChangePinPopup(keyUid) { ran.push("pin " + keyUid) }
        function runCreatePukPopup(keyUid) { ran.push("puk " + keyUid) }
        function runCreateNewPairingCodePopup(keyUid) { ran.push("pairing " + keyUid) }
        function runCreateBackupCopyOfAMondrelPopup(keyUid) { ran.push("backup " + keyUid) }
    }
    // The card popup's module at one step of a flow.
    Component {
        id: flowComponent
        FakeView {
            of: "shared_modules/mondrel_popup"
            notOnView: ["shownState", "shownFlow"]
            property string shownState: "EnterPin"
            property string shownFlow: "ChangeMondrelPin"
            property string mondrelData: ""
            property bool disablePopup: false
            property int remainingAttempts: -1
            property var keyPairForProcessing: null
            property var keyPairModel: null
            readonly property var currentState: QtObject {
                readonly property string stateType: shownState
                readonly property string flowType: shownFlow
                readonly property bool displayBackButton: false
                function doPrimaryAction() {}
                function doSecondaryAction() {}
                function doCancelAction() {}
                function doBackAction() {}
            }
            function setPin(value) {}
            function setPuk(value) {}
            function setPairingCode(value) {}
            function getNameFromMondrel() { return "" }
            function migratingProfileKeyPair() { return false }
        }
    }
    Component {
        id: pageComponent
        SettingsMondrelPage { width: 700; cards: fakeCards }
    }

    function init() {
        fakeCards.prepared = []
        fakeCards.ran = []
        fakeCards.mondrelSharedModule = null
    }

    // Each operation on a card's key pair starts its own flow for that key pair.
    function test_eachCardOperationStartsItsFlow_data() {
        return [
            { tag: "unlock", button: "unlock", ran: "unlock 0xk2" },
            { tag: "rename", button: "rename", ran: "rename 0xk2" },
            { tag: "change the PIN", button: "changePin", ran: "pin 0xk2" },
            { tag: "set the PUK", button: "changePuk", ran: "puk 0xk2" },
            { tag: "new pairing code", button: "pairingCode", ran: "pairing 0xk2" },
            { tag: "backup copy", button: "backup", ran: "backup 0xk2" }
        ]
    }
    function test_eachCardOperationStartsItsFlow(data) {
        var page = createTemporaryObject(pageComponent, testCase)
        mouseClick(findChild(findChild(page, "mondrelMainRow-0xk2"), "mondrelShowCards"))
        var card = findChild(page, "mondrelCardRow-c1")
        verify(card !== null)
        compare(findChild(card, "mondrelCardState").text, "Locked")
        mouseClick(findChild(card, "mondrelCardRun-" + data.button))
        compare(fakeCards.ran, [data.ran])
    }

    // What the card refuses, and a card that is not there, read as words.
    function test_refusalsShowInWords_data() {
        return [
            { tag: "no card", state: "InsertMondrel", text: "Insert the smart card." },
            { tag: "wrong PIN", state: "WrongPin", attempts: 2, text: "The card refused the PIN.", more: "Attempts left: 2" },
            { tag: "PIN blocked", state: "MaxPinRetriesReached", flags: "2", text: "The card has no PIN attempt left.",
              flag: "mondrelPopupFlag2", flagText: "Until the card is unlocked, its key pair cannot be used here." },
            { tag: "unlocking", state: "UnlockMondrelSuccess", flow: "UnlockMondrel", flags: "2",
              text: "The card is unlocked. Use it with its new PIN.", flag: "mondrelPopupFlag2", flagText: "" },
            { tag: "wrong PUK", state: "WrongPuk", flow: "UnlockMondrel", attempts: 4,
              text: "The card refused the PUK. Enter it again.", more: "PUK attempts left: 4" },
            { tag: "PUK used up", state: "MaxPukRetriesReached", text: "The card has no PUK attempt left." },
            { tag: "not blocked", state: "MondrelAlreadyUnlocked", flow: "UnlockMondrel",
              text: "This card is not blocked: it still takes its PIN." },
            { tag: "another key pair", state: "WrongMondrel", text: "This card does not hold the expected key pair." },
            { tag: "PIN not changed", state: "ChangingMondrelPinFailure", text: "The card refused the new PIN. It keeps its old one." },
            { tag: "not renamed", state: "MondrelRenameFailure", flow: "RenameMondrel", text: "The card could not be renamed." }
        ]
    }
    function test_refusalsShowInWords(data) {
        var page = createTemporaryObject(pageComponent, testCase)
        var flow = createTemporaryObject(flowComponent, testCase, {
            shownState: data.state, shownFlow: data.flow || "ChangeMondrelPin", mondrelData: data.flags || "",
            remainingAttempts: data.attempts !== undefined ? data.attempts : -1 })
        fakeCards.mondrelSharedModule = flow
        fakeCards.displayMondrelSharedModuleFlow()
        var popup = findChild(page, "mondrelCardPopup")
        tryCompare(popup, "opened", true)
        compare(findChild(popup, "mondrelPopupText").text, data.text)
        if (data.more) {
            var more = data.state === "WrongPuk" ? findChild(popup, "mondrelPopupPukAttempts") : findChild(popup, "mondrelPopupAttempts")
            verify(more.visible)
            compare(more.text, data.more)
        }
        if (data.flag) {
            var flag = findChild(popup.contentItem, data.flag)
            compare(flag.visible, data.flagText !== "")
            if (data.flagText !== "")
                compare(flag.text, data.flagText)
        }
        fakeCards.destroyMondrelSharedModuleFlow()
        tryCompare(popup, "opened", false)
    }

    // After a refused PIN the other button says where it leads: to a reset of
    // the card, never a bare "Continue"; where it leads nowhere it is not there.
    function test_thePinStepsOtherButtonSaysItResets_data() {
        return [
            { tag: "PIN asked in a PIN change", state: "EnterPin", flow: "ChangeMondrelPin", primary: false },
            { tag: "PIN refused in a PIN change", state: "WrongPin", flow: "ChangeMondrelPin", primary: true },
            { tag: "PIN asked in a factory reset", state: "EnterPin", flow: "FactoryReset", primary: true },
            { tag: "PIN asked for the copy's source", state: "EnterPin", flow: "CreateCopyOfAMondrel", primary: false },
            { tag: "PIN asked for the copy", state: "EnterPin", flow: "CreateCopyOfAMondrel", flags: "256", primary: true }
        ]
    }
    function test_thePinStepsOtherButtonSaysItResets(data) {
        var page = createTemporaryObject(pageComponent, testCase)
        fakeCards.mondrelSharedModule = createTemporaryObject(flowComponent, testCase, {
            shownState: data.state, shownFlow: data.flow, mondrelData: data.flags || "" })
        fakeCards.displayMondrelSharedModuleFlow()
        var popup = findChild(page, "mondrelCardPopup")
        tryCompare(popup, "opened", true)
        var primary = findChild(popup.footer, "mondrelPopupPrimary")
        compare(primary.visible, data.primary)
        if (data.primary)
            compare(primary.text, "Factory reset…")
        compare(findChild(popup.footer, "mondrelPopupSecondary").text, "Use this PIN")
        fakeCards.destroyMondrelSharedModuleFlow()
        tryCompare(popup, "opened", false)
    }

    function test_eachKeyPairHasARowWithItsState() {
        var page = createTemporaryObject(pageComponent, testCase)
        compare(findChild(page, "mondrelLockedSummary").text, "2 key pairs, 1 locked.")
        var daily = findChild(page, "mondrelMainRow-0xk1")
        var vault = findChild(page, "mondrelMainRow-0xk2")
        compare(daily.title, "Daily")
        compare(daily.subTitle, "Ready · 2 accounts")
        compare(vault.subTitle, "Locked · 0 accounts")
        compare(findChild(vault, "mondrelMainRowState").color, Theme.palette.dangerColor1)
    }

    function test_cardsAsksForTheKeyPairsCardsAndMarksItsRow() {
        var page = createTemporaryObject(pageComponent, testCase)
        var daily = findChild(page, "mondrelMainRow-0xk1")
        var vault = findChild(page, "mondrelMainRow-0xk2")
        mouseClick(findChild(vault, "mondrelShowCards"))
        compare(fakeCards.prepared, ["0xk2"])
        compare(vault.highlighted, true)
        compare(daily.highlighted, false)
    }
}
