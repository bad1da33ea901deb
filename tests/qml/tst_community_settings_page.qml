import QtQuick 2.15
import QtTest 1.15
import ScreensTest 1.0
import VelkorQ 0.1

import "../../platform/qml/communities"

// A community's settings offer muting or unmuting, whichever the community's
// row says can be done now, and follow the row when it changes.
TestCase {
    id: testCase
    name: "CommunitySettingsPage"
    when: windowShown
    visible: true
    width: 960
    height: 640

    ListModel {
        id: sections
        Component.onCompleted: {
            append({ id: "chats", sectionType: 0, name: "Chats", muted: false })
            append({ id: "0xc1", sectionType: 1, name: "Book club", muted: false })
            append({ id: "0xc2", sectionType: 1, name: "Other club", muted: true })
        }
    }
    FakeView {
        id: fakeMain
        of: "main"
        property bool sectionsLoaded: true
        property var sectionsModel: sections
        function getContactDetailsAsJson(key, verify) { return "{}" }
        function getChatSectionModule() { return null }
    }
    // The section mutes as the backend does: the row's flag changes afterwards.
    FakeView {
        id: fakeSection
        of: "main/chat_section"
        property var calls: []
        notOnView: ["calls"]
        function setCommunityMuted(muted) {
            calls.push(muted)
            sections.setProperty(1, "muted", muted)
        }
    }
    QtObject {
        id: fakeAdmin
        property var host: QtObject {
            property var main: fakeMain
            property string communityId: "0xc1"
            property bool canManage: false
            property string exportedKey: ""
            property string pageError: ""
        }
        property var section: fakeSection
        property var details: null
        function report(error) { host.pageError = error || "" }
    }
    Component {
        id: pageComponent
        CommunitySettingsPage { width: 700; admin: fakeAdmin }
    }

    function init() {
        fakeSection.calls = []
        sections.setProperty(1, "muted", false)
    }

    // Every shown button whose text speaks of muting.
    function muteButtons(item) {
        var found = []
        for (var i = 0; i < item.children.length; ++i) {
            var child = item.children[i]
            if (child.visible && typeof child.text === "string" && /mute/i.test(child.text)
                    && child.clicked !== undefined)
                found.push(child)
            found = found.concat(muteButtons(child))
        }
        return found
    }

    function test_oneButtonOffersWhatTheStateAllows() {
        var page = createTemporaryObject(pageComponent, testCase)
        var buttons = muteButtons(page)
        compare(buttons.length, 1)
        compare(buttons[0].text, "Mute the community")

        mouseClick(buttons[0])
        compare(fakeSection.calls, [true])
        buttons = muteButtons(page)
        compare(buttons.length, 1)
        compare(buttons[0].text, "Unmute the community")

        mouseClick(buttons[0])
        compare(fakeSection.calls, [true, false])
        compare(muteButtons(page)[0].text, "Mute the community")
    }

    function test_aMutedCommunityOffersOnlyUnmute() {
        fakeAdmin.host.communityId = "0xc2"
        var page = createTemporaryObject(pageComponent, testCase)
        var buttons = muteButtons(page)
        compare(buttons.length, 1)
        compare(buttons[0].text, "Unmute the community")
        fakeAdmin.host.communityId = "0xc1"
        compare(muteButtons(page)[0].text, "Mute the community")
    }
}
