import QtQuick 2.15

// A menu row that confirms its action in place (e.g. "Copied") for a
// moment instead of closing the menu.
VelkorMenuItem {
    id: root

    property bool success: false
    property string successText: text
    property string successIconName: "tiny/checkmark"
    property bool autoDismissMenu: false
    property int timeout: 2000

    // Declared here so that a click does not reach the menu, which closes
    // on the row's own trigger.
    signal triggered()

    shownText: success ? successText : text
    shownType: success ? VelkorAction.Type.Success : VelkorAction.Type.Normal
    shownIcon: success ? successIconName : assetSettings.name

    onVisibleChanged: if (!visible) success = false

    MouseArea {
        anchors.fill: parent
        enabled: root.enabled
        onClicked: {
            root.triggered()
            root.success = true
            successTimer.restart()
        }
    }

    Timer {
        id: successTimer
        interval: root.timeout
        onTriggered: {
            root.success = false
            if (root.autoDismissMenu && root.menu)
                root.menu.dismiss()
        }
    }
}
