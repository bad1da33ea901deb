import QtQuick 2.15
import QtTest 1.15
import ScreensTest 1.0
import VelkorQ 0.1

import "../../platform/qml/settings"

// The browser settings page lists the connected sites by origin with their
// accounts, and disconnects a site or one account by that origin.
TestCase {
    id: testCase
    name: "SettingsBrowserPage"
    when: windowShown
    visible: true
    width: 700
    height: 500

    ListModel {
        id: sites
        ListElement {
            name: "http://127.0.0.1:5173"
            accounts: [ ListElement { name: "Main"; address: "0x0000000000000000000000000000000000000001" } ]
        }
        ListElement {
            name: "https://dapp.example"
            accounts: [
                ListElement { name: "Main"; address: "0x0000000000000000000000000000000000000001" },
                ListElement { name: "Savings"; address: "0x0000000000000000000000000000000000000002" }
            ]
        }
    }
    ListModel { id: noSites }
    FakeView {
        id: fakeDapps
        of: "main/browser_section/dapps"
        notOnView: ["fetches", "calls"]
        property var dapps: sites
        property int fetches: 0
        property var calls: []
        function fetchDapps() { ++fetches }
        function disconnect(dapp) { calls.push("disconnect " + dapp) }
        function disconnectAddress(dapp, address) { calls.push("disconnectAddress " + dapp + " " + address) }
    }
    Component {
        id: pageComponent
        SettingsBrowserPage { width: 600; dapps: fakeDapps }
    }

    function init() {
        fakeDapps.dapps = sites
        fakeDapps.fetches = 0
        fakeDapps.calls = []
    }

    function test_sitesAreListedByOriginWithTheirAccounts() {
        var page = createTemporaryObject(pageComponent, testCase)
        compare(fakeDapps.fetches, 1)
        compare(findChild(page, "noConnectedSitesNote").visible, false)
        var second = findChild(page, "connectedSite-1")
        compare(findChild(second, "connectedSiteOrigin").text, "https://dapp.example")
        verify(findChild(second, "connectedSiteAccount-1") !== null)
        mouseClick(findChild(second, "disconnectSiteButton"))
        mouseClick(findChild(findChild(second, "connectedSiteAccount-1"), "disconnectAccountButton"))
        compare(fakeDapps.calls, ["disconnect https://dapp.example",
                                  "disconnectAddress https://dapp.example 0x0000000000000000000000000000000000000002"])
    }

    function test_shownAgainItReadsTheSitesAgain() {
        var page = createTemporaryObject(pageComponent, testCase)
        page.visible = false
        page.visible = true
        compare(fakeDapps.fetches, 2)
    }

    function test_noSiteSaysSo() {
        fakeDapps.dapps = noSites
        var page = createTemporaryObject(pageComponent, testCase)
        compare(findChild(page, "noConnectedSitesNote").text, "No site is connected.")
    }
}
