import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import QtQml 2.15
import VelkorQ.Components 0.1
import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Core.Utils 0.1
import "../common"
import "ChatTypes.js" as ChatTypes
import "MessageContentTypes.js" as ContentTypes
import "GroupLines.js" as GroupLines
import "Pictures.js" as Pictures

// The personal chats on a chat section view: the list of one-to-one and group
// chats (unread dot, mention count, muted, online, the open one marked), how
// to start a chat or a group, the contact requests waiting for an answer, and
// the open chat beside the list with what can be done with it.
Item {
    id: page
    objectName: "personalChats"

    // The personal chats' section view, and the views its chats use.
    required property QtObject section
    required property Modules modules
    readonly property var chats: section ? section.model : null
    readonly property var requests: section ? section.contactRequestsModel : null
    readonly property var active: section ? section.activeItem : null
    property string activeId: ""
    property string activeName: ""
    property bool activeIsGroup: false
    property bool activeOnline: false
    property string openChatId: ""
    property QtObject openContent: null
    readonly property QtObject utils: AppGlobals.utils
    // A chat just started from "+" takes the keys in its composer once shown.
    property bool composerWanted: false
    function focusStartedChat() {
        if (composerWanted && chatView.visible && chatView.content) {
            composerWanted = false
            chatView.focusComposer()
        }
    }

    function refreshActive() {
        activeId = active ? active.id : ""
        activeName = active ? active.name : ""
        activeIsGroup = active ? active.type === ChatTypes.PrivateGroupChat : false
        if (!section || activeId === "") {
            openChatId = ""
            openContent = null
            return
        }
        section.prepareChatContentModuleForChatId(activeId)
        var content = section.getChatContentModule()
        openChatId = content ? content.getMyChatId() : ""
        if (openContent !== content)
            openContent = content || null
        Qt.callLater(focusStartedChat)
    }

    Component.onCompleted: refreshActive()
    onSectionChanged: refreshActive()
    onActiveChanged: refreshActive()
    Connections {
        target: page.section
        ignoreUnknownSignals: true
        function onActiveItemChanged() { page.refreshActive() }
    }
    Connections {
        target: page.active
        ignoreUnknownSignals: true
        function onIdChanged() { page.refreshActive() }
    }
    Connections {
        target: page.chats
        ignoreUnknownSignals: true
        function onDataChanged() { page.refreshActive() }
    }

    NewChatPopup {
        id: newChatPopup
        section: page.section
        utils: page.utils
        onStarted: {
            page.composerWanted = true
            Qt.callLater(page.focusStartedChat)
        }
    }

    RowLayout {
        anchors.fill: parent
        spacing: 0

        // The list side.
        Rectangle {
            Layout.fillHeight: true
            Layout.preferredWidth: 320
            color: Theme.palette.baseColor4

            ColumnLayout {
                anchors.fill: parent
                anchors.margins: 12
                spacing: 8

                // The title and the one "+" that starts a chat or a group.
                RowLayout {
                    Layout.fillWidth: true
                    VelkorBaseText {
                        Layout.fillWidth: true
                        text: qsTr("Chats")
                        font.pixelSize: Theme.titleFontSize
                        font.bold: true
                        color: Theme.palette.directColor1
                    }
                    VelkorFlatRoundButton {
                        id: newChatButton
                        objectName: "newChatButton"
                        icon.name: "add"
                        icon.width: 20
                        icon.height: 20
                        tooltip.text: qsTr("New chat or group")
                        Accessible.name: tooltip.text
                        onClicked: newChatPopup.openFor(false)
                    }
                }

                // Contact requests waiting for an answer: the title on a line
                // of its own, so a large text size does not run it under the buttons.
                VelkorBaseText {
                    objectName: "contactRequestsTitle"
                    Layout.fillWidth: true
                    visible: page.requests ? page.requests.count > 0 : false
                    wrapMode: Text.Wrap
                    text: qsTr("Contact requests (%1)").arg(page.requests ? page.requests.count : 0)
                    font.pixelSize: Theme.secondaryTextFontSize
                    font.bold: true
                    color: Theme.palette.directColor1
                }
                RowLayout {
                    visible: page.requests ? page.requests.count > 0 : false
                    VelkorButton {
                        objectName: "acceptAllContactRequestsButton"
                        text: qsTr("Accept all")
                        size: VelkorBaseButton.Size.Small
                        onClicked: page.section.acceptAllContactRequests()
                    }
                    VelkorButton {
                        objectName: "dismissAllContactRequestsButton"
                        text: qsTr("Dismiss all")
                        size: VelkorBaseButton.Size.Small
                        onClicked: page.section.dismissAllContactRequests()
                    }
                }
                Repeater {
                    model: page.requests
                    delegate: VelkorListItem {
                        objectName: "contactRequest-" + model.pubKey
                        Layout.fillWidth: true
                        leftPadding: 0
                        rightPadding: 0
                        title: model.localNickname || model.displayName || model.alias
                        sensor.enabled: false
                        // Small buttons: the list is narrow and the name comes first.
                        components: [
                            VelkorButton {
                                objectName: "acceptContactRequestButton"
                                text: qsTr("Accept")
                                size: VelkorBaseButton.Size.Small
                                onClicked: page.section.acceptContactRequest(model.pubKey, "")
                            },
                            VelkorButton {
                                objectName: "dismissContactRequestButton"
                                text: qsTr("Dismiss")
                                size: VelkorBaseButton.Size.Small
                                onClicked: page.section.dismissContactRequest(model.pubKey, "")
                            }
                        ]
                    }
                }

                Rectangle {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 1
                    color: Theme.palette.baseColor2
                }

                VelkorBaseText {
                    objectName: "noChatsLabel"
                    visible: page.chats ? page.chats.count === 0 : true
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    text: page.section && page.section.chatsLoaded
                          ? qsTr("No chats yet. Start one with the + above.")
                          : qsTr("Loading your chats…")
                    font.pixelSize: Theme.secondaryTextFontSize
                    color: Theme.palette.baseColor1
                }

                ListView {
                    id: chatList
                    objectName: "chatList"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    clip: true
                    spacing: 2
                    model: page.chats
                    delegate: VelkorChatListItem {
                        objectName: "chat-" + model.itemId
                        chatId: model.itemId
                        width: chatList.width
                        name: model.name
                        // The model's chat types are the item's: 1 one-to-one, 3 group.
                        type: model.type
                        selected: model.active
                        muted: model.muted
                        hasUnreadMessages: model.hasUnreadMessages
                        // Unread messages by their number; a muted chat
                        // counts only the mentions. The mark is for mentions alone.
                        notificationsCount: model.muted ? model.notificationsCount
                                                        : Math.max(model.notificationsCount, model.unviewedMessagesCount || 0)
                        hasMention: model.notificationsCount > 0
                        // A GIF from the picker is its address: said as what it is;
                        // a group's own line in the app's language.
                        lastMessageText: Pictures.gifOf(model.lastMessageText) !== "" ? qsTr("GIF")
                                       : model.lastMessageContentType === ContentTypes.app.SystemMessageGroup
                                         ? (GroupLines.fromWords(model.lastMessageText) || model.lastMessageText)
                                         : model.lastMessageText
                        lastMessageContentType: ContentTypes.toKit(model.lastMessageContentType)
                        lastMessageSenderName: model.lastMessageSenderName
                        lastMessageFromMe: model.lastMessageFromMe
                        lastMessageTimestamp: model.lastMessageTimestamp
                        onlineDuduve: model.onlineDuduve === 1 ? VelkorChatListItem.OnlineDuduve.Online
                                                               : VelkorChatListItem.OnlineDuduve.Inactive
                        asset.name: model.icon || ""
                        asset.isImage: asset.name !== ""
                        asset.isLetterIdenticon: asset.name === ""
                        asset.color: Utils.chatColor(model.type, model.color, model.colorId)
                        ringSettings.ringSpecModel: model.type === ChatTypes.OneToOne ? model.colorHash : undefined
                        onClicked: page.section.setActiveItem(model.itemId)
                        // The open chat's peer's online state, for its header.
                        Binding {
                            target: page
                            property: "activeOnline"
                            // As before: another row's binding takes over.
                            restoreMode: Binding.RestoreBinding
                            value: model.onlineDuduve === 1
                            when: model.active
                        }
                        // On the line of the last message, under the time,
                        // which grows with the text size.
                        VelkorBaseText {
                            objectName: "blockedLabel"
                            visible: model.blocked
                            anchors.right: parent.right
                            anchors.rightMargin: 12
                            anchors.bottom: parent.bottom
                            anchors.bottomMargin: 8
                            text: qsTr("Blocked")
                            font.pixelSize: Theme.tertiaryTextFontSize
                            color: Theme.palette.dangerColor1
                        }
                    }
                }
            }
        }

        // The open chat.
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            VelkorBaseText {
                objectName: "noChatOpenLabel"
                visible: page.activeId === ""
                anchors.centerIn: parent
                text: qsTr("Choose a chat on the left to open it.")
                font.pixelSize: Theme.secondaryTextFontSize
                color: Theme.palette.baseColor1
            }

            ColumnLayout {
                visible: page.activeId !== ""
                anchors.fill: parent
                anchors.margins: 20
                spacing: 12

                VelkorBaseText {
                    objectName: "openChatBody"
                    visible: page.openChatId !== page.activeId
                    Layout.fillWidth: true
                    text: qsTr("Opening the chat…")
                    font.pixelSize: Theme.secondaryTextFontSize
                    color: Theme.palette.baseColor1
                }
                ChatView {
                    id: chatView
                    objectName: "chatView"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    visible: page.openChatId === page.activeId
                    content: page.openContent
                    section: page.section
                    modules: page.modules
                    online: page.activeIsGroup ? undefined : page.activeOnline
                    status: page.activeIsGroup ? qsTr("Group chat")
                          : page.activeOnline ? qsTr("Online") : qsTr("Offline")
                }
            }
        }
    }
}
