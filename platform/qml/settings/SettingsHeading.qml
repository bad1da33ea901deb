import QtQuick 2.15
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1

// A heading of a settings page or of a group on it.
VelkorBaseText {
    property bool large: false
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    font.pixelSize: large ? Theme.largeTitleFontSize : Theme.headingFontSize
    font.bold: true
    color: Theme.palette.directColor1
}
