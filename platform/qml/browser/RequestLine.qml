import QtQuick 2.15
import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1

// One labelled line of a request. The values are the page's own text:
// shown as plain text, hidden when empty. The label sits above the value,
// or beside it when given a width, which keeps a request of many lines short.
Item {
    property alias label: labelText.text
    property alias value: valueText.text
    property alias valueName: valueText.objectName
    // 0: the label above the value; else the label's column this wide.
    property real labelWidth: 0
    readonly property bool beside: labelWidth > 0

    width: parent ? parent.width : 0
    implicitHeight: beside ? Math.max(labelText.implicitHeight, valueText.implicitHeight)
                           : labelText.implicitHeight + 2 + valueText.implicitHeight
    height: implicitHeight
    visible: valueText.text !== ""
    VelkorBaseText {
        id: labelText
        width: parent.beside ? parent.labelWidth : parent.width
        wrapMode: Text.Wrap
        font.pixelSize: Theme.secondaryTextFontSize
        color: Theme.palette.baseColor1
    }
    VelkorBaseText {
        id: valueText
        x: parent.beside ? parent.labelWidth + 12 : 0
        y: parent.beside ? 0 : labelText.implicitHeight + 2
        width: parent.width - x
        // Words where there are spaces, an address anywhere.
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
    }
}
