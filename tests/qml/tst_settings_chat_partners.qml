import QtQuick 2.15
import QtTest 1.15
import ScreensTest 1.0
import VelkorQ 0.1

import "../../platform/qml/settings"

// Under one's contacts, the others one chats with: the people of the
// one-to-one chats who are no contact and not blocked, each to open, to ask
// to be a contact, or to block.
TestCase {
    id: testCase
    name: "SettingsChatPartners"
    when: windowShown
    visible: true
    width: 700
    height: 400

    FakeView {
        id: fakeContacts
        of: "main/profile_section/contacts"
        property var myMutualContactsModel: ListModel {}
        property var sentContactRequestsModel: ListModel {}
        property var blockedContactsModel: ListModel {}
        property var calls: []
        notOnView: ["calls"]
        function isMyMutualContact(publicKey) {
            for (var i = 0; i < myMutualContactsModel.count; ++i) {
                if (myMutualContactsModel.get(i).pubKey === publicKey)
                    return true
            }
            return false
        }
        function hasPendingContactRequest(publicKey) {
            for (var i = 0; i < sentContactRequestsModel.count; ++i) {
                if (sentContactRequestsModel.get(i).pubKey === publicKey)
                    return true
            }
            return false
        }
        function sendContactRequest(chatKey, message) {
            calls.push("request " + chatKey)
            sentContactRequestsModel.append({ pubKey: chatKey })
        }
        function switchToOrCreateOneToOneChat(chatId) { calls.push("chat " + chatId) }
    }
    FakeView {
        id: fakeChats
        of: "main/chat_section"
        property var model: ListModel {}
    }
    Component {
        id: partnersComponent
        SettingsChatPartners { width: 600; contacts: fakeContacts; chats: fakeChats }
    }
    SignalSpy { id: saidSpy; signalName: "said" }
    SignalSpy { id: blockSpy; signalName: "blockAsked" }

    function init() {
        fakeContacts.calls = []
        fakeContacts.myMutualContactsModel.clear()
        fakeContacts.sentContactRequestsModel.clear()
        fakeChats.model.clear()
        fakeChats.model.append({ itemId: "0x04ben", name: "Ben", type: 1, blocked: false })
        fakeChats.model.append({ itemId: "0x04cleo", name: "Cleo", type: 1, blocked: false })
        fakeChats.model.append({ itemId: "group-1", name: "Book club", type: 3, blocked: false })
        fakeChats.model.append({ itemId: "0x04dan", name: "Dan", type: 1, blocked: true })
        fakeContacts.myMutualContactsModel.append({ pubKey: "0x04cleo" })
    }
    function make() {
        var partners = createTemporaryObject(partnersComponent, testCase)
        saidSpy.clear()
        saidSpy.target = partners
        blockSpy.clear()
        blockSpy.target = partners
        return partners
    }
    function listed(partners) {
        var keys = []
        for (var key of ["0x04ben", "0x04cleo", "group-1", "0x04dan"]) {
            var row = findChild(partners, "chatPartner-" + key)
            if (row && row.visible)
                keys.push(key)
        }
        return keys
    }

    function test_onlyThePeopleOneChatsWithWhoAreNoContactAreListed() {
        var partners = make()
        compare(listed(partners), ["0x04ben"])
        compare(partners.shown, 1)
        // Ben becomes a contact: he leaves the list, and its heading with him.
        fakeContacts.myMutualContactsModel.append({ pubKey: "0x04ben" })
        compare(listed(partners), [])
        compare(partners.shown, 0)
    }

    function test_aPartnerIsAskedToBeAContactOrBlocked() {
        var partners = make()
        var row = findChild(partners, "chatPartner-0x04ben")
        mouseClick(findChild(row, "addChatPartnerButton"))
        compare(fakeContacts.calls, ["request 0x04ben"])
        compare(saidSpy.count, 1)
        compare([saidSpy.signalArguments[0][0], saidSpy.signalArguments[0][1]], ["Contact request sent.", false])
        verify(!findChild(row, "addChatPartnerButton").visible, "asked once")
        verify(row.asked)
        mouseClick(findChild(row, "blockChatPartnerButton"))
        compare(blockSpy.count, 1)
        compare([blockSpy.signalArguments[0][0], blockSpy.signalArguments[0][1]], ["0x04ben", "Ben"])
    }
}
