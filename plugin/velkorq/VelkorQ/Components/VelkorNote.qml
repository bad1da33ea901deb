import QtQuick 2.15

import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1

// A line that tells the person something beside a control: a hint, an
// error or an outcome that went well. Shown only while it has text; the
// text is drawn as written (it may come from a peer) and wraps.
VelkorBaseText {
    id: root

    enum Kind {
        Hint,
        Error,
        Success
    }

    property int kind: VelkorNote.Kind.Hint

    visible: text !== ""
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    font.pixelSize: Theme.secondaryTextFontSize
    color: kind === VelkorNote.Kind.Error ? Theme.palette.dangerColor1
         : kind === VelkorNote.Kind.Success ? Theme.palette.successColor1
         : Theme.palette.baseColor1
}
