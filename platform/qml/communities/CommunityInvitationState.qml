import QtQuick 2.15
import VelkorQ.Core.Utils 0.1

// What a person can do with an invitation to a community, read from the
// communities view and kept fresh by its signals:
// join an open community, ask to join one whose admins accept members, wait
// for an answer, or open one already joined. A community not known yet is
// asked for once. A joined community is read from the main view's sections,
// which follow each change of it (its members among them).
QtObject {
    id: state

    property string communityId: ""
    // Not required: it is part of a notification's row, and a delegate with
    // a required property anywhere in it is given no `model` and `index`.
    property QtObject communities: null
    // Opens a joined community.
    property QtObject main: null
    // Bumped by the module's signals so the facts below are read again.
    property int revision: 0
    property bool asked: false

    readonly property var details: {
        var tick = state.revision + portalRows.revision + sectionRows.revision
        if (!state.communities || !state.communities.model || state.communityId === "")
            return null
        var sections = state.main ? state.main.sectionsModel : null
        var json = sections ? sections.getSectionByIdJson(state.communityId) : ""
        if (json === "")
            json = state.communities.model.getSectionByIdJson(state.communityId)
        if (json === "")
            return null
        try {
            return JSON.parse(json)
        } catch (e) {
            return null
        }
    }
    readonly property bool known: details !== null
    readonly property string name: known ? details.name : ""
    readonly property string description: known ? details.description : ""
    readonly property int members: known ? details.nbMembers : 0
    readonly property bool joined: known && (details.joined || details.isMember)
    readonly property bool pending: {
        var tick = state.revision
        return !state.joined && state.communities !== null && state.communityId !== ""
                && state.communities.isCommunityRequestPending(state.communityId)
    }
    // Access 1: anyone joins; otherwise an admin accepts each request.
    readonly property bool open: known && details.access === 1
    readonly property bool banned: known && details.amIBanned

    function join() {
        if (!state.communities || state.joined || state.pending)
            return
        state.communities.requestToJoinCommunity(state.communityId, "")
        state.revision += 1
    }
    function show() {
        if (state.main)
            state.main.setActiveSectionById(state.communityId)
    }
    function askOnce() {
        if (state.asked || !state.communities || !state.communities.model || state.communityId === "")
            return
        if (state.communities.model.getSectionByIdJson(state.communityId) !== "")
            return
        state.asked = true
        state.communities.requestCommunityInfo(state.communityId, false)
    }

    // Once both are set, whichever came first.
    onCommunityIdChanged: { asked = false; Qt.callLater(askOnce) }
    onCommunitiesChanged: Qt.callLater(askOnce)

    property ModelChangeTracker portalRows: ModelChangeTracker {
        model: state.communities ? state.communities.model : null
    }
    property ModelChangeTracker sectionRows: ModelChangeTracker {
        model: state.main ? state.main.sectionsModel : null
    }
    property Connections watcher: Connections {
        target: state.communities
        ignoreUnknownSignals: true
        function onCommunityAdded(communityId) { if (communityId === state.communityId) state.revision += 1 }
        function onCommunityChanged(communityId) { if (communityId === state.communityId) state.revision += 1 }
        function onCommunityAccessRequested(communityId) { if (communityId === state.communityId) state.revision += 1 }
    }
}
