import QtQuick 2.15
import QtQuick.Controls 2.15

import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1

// A menu entry's action: its kind colours the icon and the text.
Action {
    id: root

    enum Type {
        Normal,
        Danger,
        Success
    }

    property int type: VelkorAction.Type.Normal
    property VelkorAssetSettings assetSettings: VelkorAssetSettings {
        width: 18
        height: 18
        name: root.icon.name
        color: !root.enabled ? Theme.palette.baseColor1
             : root.type === VelkorAction.Type.Danger ? Theme.palette.dangerColor1
             : root.type === VelkorAction.Type.Success ? Theme.palette.successColor1
             : Theme.palette.primaryColor1
    }
    property VelkorFontSettings fontSettings: VelkorFontSettings {}
    property VelkorIdenticonRingSettings ringSettings: VelkorIdenticonRingSettings {}
}
