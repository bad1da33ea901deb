import QtQuick 2.15

// A round image or video by MIME type: a failing animated image is tried
// once more as a still image, then the fallback image, then nothing.
VelkorRoundedComponent {
    id: root

    enum MediaType {
        Image,
        Video,
        Unknown
    }

    property string mediaUrl
    property string mediaType
    property string fallbackImageUrl
    readonly property int componentMediaType: mediaType.startsWith("image") ? VelkorRoundedMedia.MediaType.Image
                                            : mediaType.startsWith("video") ? VelkorRoundedMedia.MediaType.Video
                                            : VelkorRoundedMedia.MediaType.Unknown

    isLoading: loader.item ? !!loader.item.isLoading : false
    isError: loader.item ? !!loader.item.isError : false

    readonly property QtObject d: QtObject {
        property int errorCounter: 0
        property bool isFallback: false
        property string source
        property Component component

        function load() {
            errorCounter = 0
            isFallback = false
            if (root.mediaUrl !== "" && root.componentMediaType === VelkorRoundedMedia.MediaType.Image)
                show(animatedImage, root.mediaUrl)
            else if (root.mediaUrl !== "" && root.componentMediaType === VelkorRoundedMedia.MediaType.Video)
                show(video, root.mediaUrl)
            else
                show(image, root.fallbackImageUrl)
        }

        function show(kind, url) {
            component = null
            source = url
            component = kind
        }

        function onError() {
            ++errorCounter
            if (!isFallback && root.componentMediaType === VelkorRoundedMedia.MediaType.Image && errorCounter <= 1) {
                show(image, root.mediaUrl)
            } else if (!isFallback && root.fallbackImageUrl !== "") {
                isFallback = true
                show(image, root.fallbackImageUrl)
            } else {
                show(image, "")
            }
        }
    }

    onMediaUrlChanged: d.load()
    onMediaTypeChanged: d.load()
    onFallbackImageUrlChanged: d.load()
    Component.onCompleted: d.load()

    Loader {
        id: loader
        anchors.fill: parent
        asynchronous: true
        sourceComponent: root.d.component
        visible: status === Loader.Ready && item && !item.isLoading && !item.isError
        // A file that is missing fails before any change could be heard.
        onLoaded: {
            if (item.isError)
                root.d.onError()
        }
    }

    Connections {
        target: loader.item
        ignoreUnknownSignals: true
        function onIsErrorChanged() {
            if (loader.item.isError)
                root.d.onError()
        }
    }

    Component {
        id: animatedImage
        VelkorAnimatedImage {
            source: root.d.source
            fillMode: Image.PreserveAspectCrop
        }
    }

    Component {
        id: image
        VelkorImage {
            source: root.d.source
            fillMode: Image.PreserveAspectCrop
        }
    }

    Component {
        id: video
        VelkorVideo {
            player.source: root.d.source
        }
    }
}
