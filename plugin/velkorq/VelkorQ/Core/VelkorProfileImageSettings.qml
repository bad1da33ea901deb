import QtQuick 2.15

import VelkorQ.Core.Theme 0.1
import VelkorQ.Core.Utils 0.1

// A profile's picture options: the image (or two letters when there is
// none) in the profile's colour (its key's colour id, as wherever the
// person is drawn), and what the colour-hash ring shows (its
// settings are made by the ring that shows it).
QtObject {
    id: root

    property int width
    property int height
    property bool isIdenticon: false
    property string name
    property string pubkey
    property bool showRing: true
    property bool interactive: true
    property int colorId
    property var colorHash

    property VelkorAssetSettings assetSettings: VelkorAssetSettings {
        width: root.width
        height: root.height
        name: root.name
        isLetterIdenticon: root.name === ""
        imgIsIdenticon: root.isIdenticon
        color: Utils.colorForColorId(root.colorId)
        charactersLen: 2
    }
}
