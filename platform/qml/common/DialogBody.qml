import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import VelkorQ.Controls 0.1

// A dialog's lines, as tall as they are or as the window leaves beside the
// dialog's margins, header and buttons; past that they scroll.
Flickable {
    id: body

    // The dialog whose margins bound the height.
    property var dialog: null
    default property alias lines: column.data
    property alias spacing: column.spacing
    property int padding: 20

    implicitWidth: dialog ? dialog.width : column.implicitWidth
    // The column's height, not its implicit height: a layout works that out
    // anew when it is read after a change, and announces it then, so these
    // bindings would see their own reading change it.
    implicitHeight: Math.min(column.height + 2 * padding,
                             Overlay.overlay && dialog ? Overlay.overlay.height - 2 * dialog.margins - 170 : 360)
    contentHeight: column.height + 2 * padding
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: VelkorScrollBar {}

    ColumnLayout {
        id: column
        x: body.padding
        y: body.padding
        width: body.width - 2 * body.padding
        spacing: 12
    }
}
