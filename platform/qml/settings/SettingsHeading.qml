import QtQuick 2.15
import VelkorQ.Core.Theme 0.1

// A heading of a settings page or of a group on it.
Text {
    property bool large: false
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    font.family: Theme.palette.baseFont.name
    font.pixelSize: large ? 22 : 16
    font.bold: true
    color: Theme.palette.directColor1
}
