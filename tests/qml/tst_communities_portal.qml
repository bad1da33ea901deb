import QtQuick 2.15
import QtTest 1.15
import ScreensTest 1.0
import VelkorQ 0.1

import "../../platform/qml/communities"

// "Your communities" on the portal: the communities joined, asked to join or
// looked into; one an invitation alone made known is not listed until the
// person joins it.
TestCase {
    id: testCase
    name: "CommunitiesPortal"
    when: windowShown
    visible: true
    width: 960
    height: 640

    ListModel {
        id: known
        function add(id, name, joined, spectated) {
            append({ id: id, name: name, description: "About " + name, color: "#4360df",
                     joined: joined, spectated: spectated })
        }
    }
    FakeView {
        id: fakePortal
        of: "main/communities"
        property var model: known
        property var curatedCommunities: null
        property bool curatedCommunitiesLoading: false
        property var pending: ({})
        notOnView: ["pending"]
        signal communityAdded(string communityId)
        signal communityChanged(string communityId)
        signal communityAccessRequested(string communityId)
        function isCommunityRequestPending(id) { return !!pending[id] }
        function requestToJoinCommunity(id, ensName) { pending[id] = true }
        function cancelRequestToJoinCommunity(id) { delete pending[id] }
    }
    Component {
        id: portalComponent
        CommunitiesPortal { anchors.fill: parent; portalModule: fakePortal; main: null }
    }

    function init() {
        known.clear()
        fakePortal.pending = {}
    }
    function listed(portal) {
        var out = []
        for (var i = 0; i < portal.ownCommunities.count; ++i)
            out.push(portal.ownCommunities.get(i).name)
        return out
    }

    function test_onlyTheProfilesOwnCommunitiesAreListed() {
        known.add("0xa", "Joined", true, false)
        known.add("0xb", "Invited by a stranger", false, false)
        known.add("0xc", "Looked into", false, true)
        known.add("0xd", "Asked to join", false, false)
        fakePortal.pending = { "0xd": true }
        var portal = createTemporaryObject(portalComponent, testCase)
        waitForRendering(portal)
        compare(listed(portal), ["Joined", "Looked into", "Asked to join"])
        compare(findChild(portal, "community-0xb"), null)
        verify(findChild(portal, "community-0xd") !== null)
        verify(!findChild(portal, "noCommunitiesLabel").visible)

        // Joining from the invitation lists it.
        known.setProperty(1, "joined", true)
        fakePortal.communityChanged("0xb")
        compare(listed(portal), ["Joined", "Invited by a stranger", "Looked into", "Asked to join"])
        compare(findChild(portal, "community-0xb").communityState, "joined")
    }

    // A community's description that would reverse what follows it shows
    // without the override, set apart in an isolate, in its row.
    function test_aReversingDescriptionIsShownIsolated() {
        known.add("0xa", "Joined", true, false)
        known.setProperty(0, "description", "Join\u202Egnp.exe now")
        var portal = createTemporaryObject(portalComponent, testCase)
        waitForRendering(portal)
        var row = findChild(portal, "community-0xa")
        verify(row !== null)
        var texts = []
        var walk = function (item) {
            if (typeof item.text === "string")
                texts.push(item.text)
            for (var i = 0; i < item.children.length; ++i)
                walk(item.children[i])
        }
        walk(row)
        verify(texts.indexOf("\u2068Joingnp.exe now\u2069") >= 0, JSON.stringify(texts))
    }

    function test_anInvitationAloneLeavesTheListEmpty() {
        known.add("0xb", "Invited by a stranger", false, false)
        var portal = createTemporaryObject(portalComponent, testCase)
        waitForRendering(portal)
        compare(listed(portal), [])
        verify(findChild(portal, "noCommunitiesLabel").visible)
    }
}
