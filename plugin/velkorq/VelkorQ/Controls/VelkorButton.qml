import QtQuick 2.15

import VelkorQ.Core.Theme 0.1

VelkorBaseButton {
    id: root

    normalColor: type === VelkorBaseButton.Type.Primary ? Theme.palette.primaryColor1
               : type === VelkorBaseButton.Type.Danger ? Theme.palette.dangerColor3
               : Theme.palette.primaryColor3
    hoverColor: type === VelkorBaseButton.Type.Primary ? Theme.palette.hoverColor(Theme.palette.primaryColor1)
              : type === VelkorBaseButton.Type.Danger ? Theme.palette.dangerColor2
              : Theme.palette.primaryColor2
    disabledColor: Theme.palette.baseColor2
    // The palette's pair for words on its primary colour: white on the
    // light palette's blue, black on the dark palette's light blue.
    textColor: type === VelkorBaseButton.Type.Primary ? Theme.palette.indirectColor1
             : type === VelkorBaseButton.Type.Danger ? Theme.palette.dangerColor1
             : Theme.palette.primaryColor1
    disabledTextColor: Theme.palette.baseColor1
}
