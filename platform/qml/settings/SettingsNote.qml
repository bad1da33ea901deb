import QtQuick 2.15
import VelkorQ.Core.Theme 0.1

// A line of plain text on a settings page: a hint, an outcome or an error
// (`error`, in the danger colour). Peer texts are shown as written.
Text {
    font.preferShaping: text.indexOf("0x") < 0  // "0x4…", not Inter's "0×4…"
    property bool error: false
    property bool success: false
    visible: text !== ""
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    font.family: Theme.palette.baseFont.name
    font.pixelSize: 13
    color: error ? Theme.palette.dangerColor1 : success ? Theme.palette.successColor1
                                                      : Theme.palette.baseColor1
}
