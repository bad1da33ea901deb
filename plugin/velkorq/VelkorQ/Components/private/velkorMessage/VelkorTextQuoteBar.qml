import QtQuick 2.15

import VelkorQ.Core.Theme 0.1

// The bar beside a quoted text, as tall as the text.
Rectangle {
    property Item textField

    width: 1
    height: textField.height
    color: Theme.palette.baseColor1
}
