import QtQuick 2.15
import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1

// One labelled line of a request. The values are the page's own text:
// shown as plain text, hidden when empty.
Column {
    property alias label: labelText.text
    property alias value: valueText.text
    property alias valueName: valueText.objectName

    width: parent ? parent.width : 0
    spacing: 2
    visible: valueText.text !== ""
    VelkorBaseText {
        id: labelText
        font.pixelSize: Theme.secondaryTextFontSize
        color: Theme.palette.baseColor1
    }
    VelkorBaseText {
        id: valueText
        width: parent.width
        wrapMode: Text.WrapAnywhere
        textFormat: Text.PlainText
    }
}
