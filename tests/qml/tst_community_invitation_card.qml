import QtQuick 2.15
import QtTest 1.15
import ScreensTest 1.0
import VelkorQ 0.1

import VelkorQ.Core.Theme 0.1

import "../../platform/qml/chat"
import "../../platform/qml/communities"

// An invitation in a chat: the community's name, description and members,
// then Join for an open community, Request to join for one whose admins
// accept members, the pending request, or Open once joined.
TestCase {
    id: testCase
    name: "CommunityInvitationCard"
    when: windowShown
    visible: true
    width: 600
    height: 400

    readonly property string communityId: "0x02" + "aa".repeat(32)
    QtObject {
        id: fakeModel
        property var rows: ({})
        signal dataChanged()
        function getSectionByIdJson(id) { return rows[id] ? JSON.stringify(rows[id]) : "" }
    }
    // The main view's sections: the communities joined or shown.
    QtObject {
        id: fakeSections
        property var rows: ({})
        signal dataChanged()
        function getSectionByIdJson(id) { return rows[id] ? JSON.stringify(rows[id]) : "" }
    }
    FakeView {
        id: fakeCommunities
        of: "main/communities"
        property var model: fakeModel
        property var pending: ({})
        property var calls: []
        notOnView: ["pending", "calls"]
        signal communityAdded(string communityId)
        signal communityChanged(string communityId)
        signal communityAccessRequested(string communityId)
        function isCommunityRequestPending(id) { return !!pending[id] }
        function requestToJoinCommunity(id, ensName) { calls.push("join " + id); pending[id] = true }
        function requestCommunityInfo(id, importing) { calls.push("info " + id) }
    }
    FakeView {
        id: fakeMain
        of: "main"
        property var opened: []
        property var sectionsModel: fakeSections
        notOnView: ["opened"]
        function setActiveSectionById(id) { opened.push(id) }
    }
    Component {
        id: cardComponent
        CommunityInvitationCard { width: 400; communities: fakeCommunities; main: fakeMain }
    }

    function community(extra) {
        var c = { id: communityId, name: "Rust Fans", description: "All things <i>Rust</i>", nbMembers: 1,
                  access: 1, joined: false, isMember: false, amIBanned: false, color: "#4360df" }
        for (var k in extra)
            c[k] = extra[k]
        return c
    }
    function init() {
        fakeModel.rows = {}
        fakeSections.rows = {}
        fakeCommunities.pending = {}
        fakeCommunities.calls = []
        fakeMain.opened = []
    }
    function make() {
        var card = createTemporaryObject(cardComponent, testCase, { communityId: communityId })
        waitForRendering(card)
        return card
    }
    function shown(card, name) { return findChild(card, name) }

    function test_theCardShowsTheCommunityAsWritten() {
        fakeModel.rows[communityId] = community({ nbMembers: 2 })
        var card = make()
        compare(shown(card, "invitationName").text, "Rust Fans")
        compare(shown(card, "invitationDescription").text, "All things <i>Rust</i>")
        compare(shown(card, "invitationDescription").textFormat, Text.PlainText)
        compare(shown(card, "invitationMembers").text, "2 members")
    }

    // A description that would reverse what follows it shows without the
    // override, set apart in an isolate.
    function test_aReversingDescriptionIsShownIsolated() {
        fakeModel.rows[communityId] = community({ description: "Join\u202Egnp.exe now" })
        var card = make()
        compare(shown(card, "invitationDescription").text, "\u2068Joingnp.exe now\u2069")
    }

    function test_theButtonFitsTheCommunity_data() {
        return [
            { tag: "open", extra: { access: 1 }, join: "Join" },
            { tag: "admins accept members", extra: { access: 3 }, join: "Request to join" }
        ]
    }
    function test_theButtonFitsTheCommunity(data) {
        fakeModel.rows[communityId] = community(data.extra)
        var card = make()
        var join = shown(card, "invitationJoinButton")
        verify(join.visible)
        compare(join.text, data.join)
        compare(shown(card, "invitationMembers").text, "1 member")
        mouseClick(join)
        compare(fakeCommunities.calls, ["join " + communityId])
        verify(!join.visible)
        compare(shown(card, "invitationState").text, "Request sent: an admin has to accept it.")
    }

    function test_aJoinedCommunityOpens() {
        fakeModel.rows[communityId] = community()
        var card = make()
        fakeModel.rows[communityId] = community({ joined: true, nbMembers: 2 })
        fakeCommunities.communityChanged(communityId)
        verify(!shown(card, "invitationJoinButton").visible)
        mouseClick(shown(card, "invitationOpenButton"))
        compare(fakeMain.opened, [communityId])
    }

    function test_anUnknownCommunityIsAskedForOnceAndShownWhenItArrives() {
        var card = make()
        compare(fakeCommunities.calls, ["info " + communityId])
        verify(!shown(card, "invitationJoinButton").visible)
        fakeCommunities.communityChanged("0xsomethingElse")
        compare(fakeCommunities.calls, ["info " + communityId])
        fakeModel.rows[communityId] = community()
        fakeCommunities.communityAdded(communityId)
        compare(shown(card, "invitationName").text, "Rust Fans")
        verify(shown(card, "invitationJoinButton").visible)
    }

    function test_aBannedPersonGetsNoButton() {
        fakeModel.rows[communityId] = community({ amIBanned: true })
        var card = make()
        verify(!shown(card, "invitationJoinButton").visible)
        compare(shown(card, "invitationState").text, "You are banned from this community.")
    }

    // The members counted follow the community, from the portal's rows or,
    // once it is a section, from the section, which every change reaches.
    function test_theMemberCountFollowsTheCommunity() {
        fakeModel.rows[communityId] = community()
        var card = make()
        compare(shown(card, "invitationMembers").text, "1 member")
        fakeModel.rows[communityId] = community({ nbMembers: 3 })
        fakeModel.dataChanged()
        compare(shown(card, "invitationMembers").text, "3 members")
        fakeSections.rows[communityId] = community({ joined: true, nbMembers: 4 })
        fakeSections.dataChanged()
        compare(shown(card, "invitationMembers").text, "4 members")
        verify(shown(card, "invitationOpenButton").visible)
    }

    // In a chat narrower than the card, at the largest text and in German,
    // the card wraps within its message: the request's state is whole, none
    // of it past the message's edge or below its end.
    Component {
        id: messageComponent
        ChatMessage { myKey: "0x04me"; communities: fakeCommunities; main: fakeMain }
    }
    function test_theCardFitsItsMessage_data() {
        return [
            { tag: "a message as wide as the card", width: 460, language: "", size: 2,
              state: "Request sent: an admin has to accept it." },
            { tag: "a narrow one", width: 330, language: "", size: 2, state: "Request sent: an admin has to accept it." },
            { tag: "German, the largest text", width: 330, language: "de", size: 5,
              state: "Anfrage gesendet: Ein Admin muss sie annehmen." },
        ]
    }
    function test_theCardFitsItsMessage(data) {
        verify(languages.use(data.language))
        Theme.updateFontSize(data.size)
        try {
            fakeModel.rows[communityId] = community({ access: 3 })
            var m = createTemporaryObject(messageComponent, testCase, { width: data.width, row: {
                id: "m1", senderId: "0x04peer", senderDisplayName: "Peer", amISender: false, contentType: 9,
                communityId: communityId, messageText: "", unparsedText: "", timestamp: 1700000000000, outgoingDuduve: "" } })
            var card = findChild(m, "communityInvitationCard")
            waitForRendering(m)
            mouseClick(shown(card, "invitationJoinButton"))
            var state = shown(card, "invitationState")
            compare(state.text, data.state)
            waitForRendering(m)
            var cardAt = card.mapToItem(m, 0, 0)
            var stateAt = state.mapToItem(m, 0, 0)
            verify(cardAt.x + card.width <= m.width, "the card within the message: " + (cardAt.x + card.width))
            verify(stateAt.x + state.width <= cardAt.x + card.width, "the state within the card")
            tryVerify(function () { return stateAt.y + state.implicitHeight <= m.height && state.height >= state.implicitHeight },
                      1000, "the state whole: " + (stateAt.y + state.implicitHeight) + " of " + m.height)
        } finally {
            Theme.updateFontSize(2)
            languages.use("")
        }
    }
}
