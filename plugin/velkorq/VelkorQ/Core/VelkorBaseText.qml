import QtQuick 2.15

import VelkorQ.Core.Theme 0.1
import VelkorQ.Core.Utils 0.1

// Plain text unless a caller opts in to rich text, which only text that
// passed the sanitiser may take: peers choose most of what shows here. In
// the palette's base font, at the primary text size unless a size is given,
// so that it follows the font-size setting.
Text {
    textFormat: Text.PlainText
    font.family: Theme.palette.baseFont.name
    font.pixelSize: Theme.primaryTextFontSize
    // Text that Inter's contextual forms would change ("0x4…", "->") is
    // drawn without them.
    font.preferShaping: !Utils.contextualFormsChange(text)
    color: Theme.palette.directColor1
    linkColor: hoveredLink ? Qt.lighter(Theme.palette.primaryColor1, 1.2) : Theme.palette.primaryColor1
}
