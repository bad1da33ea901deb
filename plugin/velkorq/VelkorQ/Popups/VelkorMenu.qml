import QtQuick 2.15
import QtQuick.Controls 2.15
import QtGraphicalEffects 1.15

import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1

// The themed context menu. Disabled items collapse when hideDisabledItems
// holds, so a menu can carry every entry and enable those that apply. One
// taller than its window is held inside it and scrolls, with a bar that
// shows there is more.
Menu {
    id: root

    readonly property color defaultIconColor: Theme.palette.primaryColor1
    property VelkorAssetSettings assetSettings: VelkorAssetSettings {
        width: 18
        height: 18
        color: root.defaultIconColor
    }
    property VelkorFontSettings fontSettings: VelkorFontSettings {}
    property VelkorIdenticonRingSettings ringSettings: VelkorIdenticonRingSettings {}
    property bool hideDisabledItems: true
    property var openHandler
    property var closeHandler

    signal menuItemClicked(int menuIndex)

    // True when no entry with a text can be chosen.
    function checkIfEmpty() {
        for (var i = 0; i < count; ++i) {
            var item = itemAt(i)
            if (item && item.text !== undefined && item.text !== "" && item.enabled)
                return false
        }
        return true
    }

    dim: false
    closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
    topPadding: 8
    bottomPadding: 8
    margins: 16

    onOpened: if (typeof openHandler === "function") openHandler()
    onClosed: if (typeof closeHandler === "function") closeHandler()

    delegate: VelkorMenuItem {}

    contentItem: ListView {
        id: rows
        implicitHeight: contentHeight
        implicitWidth: Math.max(176, contentItem.childrenRect.width)
        model: root.contentModel
        interactive: contentHeight > height
        clip: interactive
        currentIndex: root.currentIndex
        ScrollBar.vertical: VelkorScrollBar {
            policy: rows.interactive ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
        }
    }

    background: Rectangle {
        implicitWidth: 176
        color: Theme.palette.velkorMenu.backgroundColor
        radius: 8
        // Without shaders there is no shadow: an edge sets the menu apart.
        border.width: GraphicsInfo.api === GraphicsInfo.Software ? 1 : 0
        border.color: Theme.palette.directColor9
        layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software
        layer.effect: DropShadow {
            verticalOffset: 4
            radius: 12
            samples: 25
            spread: 0.2
            color: Theme.palette.dropShadow
        }
    }
}
