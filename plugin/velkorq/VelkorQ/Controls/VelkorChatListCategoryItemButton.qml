import QtQuick 2.15

import VelkorQ.Core.Theme 0.1

VelkorFlatRoundButton {
    id: root

    type: VelkorFlatRoundButton.Type.Secondary
    implicitWidth: 22
    implicitHeight: 22
    radius: 4
    icon.width: 20
    icon.color: Theme.palette.directColor4
    color: hovered || highlighted ? Theme.palette.velkorChatListCategoryItem.buttonHoverBackgroundColor : "transparent"
}
