import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import VelkorQ.Components 0.1
import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Popups 0.1

// The bar over every section: the profile's name and online state, the
// chat search's and the activity centre's buttons and a field to open a
// link.
Rectangle {
    id: bar
    // The shell whose profile and links these are.
    required property Item shell
    readonly property bool online: shell !== null && shell.online
    readonly property string profileName: shell ? shell.profileName : ""
    signal activityCenterClicked()
    signal chatSearchClicked()
    height: 60
    color: Theme.palette.velkorAppLayout.rightPanelBackgroundColor

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        spacing: 8

        VelkorBaseText {
            objectName: "profileNameLabel"
            Layout.maximumWidth: 260
            text: bar.profileName
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: Theme.primaryTextFontSize
            font.weight: Font.Medium
        }
        Rectangle {
            objectName: "onlineDot"
            Layout.preferredWidth: 8
            Layout.preferredHeight: 8
            radius: 4
            color: bar.shell ? bar.shell.ownStatusColor : Theme.palette.baseColor1
        }
        VelkorBaseText {
            objectName: "onlineLabel"
            text: bar.shell ? bar.shell.ownStatus.text : ""
            font.pixelSize: Theme.tertiaryTextFontSize
            color: Theme.palette.baseColor1
            HoverHandler { id: statusHover }
            VelkorToolTip {
                visible: statusHover.hovered
                text: bar.shell ? bar.shell.ownStatus.detail : ""
            }
        }
        Item { Layout.fillWidth: true }
        VelkorButton {
            objectName: "chatSearchButton"
            text: qsTr("Find a chat")
            size: VelkorBaseButton.Size.Small
            type: VelkorBaseButton.Type.Normal
            onClicked: bar.chatSearchClicked()
        }
        VelkorActivityCenterButton {
            objectName: "activityCenterButton"
            readonly property QtObject ac: bar.shell ? bar.shell.modules.activityCenter : null
            unreadNotificationsCount: ac ? ac.unreadActivityCenterNotificationsCount : 0
            hasUnseenNotifications: ac ? ac.hasUnseenActivityCenterNotifications : false
            onClicked: bar.activityCenterClicked()
        }
        VelkorInput {
            id: linkField
            objectName: "linkField"
            Layout.preferredWidth: 320
            placeholderText: qsTr("Open a link: velkor-app://…")
            input.clearable: true
            onKeyPressed: {
                if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter)
                    bar.shell.openLink(text)
            }
        }
        VelkorButton {
            objectName: "openLinkButton"
            text: qsTr("Open")
            size: VelkorBaseButton.Size.Small
            enabled: linkField.text.trim() !== ""
            onClicked: bar.shell.openLink(linkField.text)
        }
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Theme.palette.baseColor2
    }
}
