import QtQuick 2.15
import QtQuick.Controls 2.15

import VelkorQ.Controls 0.1
import VelkorQ.Core.Theme 0.1

// The bar above a section: back button, the section's own content and the
// notifications button.
ToolBar {
    id: root

    property string backButtonName: ""
    property int notificationCount: 0
    property bool hasUnseenNotifications: false
    property Item headerContent
    property alias notificationButton: notificationButton

    signal backButtonClicked()
    signal notificationButtonClicked()

    objectName: "velkorToolBar"
    implicitWidth: 518
    implicitHeight: visible ? 56 : 0
    padding: 4
    background: null

    contentItem: Item {
        VelkorFlatButton {
            id: backButton
            objectName: "toolBarBackButton"
            anchors.left: parent.left
            anchors.leftMargin: 18
            anchors.verticalCenter: parent.verticalCenter
            visible: root.backButtonName !== ""
            size: VelkorBaseButton.Size.Large
            asset.name: "arrow-left"
            asset.width: 20
            asset.height: 20
            text: root.backButtonName
            onClicked: root.backButtonClicked()
        }
        Item {
            id: headerHolder
            anchors.left: backButton.visible ? backButton.right : parent.left
            anchors.leftMargin: 8
            anchors.right: notificationButton.left
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            children: root.headerContent ? [root.headerContent] : []
            onChildrenChanged: if (root.headerContent) root.headerContent.width = Qt.binding(function () { return headerHolder.width })
        }
        VelkorActivityCenterButton {
            id: notificationButton
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            unreadNotificationsCount: root.notificationCount
            hasUnseenNotifications: root.hasUnseenNotifications
            onClicked: root.notificationButtonClicked()
        }
    }
}
