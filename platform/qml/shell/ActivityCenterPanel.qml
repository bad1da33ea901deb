import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import SortFilterProxyModel 0.2
import VelkorQ.Components 0.1
import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Core.Utils 0.1

// The activity centre on "activityCenterModule": the notification groups
// with their counts, unread only, mark all as read, and the notifications
// newest first with a line per day. A contact request, and for an owner a
// request to join, can be accepted or declined; a click opens what a
// notification is about and marks it read. Names and texts written by
// others are plain text; only a message's rendered body is rich.
Popup {
    id: panel
    objectName: "activityCenterPanel"

    readonly property var ac: typeof activityCenterModule !== "undefined" && activityCenterModule ? activityCenterModule : null
    readonly property var main: typeof mainModule !== "undefined" && mainModule ? mainModule : null
    // Read again whenever the list changes: the module announces no change.
    property bool moreToShow: false
    property string errorText: ""

    readonly property var groups: [
        { name: "All", group: 0 },
        { name: "Admin", group: 4 },
        { name: "Mentions", group: 1 },
        { name: "Replies", group: 2 },
        { name: "Contact requests", group: 5 },
        { name: "Identity verification", group: 6 },
        { name: "Membership", group: 3 }
    ]
    // The counter of a group tab; All has none.
    function countOf(group) {
        if (!panel.ac)
            return 0
        switch (group) {
        case 1: return panel.ac.mentionsCount
        case 2: return panel.ac.repliesCount
        case 3: return panel.ac.membershipCount
        case 4: return panel.ac.adminCount
        case 5: return panel.ac.contactRequestsCount
        case 6: return panel.ac.identityVerificationCount
        default: return 0
        }
    }

    function refreshMore() { panel.moreToShow = panel.ac ? panel.ac.hasMoreToShow : false }
    function setGroup(group) {
        if (panel.ac)
            panel.ac.activeNotificationGroup = group
        panel.refreshMore()
    }
    function setUnreadOnly(on) {
        if (panel.ac)
            panel.ac.activityCenterReadType = on ? 2 : 3
        panel.refreshMore()
    }
    function markAllRead() {
        if (panel.ac)
            panel.errorText = panel.ac.markAllActivityCenterNotificationsRead()
    }
    function accept(id) {
        if (panel.ac)
            panel.errorText = panel.ac.acceptActivityCenterNotification(id)
    }
    function decline(id) {
        if (panel.ac)
            panel.errorText = panel.ac.dismissActivityCenterNotification(id)
    }
    // A request to join the owner's community: the community section answers it.
    function answerJoinRequest(notificationId, communityId, accepted) {
        if (!panel.main)
            return
        panel.main.prepareCommunitySectionModuleForCommunityId(communityId)
        var section = panel.main.getCommunitySectionModule()
        if (!section)
            return
        if (accepted)
            section.acceptRequestToJoinCommunity(notificationId, communityId)
        else
            section.declineRequestToJoinCommunity(notificationId, communityId)
    }
    function toggleRead(id, communityId, chatId, type, read) {
        if (!panel.ac)
            return
        if (read)
            panel.ac.markActivityCenterNotificationUnread(id, communityId, chatId, type)
        else
            panel.ac.markActivityCenterNotificationRead(id, communityId, chatId, type)
    }
    function openNotification(id, sectionId, chatId, messageId, communityId, type, read) {
        if (!panel.ac)
            return
        if (!read)
            panel.ac.markActivityCenterNotificationRead(id, communityId, chatId, type)
        if (chatId !== "" || sectionId !== "")
            panel.ac.switchTo(sectionId, chatId, messageId)
        panel.close()
    }
    function loadMore() {
        if (panel.ac)
            panel.ac.loadMoreNotifications()
        panel.refreshMore()
    }
    function describe(type, who, membership) {
        switch (type) {
        case 1: return who + " started a chat with you"
        case 2: return who + " added you to a group chat"
        case 3: return who + " mentioned you"
        case 4: return who + " replied to you"
        case 5: return "Contact request from " + who
        case 6: return who + " invited you to a community"
        case 7: return "Your request to join: " + ["", "Pending", "Accepted", "Declined"][membership]
        case 8: return who + " asks to join your community"
        case 9: return "You were removed from a community"
        case 10: return who + " asks you to verify your identity"
        case 11: return who + " removed you as a contact"
        default: return "Notification"
        }
    }
    function dayOf(ts) { return ts > 0 ? new Date(ts).toDateString() : "" }

    width: 560
    height: Math.min(parent ? parent.height - 80 : 640, 640)
    x: parent ? parent.width - width - 16 : 0
    y: 64
    padding: 0
    modal: false
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    onOpened: {
        if (panel.ac)
            panel.ac.markAsSeenActivityCenterNotifications()
        panel.errorText = ""
        panel.refreshMore()
    }

    SortFilterProxyModel {
        id: sorted
        sourceModel: panel.ac ? panel.ac.activityNotificationsModel : null
        sorters: RoleSorter { roleName: "timestamp"; sortOrder: Qt.DescendingOrder }
        onCountChanged: panel.refreshMore()
    }

    background: Rectangle {
        radius: 8
        color: Theme.palette.velkorAppLayout.rightPanelBackgroundColor
        border.color: Theme.palette.baseColor2
    }

    contentItem: ColumnLayout {
        spacing: 8

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: 16
            VelkorBaseText {
                text: "Notifications"
                font.pixelSize: Theme.headingFontSize
                font.weight: Font.Medium
                Layout.fillWidth: true
            }
            VelkorBaseText {
                text: "Unread only"
                font.pixelSize: Theme.secondaryTextFontSize
                color: Theme.palette.baseColor1
            }
            VelkorSwitch {
                objectName: "unreadOnlySwitch"
                checked: panel.ac ? panel.ac.activityCenterReadType === 2 : false
                onToggled: panel.setUnreadOnly(checked)
            }
            VelkorButton {
                objectName: "markAllReadButton"
                text: "Mark all as read"
                size: VelkorBaseButton.Size.Small
                onClicked: panel.markAllRead()
            }
        }

        Flow {
            objectName: "groupTabs"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            spacing: 6
            Repeater {
                model: panel.groups
                VelkorButton {
                    objectName: "groupTab-" + modelData.group
                    readonly property int count: panel.countOf(modelData.group)
                    size: VelkorBaseButton.Size.Small
                    type: panel.ac && panel.ac.activeNotificationGroup === modelData.group
                          ? VelkorBaseButton.Type.Primary : VelkorBaseButton.Type.Normal
                    text: modelData.name + (count > 0 ? " (" + count + ")" : "")
                    onClicked: panel.setGroup(modelData.group)
                }
            }
        }

        VelkorBaseText {
            objectName: "activityCenterError"
            visible: panel.errorText !== ""
            Layout.fillWidth: true
            Layout.leftMargin: 16
            text: panel.errorText
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Theme.palette.dangerColor1
        }

        ListView {
            id: list
            objectName: "notificationList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            spacing: 4
            model: sorted
            footer: Item {
                width: list.width
                height: footerColumn.height + 16
                Column {
                    id: footerColumn
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 8
                    spacing: 8
                    VelkorButton {
                        objectName: "loadMoreButton"
                        visible: panel.moreToShow
                        text: "Load more"
                        onClicked: panel.loadMore()
                    }
                    VelkorBaseText {
                        visible: list.count === 0
                        text: "No notifications"
                        color: Theme.palette.baseColor1
                    }
                    VelkorButton {
                        objectName: "retryButton"
                        visible: list.count === 0
                        text: "Try again"
                        size: VelkorBaseButton.Size.Small
                        onClicked: panel.loadMore()
                    }
                }
            }
            delegate: Column {
                id: row
                objectName: "notification-" + model.id
                readonly property string notificationId: model.id
                readonly property int type: model.notificationType
                readonly property var message: model.message
                readonly property string who: message && message.senderDisplayName !== "" ? message.senderDisplayName : (model.author || "")
                readonly property bool showDay: index === 0 || panel.dayOf(sorted.get(index - 1, "timestamp")) !== panel.dayOf(model.timestamp)
                width: list.width

                VelkorBaseText {
                    objectName: "daySeparator"
                    visible: row.showDay
                    x: 16
                    height: visible ? 28 : 0
                    verticalAlignment: Text.AlignVCenter
                    text: panel.dayOf(model.timestamp)
                    font.pixelSize: Theme.tertiaryTextFontSize
                    color: Theme.palette.baseColor1
                }

                Rectangle {
                    width: parent.width
                    height: body.implicitHeight + 20
                    color: model.read ? "transparent" : Theme.palette.primaryColor3

                    MouseArea {
                        objectName: "openNotificationArea"
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: panel.openNotification(model.id, model.sectionId, model.chatId,
                                                          row.message ? row.message.id : "",
                                                          model.communityId, model.notificationType, model.read)
                    }

                    ColumnLayout {
                        id: body
                        x: 16
                        y: 10
                        width: parent.width - 32
                        spacing: 4

                        RowLayout {
                            Layout.fillWidth: true
                            VelkorBaseText {
                                objectName: "notificationTitle"
                                Layout.fillWidth: true
                                text: panel.describe(row.type, row.who, model.membershipDuduve)
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                font.weight: model.read ? Font.Normal : Font.Medium
                            }
                            VelkorBaseText {
                                text: new Date(model.timestamp).toLocaleTimeString(Qt.locale(), Locale.ShortFormat)
                                font.pixelSize: Theme.tertiaryTextFontSize
                                color: Theme.palette.baseColor1
                            }
                        }
                        VelkorBaseText {
                            objectName: "notificationMessage"
                            visible: row.message !== null && row.message !== undefined && row.message.messageText !== ""
                            Layout.fillWidth: true
                            // A message body: rich, but only as the sanitiser lets it through.
                            text: row.message ? Utils.filterXSS(row.message.messageText) : ""
                            textFormat: Text.RichText
                            wrapMode: Text.Wrap
                            maximumLineCount: 3
                            elide: Text.ElideRight
                            font.pixelSize: Theme.secondaryTextFontSize
                            color: Theme.palette.directColor1
                        }
                        VelkorBaseText {
                            objectName: "repliedMessage"
                            visible: model.repliedMessage !== null && model.repliedMessage !== undefined && row.type === 4
                            Layout.fillWidth: true
                            text: model.repliedMessage ? "↪ " + model.repliedMessage.unparsedText : ""
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            font.pixelSize: Theme.tertiaryTextFontSize
                            color: Theme.palette.baseColor1
                        }
                        RowLayout {
                            spacing: 8
                            VelkorButton {
                                objectName: "acceptButton"
                                visible: (row.type === 5 && !model.accepted && !model.dismissed)
                                         || (row.type === 8 && model.membershipDuduve === 1)
                                text: "Accept"
                                size: VelkorBaseButton.Size.Small
                                onClicked: row.type === 5 ? panel.accept(model.id)
                                                          : panel.answerJoinRequest(model.id, model.communityId, true)
                            }
                            VelkorButton {
                                objectName: "declineButton"
                                visible: (row.type === 5 && !model.accepted && !model.dismissed)
                                         || (row.type === 8 && model.membershipDuduve === 1)
                                text: "Decline"
                                type: VelkorBaseButton.Type.Danger
                                size: VelkorBaseButton.Size.Small
                                onClicked: row.type === 5 ? panel.decline(model.id)
                                                          : panel.answerJoinRequest(model.id, model.communityId, false)
                            }
                            VelkorBaseText {
                                objectName: "requestState"
                                visible: row.type === 7 || (row.type === 8 && model.membershipDuduve > 1)
                                text: ["", "Pending", "Accepted", "Declined"][model.membershipDuduve]
                                font.pixelSize: Theme.tertiaryTextFontSize
                                color: Theme.palette.baseColor1
                            }
                            Item { Layout.fillWidth: true }
                            VelkorButton {
                                objectName: "readToggle"
                                text: model.read ? "Mark as unread" : "Mark as read"
                                size: VelkorBaseButton.Size.Small
                                type: VelkorBaseButton.Type.Normal
                                onClicked: panel.toggleRead(model.id, model.communityId, model.chatId,
                                                            model.notificationType, model.read)
                            }
                        }
                    }
                }
            }
        }
    }
}
