import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import SortFilterProxyModel 0.2
import VelkorQ.Components 0.1
import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Internal 0.1 as Internal
import "../common"

// The activity centre on its view: the notification groups
// with their counts, unread only, mark all as read, and the notifications
// newest first with a line per day, each in words with the actions of its
// kind (ActivityRow). A click opens what a notification is about and marks
// it read. Names and texts written by others are plain text; only a
// message's rendered body is rich.
Popup {
    id: panel
    objectName: "activityCenterPanel"

    required property Modules modules
    readonly property QtObject ac: modules.activityCenter
    readonly property QtObject main: modules.main
    // Read again whenever the list changes: the module announces no change.
    property bool moreToShow: false
    property string errorText: ""

    readonly property var groups: [
        { name: qsTr("All"), group: 0 },
        { name: qsTr("Admin"), group: 4 },
        { name: qsTr("Mentions"), group: 1 },
        { name: qsTr("Replies"), group: 2 },
        { name: qsTr("Contact requests"), group: 5 },
        { name: qsTr("Identity verification"), group: 6 },
        { name: qsTr("Membership"), group: 3 }
    ]
    // A group tab's count: its unread notifications, as the bell counts
    // them (All: the bell's own count), whichever filter the list shows.
    function countOf(group) {
        if (!panel.ac)
            return 0
        switch (group) {
        case 0: return panel.ac.unreadActivityCenterNotificationsCount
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
    // Acting on a notification answers it: it counts as read, and the
    // bell's count follows. Answers the function that marks the row read,
    // from a copy taken now: the action may replace the model's row.
    function markingRead(row) {
        var n = { id: row.id, communityId: row.communityId || "", chatId: row.chatId || "",
                  type: row.notificationType, read: row.read }
        return function() {
            if (panel.ac && !n.read)
                panel.ac.markActivityCenterNotificationRead(n.id, n.communityId, n.chatId, n.type)
        }
    }
    function accept(row) {
        var read = markingRead(row)
        if (panel.ac)
            panel.errorText = panel.ac.acceptActivityCenterNotification(row.id)
        read()
    }
    function decline(row) {
        var read = markingRead(row)
        if (panel.ac)
            panel.errorText = panel.ac.dismissActivityCenterNotification(row.id)
        read()
    }
    // A request to join the owner's community: the community section answers it.
    function answerJoinRequest(row, accepted) {
        var notificationId = row.id
        var communityId = row.communityId
        markingRead(row)()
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
    // The notification's row as the model holds it now: a row the list is
    // replacing can take a click after its roles have gone.
    function rowOf(id) {
        for (var i = 0; i < sorted.count; ++i) {
            if (sorted.get(i, "id") === id)
                return i
        }
        return -1
    }
    // Opens the chat a notification is about, at its message, by what the
    // list holds now; one the list no longer holds opens nothing and stays.
    function openNotification(id) {
        var at = id ? panel.rowOf(id) : -1
        if (!panel.ac || at < 0)
            return
        var message = sorted.get(at, "message")
        var sectionId = sorted.get(at, "sectionId") || ""
        var chatId = sorted.get(at, "chatId") || ""
        if (!sorted.get(at, "read"))
            panel.ac.markActivityCenterNotificationRead(id, sorted.get(at, "communityId") || "", chatId,
                                                        sorted.get(at, "notificationType"))
        if (chatId !== "" || sectionId !== "")
            panel.ac.switchTo(sectionId, chatId, message && message.id ? message.id : "")
        panel.close()
    }
    // A community the notification is about, opened as its section.
    function openCommunity(id, communityId, type, read) {
        if (panel.ac && !read)
            panel.ac.markActivityCenterNotificationRead(id, communityId, "", type)
        if (panel.main)
            panel.main.setActiveSectionById(communityId)
        panel.close()
    }
    function loadMore() {
        if (panel.ac)
            panel.ac.loadMoreNotifications()
        panel.refreshMore()
    }
    // Tab walks the rows as they are shown, newest first: a row made for a
    // notification that came later is put before the older ones' rows.
    function keepTabOrder(item, index) {
        var next = list.itemAtIndex(index + 1)
        if (next && next !== item)
            Internal.ItemOrder.placeBefore(item, next)
        var previous = index > 0 ? list.itemAtIndex(index - 1) : null
        if (previous && previous !== item)
            Internal.ItemOrder.placeBefore(previous, item)
    }
    // The day heading, in the app's language.
    function dayOf(ts) { return ts > 0 ? LocaleUtils.formatDate(ts) : "" }

    width: 560
    height: Math.min(parent ? parent.height - 80 : 640, 640)
    x: parent ? parent.width - width - 16 : 0
    y: 64
    padding: 0
    modal: false
    // Takes the keys once open, so Tab walks its controls and Escape closes it.
    focus: true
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

        // The title, then its controls, which wrap rather than run into it.
        VelkorBaseText {
            objectName: "activityCenterTitle"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.topMargin: 16
            text: qsTr("Notifications")
            elide: Text.ElideRight
            font.pixelSize: Theme.headingFontSize
            font.weight: Font.Medium
        }
        Flow {
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            spacing: 8
            VelkorBaseText {
                height: unreadOnly.height
                verticalAlignment: Text.AlignVCenter
                text: qsTr("Unread only")
                font.pixelSize: Theme.secondaryTextFontSize
                color: Theme.palette.baseColor1
            }
            VelkorSwitch {
                id: unreadOnly
                objectName: "unreadOnlySwitch"
                checked: panel.ac ? panel.ac.activityCenterReadType === 2 : false
                onToggled: panel.setUnreadOnly(checked)
            }
            VelkorButton {
                objectName: "markAllReadButton"
                text: qsTr("Mark all as read")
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
                        text: qsTr("Load more")
                        onClicked: panel.loadMore()
                    }
                    VelkorBaseText {
                        visible: list.count === 0
                        text: qsTr("No notifications")
                        color: Theme.palette.baseColor1
                    }
                }
            }
            delegate: ActivityRow {
                id: rowItem
                objectName: "notification-" + model.id
                width: list.width
                item: model
                host: panel
                main: panel.main
                ac: panel.ac
                communities: panel.modules.communities
                showDay: index === 0 || panel.dayOf(sorted.get(index - 1, "timestamp")) !== panel.dayOf(model.timestamp)
                day: panel.dayOf(model.timestamp)
                Component.onCompleted: panel.keepTabOrder(rowItem, index)
                onYChanged: Qt.callLater(function () { panel.keepTabOrder(rowItem, index) })
            }
        }
    }
}
