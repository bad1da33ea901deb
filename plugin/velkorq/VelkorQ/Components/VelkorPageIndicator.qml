import QtQuick 2.15

import VelkorQ.Controls 0.1
import VelkorQ.Core.Theme 0.1

// Page buttons: the first and last pages, the pages around the current one
// and "..." for the gaps.
Item {
    id: root

    property int totalPages: 0
    property int currentIndex: 0
    property int spacing: 8
    readonly property var buttons: d.buttons

    readonly property QtObject d: QtObject {
        property var buttons: []

        // The entries shown, as page numbers (index + 1) or "...".
        function entries(n, i) {
            var out = []
            if (n >= 1) out.push(1)
            if (n > 5 && i >= 3) out.push("...")
            if (n >= 3) {
                if (n === 3) out.push(2)
                else if (n === 4) out.push(2, 3)
                else if (n === 5) out.push(2, 3, 4)
                else if (i <= 1) out.push(2, 3)
                else if (i >= n - 2) out.push(n - 2, n - 1)
                else out.push(i, i + 1, i + 2)
            }
            if (n > 5 && n - i > 3) out.push("...")
            if (n >= 2) out.push(n)
            return out
        }

        function rebuild() {
            buttons = entries(root.totalPages, root.currentIndex)
        }
    }

    onTotalPagesChanged: d.rebuild()
    onCurrentIndexChanged: d.rebuild()
    Component.onCompleted: d.rebuild()

    implicitHeight: 38
    implicitWidth: 7 * 38 + 6 * spacing

    Row {
        anchors.centerIn: parent
        spacing: root.spacing
        Repeater {
            model: root.d.buttons
            VelkorBaseButton {
                readonly property bool isPage: modelData !== "..."
                readonly property bool current: isPage && modelData === root.currentIndex + 1
                objectName: "Page-" + modelData
                width: 38
                height: 38
                size: VelkorBaseButton.Size.Small
                horizontalPadding: 0
                text: modelData
                enabled: isPage
                normalColor: current ? Theme.palette.primaryColor3 : "transparent"
                hoverColor: current ? Theme.palette.primaryColor2 : Theme.palette.primaryColor3
                disabledColor: "transparent"
                textColor: Theme.palette.primaryColor1
                disabledTextColor: Theme.palette.primaryColor1
                onClicked: if (isPage) root.currentIndex = modelData - 1
            }
        }
    }
}
