import QtQuick 2.15
import VelkorQ.Core.Theme 0.1

QtObject {
    property bool bold: false
    property bool italic: false
    property int pixelSize: Theme.additionalTextFontSize
}
