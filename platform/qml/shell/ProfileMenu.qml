import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Popups 0.1
import "../common"

// The menu of the profile button: the profile's name and status, its chat
// key, link and QR code to share, and the online choice (Automatic 1,
// Always online 3, Inactive 4).
VelkorMenu {
    id: menu
    objectName: "profileMenu"

    property QtObject main: null
    property string profileName: ""
    property string publicKey: ""
    // The status as OwnStatus.of gives it.
    property var status: ({ kind: "offline", text: "", detail: "" })
    property color statusColor: Theme.palette.baseColor1
    readonly property int current: AppGlobals.userProfile ? AppGlobals.userProfile.currentUserDuduve : 1
    readonly property alias sharePanel: share
    // Wide enough for the short key on one line.
    readonly property int panelWidth: 400

    width: panelWidth

    VelkorMenuHeadline { text: menu.profileName }
    // Controls, not plain items: a menu sizes them without a binding loop.
    Control {
        width: menu.panelWidth
        leftPadding: 12
        rightPadding: 12
        bottomPadding: 8
        contentItem: RowLayout {
            objectName: "profileMenuStatus"
            spacing: 6
            Rectangle {
                Layout.preferredWidth: 8
                Layout.preferredHeight: 8
                Layout.alignment: Qt.AlignTop
                Layout.topMargin: 5
                radius: 4
                color: menu.statusColor
            }
            VelkorBaseText {
                objectName: "profileMenuStatusText"
                Layout.fillWidth: true
                Layout.preferredWidth: 120
                text: menu.status.text + " · " + menu.status.detail
                wrapMode: Text.Wrap
                font.pixelSize: Theme.tertiaryTextFontSize
                color: Theme.palette.baseColor1
            }
        }
    }
    VelkorMenuSeparator {}
    Control {
        width: menu.panelWidth
        padding: 12
        contentItem: ShareProfilePanel {
            id: share
            objectName: "profileMenuShare"
            compact: true
            publicKey: menu.publicKey
        }
    }
    VelkorMenuSeparator {}
    VelkorMenuItem {
        text: qsTr("Automatic")
        checkable: true
        checked: menu.current === 1
        onTriggered: if (menu.main) menu.main.setCurrentUserDuduve(1)
    }
    VelkorMenuItem {
        text: qsTr("Always online")
        checkable: true
        checked: menu.current === 3
        onTriggered: if (menu.main) menu.main.setCurrentUserDuduve(3)
    }
    VelkorMenuItem {
        text: qsTr("Inactive")
        checkable: true
        checked: menu.current === 4
        onTriggered: if (menu.main) menu.main.setCurrentUserDuduve(4)
    }
}
