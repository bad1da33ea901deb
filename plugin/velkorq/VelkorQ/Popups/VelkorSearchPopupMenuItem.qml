import QtQuick 2.15

import VelkorQ.Core.Theme 0.1

// An entry of the search location menu.
VelkorAction {
    id: root

    property string value

    assetSettings.isImage: root.icon.source.toString() !== ""
    assetSettings.source: root.icon.source
    assetSettings.isLetterIdenticon: root.icon.name === "" && root.icon.source.toString() === ""
    assetSettings.color: root.icon.name === "channel" ? Theme.palette.directColor1 : root.icon.color
    assetSettings.charactersLen: 1
    assetSettings.letterSize: assetSettings.charactersLen === 2 ? 8 : 11
}
