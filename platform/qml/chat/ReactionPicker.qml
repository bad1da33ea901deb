import QtQuick 2.15
import QtQuick.Controls 2.15
import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1

// The six reactions to choose from, from a message's "add reaction" button.
// `pictures` are the reactions in the palette's colours: filled shapes that
// read on the plain and on the blue (own reaction) pill alike.
Popup {
    id: picker
    objectName: "reactionPicker"
    // The message the reaction is for.
    property string messageId: ""
    // The reactions' names, from 1 ("" at 0).
    property var names: []
    readonly property var pictures: [heartIcon.source, upIcon.source, downIcon.source,
                                     laughIcon.source, sadIcon.source, angryIcon.source]
    signal chosen(string messageId, int emojiId)

    padding: 4
    // The menus' edge: the picker stands apart from the message under it in
    // both palettes, with or without shadows.
    background: Rectangle {
        radius: 8
        color: Theme.palette.velkorMenu.backgroundColor
        border.width: 1
        border.color: Theme.palette.directColor9
    }
    contentItem: Row {
        spacing: 2
        Repeater {
            model: 6
            delegate: VelkorFlatRoundButton {
                width: 32
                height: 32
                type: VelkorFlatRoundButton.Type.Tertiary
                icon.source: picker.pictures[index]
                icon.width: 18
                icon.height: 18
                tooltip.text: picker.names[index + 1] || ""
                Accessible.name: qsTr("React with %1").arg(picker.names[index + 1] || "")
                onClicked: {
                    picker.chosen(picker.messageId, index + 1)
                    picker.close()
                }
            }
        }
    }

    Item {
        visible: false
        VelkorIcon { id: heartIcon; icon: "reaction-heart"; color: Theme.palette.dangerColor1 }
        VelkorIcon { id: upIcon; icon: "reaction-thumbs-up"; color: Theme.palette.miscColor7 }
        VelkorIcon { id: downIcon; icon: "reaction-thumbs-down"; color: Theme.palette.miscColor7 }
        VelkorIcon { id: laughIcon; icon: "reaction-laugh"; color: Theme.palette.miscColor7 }
        VelkorIcon { id: sadIcon; icon: "reaction-sad"; color: Theme.palette.miscColor7 }
        VelkorIcon { id: angryIcon; icon: "reaction-angry"; color: Theme.palette.miscColor7 }
    }
}
