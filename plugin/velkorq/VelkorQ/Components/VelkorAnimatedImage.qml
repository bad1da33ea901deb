import QtQuick 2.15

AnimatedImage {
    readonly property bool isLoading: status === Image.Loading
    readonly property bool isError: status === Image.Error

    fillMode: Image.PreserveAspectFit
}
