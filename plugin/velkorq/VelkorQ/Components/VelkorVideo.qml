import QtQuick 2.15
import QtMultimedia 5.15

// A muted video that plays at once and loops.
Item {
    id: root

    readonly property alias player: player
    readonly property alias output: output
    readonly property bool isLoading: player.playbackState !== MediaPlayer.PlayingState
    readonly property bool isError: player.status === MediaPlayer.InvalidMedia

    MediaPlayer {
        id: player
        autoPlay: true
        muted: true
        loops: MediaPlayer.Infinite
    }

    VideoOutput {
        id: output
        anchors.fill: parent
        source: player
        fillMode: VideoOutput.PreserveAspectFit
    }
}
