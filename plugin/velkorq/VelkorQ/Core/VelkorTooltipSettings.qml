import QtQuick 2.15

QtObject {
    property string text
    // A VelkorToolTip orientation: Top 0, Bottom 1, Left 2, Right 3.
    property int orientation: 0
    property int offset: 0
}
