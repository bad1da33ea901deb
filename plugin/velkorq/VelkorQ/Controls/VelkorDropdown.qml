import QtQuick 2.15
import QtQuick.Controls 2.15
import QtGraphicalEffects 1.15

import VelkorQ.Core.Theme 0.1

Popup {
    id: root

    dim: false
    closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape

    background: Rectangle {
        radius: 8
        color: Theme.palette.velkorMenu.backgroundColor
        // Without shaders there is no shadow: an edge sets the list apart.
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

    // The popup places itself again when its content grows or shrinks.
    Connections {
        target: root.contentItem
        function onImplicitHeightChanged() {
            var margins = root.margins
            root.margins = margins + 1
            root.margins = margins
        }
    }
}
