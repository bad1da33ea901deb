import QtQuick 2.15
import QtTest 1.15
import ScreensTest 1.0
import VelkorQ 0.1

import "qrc:/common"
import "qrc:/communities"

// A community's token permissions: its admins make, edit and delete them
// with the token, the amount sent exact as text and what they grant; one
// who only previews a gated community sees what it asks and whether they
// hold it, cannot ask without it, and asks with the password with it.
TestCase {
    id: testCase
    name: "CommunityPermissions"
    when: windowShown
    visible: true
    width: 1024
    height: 768

    ListModel {
        id: chats
        ListElement { itemId: "0xc1-general"; name: "general"; isCategory: false }
        ListElement { itemId: "0xc1-k"; name: "Talk"; isCategory: true }
        ListElement { itemId: "0xc1-news"; name: "news"; isCategory: false }
    }
    ListModel {
        id: walletTokens
        ListElement { symbol: "VLK"; name: "Velkor"; color: "" }
        ListElement { symbol: "USDC"; name: "USD Coin"; color: "" }
    }
    ListModel {
        id: communityCollectibles
        ListElement { symbol: "BADGE"; name: "Badge"; color: "" }
    }
    ListModel {
        id: communityTokens
        ListElement { symbol: "BADGE"; tokenType: 2 }
    }
    ListModel {
        id: assets
        ListElement { symbol: "VLK"; decimals: 18 }
        ListElement { symbol: "USDC"; decimals: 6 }
    }
    // A permission as the section lists it: its criteria and channels are
    // models of their own.
    ListModel {
        id: permissions
        Component.onCompleted: {
            append({ id: "p1", permissionType: 2, isPrivate: false, tokenCriteriaMet: false,
                     holdingsListModel: [{ symbol: "VLK", name: "Velkor", amountText: "10.25", type: 1, available: false }],
                     channelsListModel: [] })
            append({ id: "p2", permissionType: 4, isPrivate: true, tokenCriteriaMet: false,
                     holdingsListModel: [{ symbol: "BADGE", name: "Badge", amountText: "1", type: 2, available: false }],
                     channelsListModel: [{ key: "0xc1-news" }] })
        }
    }
    FakeView {
        id: fakeSection
        of: "main/chat_section"
        property var model: chats
        property var permissionsModel: permissions
        property var tokenList: walletTokens
        property var collectiblesModel: communityCollectibles
        property bool requiresTokenPermissionToJoin: true
        property bool allTokenRequirementsMet: false
        property var calls: []
        notOnView: ["calls"]
        function createOrEditCommunityTokenPermission(communityId, permissionId, permissionType, tokenCriteriaJson,
                                                      channelIDs, isPrivate) {
            calls.push([communityId, permissionId, permissionType, JSON.parse(tokenCriteriaJson), channelIDs, isPrivate])
        }
        function deleteCommunityTokenPermission(communityId, permissionId) { calls.push(["delete", communityId, permissionId]) }
        function requestToJoinCommunityWithAuthentication(communityId, ensName) { calls.push(["signed", communityId, ensName]) }
    }
    FakeView {
        id: fakePortal
        of: "main/communities"
        property var calls: []
        notOnView: ["calls"]
        function requestToJoinCommunity(communityId, ensName) { calls.push(["plain", communityId, ensName]) }
        function isCommunityRequestPending(communityId) { return false }
    }
    FakeView {
        id: fakeAssets
        of: "main/wallet_section/assets"
        property var assets: assets
    }
    Item { id: dialogs; anchors.fill: parent; ConfirmationDialog { id: confirmation } }
    QtObject {
        id: fakeAdmin
        property var host: QtObject {
            property string communityId: "0xc1"
            property var chats: chats
            property var details: QtObject { property var communityTokens: communityTokens }
            property var modules: Modules { walletAssets: fakeAssets }
        }
        property var section: fakeSection
        property var confirmation: confirmation
    }
    Component {
        id: pageComponent
        CommunityPermissionsPage { width: 700; admin: fakeAdmin }
    }
    // What the join panel reads of its community page.
    Item {
        id: fakePage
        property var section: fakeSection
        property var portalModule: fakePortal
        property var main: null
        property string communityId: "0xc1"
        property bool requestPending: false
        property bool requestSent: false
        property int stateTick: 0
        function requestToJoin() { fakePortal.requestToJoinCommunity(communityId, "") }
    }
    Component {
        id: joinComponent
        CommunityJoinPanel { width: 280; page: fakePage }
    }

    function init() {
        fakeSection.calls = []
        fakePortal.calls = []
        fakeSection.requiresTokenPermissionToJoin = true
        fakeSection.allTokenRequirementsMet = false
    }

    function editor(page) {
        tryVerify(function () { return page.children.length > 0 && findChild(page, "tokenPermissionPopup") !== null })
        var popup = findChild(page, "tokenPermissionPopup")
        tryCompare(popup, "opened", true)
        return popup
    }

    function test_eachPermissionSaysWhatItGrantsForWhichHoldings() {
        var page = createTemporaryObject(pageComponent, testCase)
        var first = findChild(page, "permission-0")
        compare(findChild(first, "permissionGrant").text, "Join the community")
        compare(findChild(first, "permissionHoldings").text, "Hold 10.25 VLK")
        var second = findChild(page, "permission-1")
        compare(findChild(second, "permissionGrant").text, "Read and write in channels: #news")
        compare(findChild(second, "permissionHoldings").text, "Hold 1 BADGE")
    }

    // The amount goes as the text typed, so it arrives exact; channel kinds
    // name their channels, others none.
    function test_aNewPermissionIsSentExact_data() {
        return [
            { tag: "joining, for a token", grant: 2, token: 0, typed: "1234567890.1234567891234567", channels: [],
              sent: ["0xc1", "", 2, [{ type: 1, key: "VLK", symbol: "VLK", name: "Velkor", amount: "1234567890.1234567891234567" }], "", false] },
            { tag: "writing, for a collectible", grant: 4, token: 2, typed: "2", channels: ["permissionChannel-general", "permissionChannel-news"],
              sent: ["0xc1", "", 4, [{ type: 2, key: "BADGE", symbol: "BADGE", name: "Badge", amount: "2" }],
                     "0xc1-general,0xc1-news", false] }
        ]
    }
    function test_aNewPermissionIsSentExact(data) {
        var page = createTemporaryObject(pageComponent, testCase)
        mouseClick(findChild(page, "newPermissionButton"))
        var popup = editor(page)
        mouseClick(findChild(popup.contentItem, "grant-" + data.grant))
        // The token is chosen in the row's box, which shows it.
        var box = findChild(popup.contentItem, "holdingToken")
        compare(box.displayText, popup.choices[0].symbol)
        box.activated(data.token)
        tryCompare(findChild(popup.contentItem, "holdingToken"), "displayText", popup.choices[data.token].symbol)
        findChild(popup.contentItem, "holdingAmount").text = data.typed
        data.channels.forEach(function (name) { mouseClick(findChild(popup.contentItem, name)) })
        mouseClick(findChild(popup, "savePermissionButton"))
        compare(fakeSection.calls, [data.sent])
    }

    function test_whatCannotBeSentIsSaidInWords_data() {
        return [
            { tag: "past the token's digits", grant: 2, token: 1, typed: "0.0000001", problem: "USDC: At most 6 digits after the point" },
            { tag: "past what the community keeps", grant: 2, token: 0, typed: "0.12345678901234567", problem: "VLK: At most 16 digits after the point" },
            { tag: "a comma", grant: 2, token: 0, typed: "1,5", problem: "VLK: An amount takes digits and one point only, such as 1.5" },
            { tag: "half a collectible", grant: 2, token: 2, typed: "1.5", problem: "BADGE: A number of collectibles, such as 1" },
            { tag: "nothing", grant: 2, token: 0, typed: "0", problem: "VLK: Ask for more than nothing" },
            { tag: "a channel kind without channels", grant: 3, token: 0, typed: "1", problem: "Choose the channels it opens." }
        ]
    }
    function test_whatCannotBeSentIsSaidInWords(data) {
        var page = createTemporaryObject(pageComponent, testCase)
        mouseClick(findChild(page, "newPermissionButton"))
        var popup = editor(page)
        popup.grant = data.grant
        popup.setRow(0, { symbol: popup.choices[data.token].symbol, name: popup.choices[data.token].name,
                          type: popup.choices[data.token].type })
        findChild(popup.contentItem, "holdingAmount").text = data.typed
        compare(findChild(popup.contentItem, "permissionProblem").text, data.problem)
        compare(findChild(popup, "savePermissionButton").enabled, false)
        popup.save()
        compare(fakeSection.calls, [])
    }

    // An edit starts from the exact amount held and keeps the permission's
    // own flag.
    function test_anEditStartsFromThePermissionAndSendsItsId() {
        var page = createTemporaryObject(pageComponent, testCase)
        mouseClick(findChild(findChild(page, "permission-1"), "editPermissionButton"))
        var popup = editor(page)
        compare(findChild(popup.contentItem, "holdingAmount").text, "1")
        compare(findChild(popup.contentItem, "holdingToken").displayText, "BADGE")
        findChild(popup.contentItem, "holdingAmount").text = "3"
        mouseClick(findChild(popup, "savePermissionButton"))
        compare(fakeSection.calls, [["0xc1", "p2", 4, [{ type: 2, key: "BADGE", symbol: "BADGE", name: "Badge", amount: "3" }],
                                     "0xc1-news", true]])
    }

    function test_aDeleteIsAskedFirst() {
        var page = createTemporaryObject(pageComponent, testCase)
        mouseClick(findChild(findChild(page, "permission-0"), "deletePermissionButton"))
        tryCompare(confirmation, "opened", true)
        compare(fakeSection.calls, [])
        confirmation.confirm()
        compare(fakeSection.calls, [["delete", "0xc1", "p1"]])
    }

    // One who previews a gated community: what it asks, whether it is held.
    function test_oneWhoDoesNotHoldIsToldWhyAndCannotAsk() {
        var panel = createTemporaryObject(joinComponent, testCase)
        compare(findChild(panel, "joinRequirement-0").text, "✗ 10.25 VLK")
        verify(findChild(panel, "joinNotHeld").visible)
        compare(findChild(panel, "joinNotHeld").text, "Your accounts do not hold this, so you cannot ask to join yet.")
        compare(findChild(panel, "requestToJoinButton").enabled, false)
        mouseClick(findChild(panel, "requestToJoinButton"))
        compare(fakeSection.calls, [])
        compare(fakePortal.calls, [])
    }

    function test_aHolderAsksWithThePasswordAndAnOpenCommunityWithout_data() {
        return [{ tag: "gated", gated: true, sent: [["signed", "0xc1", ""]], plain: [] },
                { tag: "open", gated: false, sent: [], plain: [["plain", "0xc1", ""]] }]
    }
    function test_aHolderAsksWithThePasswordAndAnOpenCommunityWithout(data) {
        fakeSection.requiresTokenPermissionToJoin = data.gated
        fakeSection.allTokenRequirementsMet = data.gated
        var panel = createTemporaryObject(joinComponent, testCase)
        compare(findChild(panel, "joinNotHeld").visible, false)
        var button = findChild(panel, "requestToJoinButton")
        verify(button.enabled)
        mouseClick(button)
        compare(fakeSection.calls, data.sent)
        compare(fakePortal.calls, data.plain)
    }
}
