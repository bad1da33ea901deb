import QtQuick 2.15

import VelkorQ.Core.Theme 0.1

// Plain text unless a caller opts in to rich text, which only text that
// passed the sanitiser may take: peers choose most of what shows here. In
// the palette's base font, at the primary text size unless a size is given,
// so that it follows the font-size setting.
Text {
    textFormat: Text.PlainText
    font.family: Theme.palette.baseFont.name
    font.pixelSize: Theme.primaryTextFontSize
    // Inter's contextual forms draw the x of "0x4…" as a multiplication
    // sign; text with hex in it is drawn without them.
    font.preferShaping: text.indexOf("0x") < 0
    color: Theme.palette.directColor1
    linkColor: hoveredLink ? Qt.lighter(Theme.palette.primaryColor1, 1.2) : Theme.palette.primaryColor1
}
