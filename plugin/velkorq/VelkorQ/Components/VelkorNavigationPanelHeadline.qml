import QtQuick 2.15

import VelkorQ.Core.Theme 0.1

Text {
    textFormat: Text.PlainText
    font.family: Theme.palette.baseFont.name
    font.pixelSize: Theme.headingFontSize
    font.bold: true
    color: Theme.palette.directColor1
}
