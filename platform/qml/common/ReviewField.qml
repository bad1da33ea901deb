import QtQuick 2.15
import QtQuick.Layouts 1.15
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1

// One line of a review: a label over its value, and the address or detail
// under it; an address breaks anywhere rather than run out of the dialog.
ColumnLayout {
    property string label: ""
    property string value: ""
    property string detail: ""
    property bool strong: false

    Layout.fillWidth: true
    spacing: 2
    VelkorBaseText {
        text: parent.label
        font.pixelSize: Theme.tertiaryTextFontSize
        color: Theme.palette.baseColor1
    }
    VelkorBaseText {
        objectName: "reviewValue"
        Layout.fillWidth: true
        text: parent.value
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        textFormat: Text.PlainText
        font.pixelSize: Theme.primaryTextFontSize
        font.weight: parent.strong ? Font.Medium : Font.Normal
    }
    VelkorBaseText {
        objectName: "reviewDetail"
        Layout.fillWidth: true
        visible: text !== ""
        text: parent.detail
        wrapMode: Text.WrapAnywhere
        textFormat: Text.PlainText
        font.pixelSize: Theme.tertiaryTextFontSize
        color: Theme.palette.baseColor1
    }
}
