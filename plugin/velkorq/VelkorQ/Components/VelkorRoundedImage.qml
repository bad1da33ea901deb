import QtQuick 2.15

VelkorRoundedComponent {
    id: root

    readonly property alias image: image

    isLoading: image.isLoading
    isError: image.isError

    VelkorImage {
        id: image
        anchors.fill: parent
        anchors.margins: root.border.width
    }
}
