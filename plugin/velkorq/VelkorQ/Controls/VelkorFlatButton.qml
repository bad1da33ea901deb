import QtQuick 2.15

import VelkorQ.Core.Theme 0.1

VelkorBaseButton {
    id: root

    readonly property bool normal: type === VelkorBaseButton.Type.Normal

    normalColor: "transparent"
    hoverColor: normal ? Theme.palette.primaryColor3 : Theme.palette.dangerColor3
    disabledColor: "transparent"
    textColor: normal ? Theme.palette.primaryColor1 : Theme.palette.dangerColor1
    disabledTextColor: Theme.palette.baseColor1
    borderColor: normal || (hovered && !loading) ? "transparent" : Theme.palette.baseColor2
}
