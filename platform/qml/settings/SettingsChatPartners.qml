import QtQuick 2.15
import QtQuick.Layouts 1.15
import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Core.Utils 0.1

import "../chat/ChatTypes.js" as ChatTypes

// Under one's contacts, the others one has a chat with: the people of the
// personal chats who are no contact (yet) and not blocked, each to open,
// to ask to be a contact, or to block. Names are peers' texts: plain text.
ColumnLayout {
    id: partners
    objectName: "chatPartners"
    spacing: 8

    // The contacts view, the personal chats' view.
    property QtObject contacts: null
    property QtObject chats: null
    readonly property var chatsModel: chats ? chats.model : null
    // Said after a request, as the page says it.
    signal said(string text, bool isError)
    signal blockAsked(string key, string name)

    // The contacts' and requests' lists change as people become contacts.
    readonly property int revision: contacts ? contacts.myMutualContactsModel.count
                                               + contacts.sentContactRequestsModel.count
                                               + contacts.blockedContactsModel.count : 0
    function isOther(key, type, blocked) {
        return partners.revision >= 0 && type === ChatTypes.OneToOne && !blocked && contacts !== null
                && !contacts.isMyMutualContact(key)
    }
    ModelChangeTracker {
        id: chatChanges
        model: partners.chatsModel
    }
    readonly property int shown: chatChanges.revision >= 0
                                 ? ModelUtils.modelToArray(partners.chatsModel, ["itemId", "type", "blocked"])
                                     .filter(function (r) { return partners.isOther(r.itemId, r.type, r.blocked) }).length
                                 : 0

    SettingsHeading {
        visible: partners.shown > 0
        text: qsTr("Others you chat with")
    }
    Repeater {
        id: repeater
        model: partners.chatsModel
        delegate: Rectangle {
            objectName: "chatPartner-" + model.itemId
            readonly property string key: model.itemId
            readonly property bool other: partners.isOther(model.itemId, model.type, model.blocked)
            readonly property bool asked: partners.revision >= 0 && partners.contacts !== null
                                          && partners.contacts.hasPendingContactRequest(key)
            visible: other
            Layout.fillWidth: true
            implicitHeight: rowLayout.implicitHeight + 16
            radius: 8
            color: Theme.palette.baseColor4
            RowLayout {
                id: rowLayout
                anchors.fill: parent
                anchors.margins: 8
                spacing: 8
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    VelkorBaseText {
                        Layout.fillWidth: true
                        text: Utils.isolatedName(model.name)
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.pixelSize: Theme.secondaryTextFontSize
                        color: Theme.palette.directColor1
                    }
                    VelkorBaseText {
                        Layout.fillWidth: true
                        text: (asked ? qsTr("contact request sent") + "  " : "") + key.substring(0, 12) + "…"
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.pixelSize: Theme.tertiaryTextFontSize
                        color: Theme.palette.baseColor1
                    }
                }
                VelkorButton {
                    text: qsTr("Chat"); size: VelkorBaseButton.Size.Small
                    onClicked: partners.contacts.switchToOrCreateOneToOneChat(key)
                }
                VelkorButton {
                    objectName: "addChatPartnerButton"
                    visible: !asked
                    text: qsTr("Add to contacts"); size: VelkorBaseButton.Size.Small
                    onClicked: {
                        partners.contacts.sendContactRequest(key, "")
                        if (partners.contacts.hasPendingContactRequest(key))
                            partners.said(qsTr("Contact request sent."), false)
                        else
                            partners.said(qsTr("The request could not be sent. Check the chat key."), true)
                    }
                }
                VelkorButton {
                    objectName: "blockChatPartnerButton"
                    text: qsTr("Block"); size: VelkorBaseButton.Size.Small
                    type: VelkorBaseButton.Type.Danger
                    onClicked: partners.blockAsked(key, Utils.isolatedName(model.name))
                }
            }
        }
    }
}
