import QtQuick 2.15
import QtQuick.Window 2.15

import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Core.Utils 0.1

// A paired device: its name, when it was last seen, and a button to set up
// syncing with it.
VelkorListItem {
    id: root

    property string deviceName
    property string deviceType
    property bool deviceEnabled
    // Last seen, in nanoseconds since the epoch.
    property real timestamp
    property bool isCurrentDevice: false
    property bool showOnlineBadge: !isCurrentDevice

    signal itemClicked()
    signal setupSyncingButtonClicked()

    property real now: Date.now()

    readonly property QtObject seen: QtObject {
        // Whole milliseconds: nanoseconds since the epoch are past double precision.
        readonly property real lastSeen: Math.round(root.timestamp / 1000000)
        readonly property real seconds: (root.now - Math.max(0, lastSeen)) / 1000
        readonly property real minutes: seconds / 60
        readonly property int days: LocaleUtils.daysBetween(root.now, lastSeen)
        readonly property bool online: seconds <= 120
    }

    title: deviceName !== "" ? deviceName : qsTr("Unknown device")
    subTitle: {
        if (isCurrentDevice)
            return qsTr("This device")
        if (seen.online)
            return qsTr("Online now")
        if (seen.minutes <= 60)
            return qsTr("Online %n minute(s) ago", "", Math.floor(seen.minutes))
        if (seen.days === 0)
            return qsTr("Last seen earlier today")
        if (seen.days === 1)
            return qsTr("Last online yesterday")
        if (seen.days <= 6)
            return qsTr("Last online: %1").arg(LocaleUtils.formatRelativeTimestamp(seen.lastSeen))
        return qsTr("Last online: %1").arg(LocaleUtils.formatDate(seen.lastSeen))
    }

    asset.name: Utils.deviceIcon(deviceType)
    asset.color: Theme.palette.primaryColor1
    asset.bgColor: Theme.palette.primaryColor3

    subTitleBadgeComponent: showOnlineBadge ? onlineBadge : null

    onClicked: root.itemClicked()

    components: [
        VelkorButton {
            anchors.verticalCenter: parent.verticalCenter
            size: VelkorBaseButton.Size.Small
            visible: root.enabled && !root.deviceEnabled && !root.isCurrentDevice
            text: qsTr("Setup syncing")
            onClicked: root.setupSyncingButtonClicked()
        },
        VelkorIcon {
            anchors.verticalCenter: parent.verticalCenter
            visible: root.deviceEnabled
            icon: "next"
            color: Theme.palette.baseColor1
        }
    ]

    Component {
        id: onlineBadge
        VelkorOnlineBadge {
            online: root.seen.online
        }
    }

    Timer {
        interval: 1000
        repeat: true
        // Not while the window is hidden: nobody reads the badge then.
        running: root.showOnlineBadge && root.visible && root.Window.visibility !== Window.Hidden
                 && root.Window.visibility !== Window.Minimized
        onTriggered: root.now = Date.now()
    }
}
