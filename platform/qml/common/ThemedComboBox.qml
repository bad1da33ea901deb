import QtQuick 2.15
import QtQuick.Controls 2.15

import VelkorQ.Core.Theme 0.1

// A drop-down in the theme's colours; the list it opens takes them too.
ComboBox {
    font.family: Theme.palette.baseFont.name
    font.pixelSize: 14
    palette.button: Theme.palette.baseColor2
    palette.buttonText: Theme.palette.directColor1
    palette.text: Theme.palette.directColor1
    palette.window: Theme.palette.baseColor4
    palette.base: Theme.palette.baseColor2
    palette.light: Theme.palette.baseColor2
    palette.mid: Theme.palette.baseColor3
    palette.dark: Theme.palette.directColor1
    palette.highlight: Theme.palette.primaryColor1
    palette.highlightedText: Theme.palette.white
}
