import QtQuick 2.15
import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1

// The emoji an account is shown with, picked from a few, each drawn as the
// kit's picture (no box where there is no colour emoji font); the account's
// own comes first when it is none of them. `chosen` is the one shown as
// picked; a click says which was picked.
Flow {
    id: choice

    property string chosen: ""
    signal picked(string emoji)
    readonly property var offered: ["🐱", "🦊", "🌵", "🚀", "💎", "🍀", "🌙", "⭐", "🔥", "🌊", "🎯", "💼"]

    spacing: 6

    Repeater {
        model: choice.chosen !== "" && choice.offered.indexOf(choice.chosen) < 0 ? [choice.chosen].concat(choice.offered)
                                                                               : choice.offered
        VelkorButton {
            objectName: "accountEmoji-" + index
            size: VelkorBaseButton.Size.Small
            asset.emoji: modelData
            highlighted: choice.chosen === modelData
            Accessible.name: modelData
            onClicked: choice.picked(modelData)
        }
    }
}
