import QtQuick 2.15
import QtQml.Models 2.15

import VelkorQ.Controls 0.1
import VelkorQ.Core.Theme 0.1

Row {
    id: root

    property ObjectModel customButtons
    readonly property alias infoButton: infoButton
    readonly property alias closeButton: closeButton

    spacing: 8

    // A caller's buttons take the header's size, as the two built-in ones.
    Repeater {
        model: root.customButtons
        onItemAdded: {
            item.width = 32
            item.height = 32
            if (item.icon !== undefined) {
                item.icon.width = 20
                item.icon.height = 20
            }
        }
    }
    VelkorFlatRoundButton {
        id: infoButton
        visible: false
        width: 32
        height: 32
        type: VelkorFlatRoundButton.Type.Secondary
        icon.name: "info"
        icon.width: 20
        icon.height: 20
    }
    VelkorFlatRoundButton {
        id: closeButton
        objectName: "headerActionsCloseButton"
        width: 32
        height: 32
        type: VelkorFlatRoundButton.Type.Secondary
        icon.name: "close"
        icon.width: 20
        icon.height: 20
    }
}
