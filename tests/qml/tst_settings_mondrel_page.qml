import QtQuick 2.15
import QtTest 1.15
import ScreensTest 1.0
import VelkorQ 0.1
import VelkorQ.Core.Theme 0.1

// From the bundle: the page's popup needs the seed words made at build time.
import "qrc:/settings"

// The smart-card page lists the profile's key pairs kept on cards, one row
// each with whether it is locked and how many accounts it holds; a row's
// Cards button asks for that key pair's cards and marks its row.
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
    FakeView {
        id: fakeCards
        of: "main/profile_section/mondrel"
        notOnView: ["prepared"]
        property var mondrelModel: keyPairs
        property var mondrelDetailsModel: null
        property var prepared: []
        function prepareMondrelDetailsModel(keyUid) { prepared.push(keyUid) }
    }
    Component {
        id: pageComponent
        SettingsMondrelPage { width: 700; cards: fakeCards }
    }

    function init() { fakeCards.prepared = [] }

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
