import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1

// The composer's GIF picker: the trending GIFs, a search as one types, and
// one's recent and favourite GIFs, in the input area's three columns. A
// star makes a GIF a favourite or no longer one; a click sends it to the
// open chat (as a reply when one is being written) and closes the picker.
// What is loading and what found nothing is said in words.
Popup {
    id: picker
    objectName: "gifPicker"
    width: 440
    height: 420
    padding: 10
    modal: false
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    // The open chat's input area view.
    property var inputArea: null
    // What is shown: "trending" (or a search, while words are typed),
    // "recent" or "favourite".
    property string source: "trending"
    readonly property string query: searchField.text.trim()
    // A list was asked for that the input area has not shown yet.
    property bool waiting: false
    // Counts the columns' refills: a GIF's star is asked again after each.
    property int refills: 0
    // The search field is being emptied for a new opening: no search.
    property bool opening: false
    readonly property bool loading: waiting || (inputArea !== null && inputArea.gifLoading)
    readonly property int shown: (columnA.count || 0) + (columnB.count || 0) + (columnC.count || 0)
    signal chosen(string url)

    // Shows a list, as the input area gives it: at once from what it keeps,
    // or once it has loaded it.
    function show(what) {
        if (!inputArea)
            return
        source = what
        var before = refills
        if (what === "recent")
            inputArea.getRecentsGifs()
        else if (what === "favourite")
            inputArea.getFavoritesGifs()
        else if (query !== "")
            inputArea.searchGifs(query)
        else
            inputArea.getTrendingsGifs()
        waiting = refills === before && !inputArea.gifLoading
    }
    function toggleFavourite(id) {
        var before = refills
        inputArea.toggleFavoriteGif(id, source === "favourite")
        if (source === "favourite" && refills === before)
            waiting = true
        ++refills
    }
    function choose(id, url) {
        inputArea.addToRecentsGif(id)
        chosen(url)
        close()
    }
    // Words for an empty picker: loading, or nothing to show.
    function emptyWords() {
        if (loading)
            return source === "trending" && query !== "" ? qsTr("Searching GIFs…") : qsTr("Loading GIFs…")
        if (source === "recent")
            return qsTr("No recent GIFs yet: the GIFs you send show here.")
        if (source === "favourite")
            return qsTr("No favourite GIFs yet: a star on a GIF keeps it here.")
        return query !== "" ? qsTr("No GIFs found for “%1”.").arg(query) : qsTr("No GIFs found.")
    }

    onOpened: {
        opening = true
        searchField.text = ""
        opening = false
        show("trending")
        searchField.forceActiveFocus()
    }

    Connections {
        target: picker.inputArea
        ignoreUnknownSignals: true
        function onGifLoaded() {
            picker.waiting = false
            ++picker.refills
        }
    }
    // A search once the typing pauses.
    Timer {
        id: searchPause
        interval: 300
        onTriggered: picker.show("trending")
    }

    background: Rectangle {
        color: Theme.palette.velkorModal.backgroundColor
        radius: 8
        border.color: Theme.palette.baseColor2
    }

    contentItem: ColumnLayout {
        spacing: 8
        TextField {
            id: searchField
            objectName: "gifSearchField"
            Layout.fillWidth: true
            placeholderText: qsTr("Search GIFs")
            selectByMouse: true
            color: Theme.palette.directColor1
            placeholderTextColor: Theme.palette.baseColor1
            font.family: Theme.palette.baseFont.name
            font.pixelSize: Theme.primaryTextFontSize
            Accessible.name: placeholderText
            // The palette's field, readable on the dark one too.
            background: Rectangle {
                implicitHeight: 40
                radius: 8
                color: Theme.palette.baseColor2
                border.width: 1
                border.color: searchField.activeFocus ? Theme.palette.primaryColor1 : "transparent"
            }
            leftPadding: 12
            rightPadding: 12
            onTextChanged: if (!picker.opening) searchPause.restart()
            Keys.onReturnPressed: { searchPause.stop(); picker.show("trending") }
        }
        Flow {
            Layout.fillWidth: true
            spacing: 4
            Repeater {
                model: [{ key: "trending", text: qsTr("Trending") }, { key: "recent", text: qsTr("Recent") },
                        { key: "favourite", text: qsTr("Favourites") }]
                delegate: VelkorButton {
                    objectName: "gifTab-" + modelData.key
                    text: modelData.key === "trending" && picker.query !== "" ? qsTr("Search results") : modelData.text
                    size: VelkorBaseButton.Size.Small
                    type: picker.source === modelData.key ? VelkorBaseButton.Type.Primary : VelkorBaseButton.Type.Normal
                    onClicked: picker.show(modelData.key)
                }
            }
        }
        VelkorBaseText {
            objectName: "gifPickerWords"
            visible: picker.loading || picker.shown === 0
            Layout.fillWidth: true
            Layout.fillHeight: true
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: picker.emptyWords()
            font.pixelSize: Theme.secondaryTextFontSize
            color: Theme.palette.baseColor1
        }
        ScrollView {
            id: scroller
            visible: !picker.loading && picker.shown > 0
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            contentWidth: availableWidth
            Row {
                id: columns
                width: scroller.availableWidth
                spacing: 6
                readonly property real columnWidth: (width - 2 * spacing) / 3
                GifColumn { id: columnA; objectName: "gifColumnA"; gifs: picker.inputArea ? picker.inputArea.gifColumnA : null }
                GifColumn { id: columnB; objectName: "gifColumnB"; gifs: picker.inputArea ? picker.inputArea.gifColumnB : null }
                GifColumn { id: columnC; objectName: "gifColumnC"; gifs: picker.inputArea ? picker.inputArea.gifColumnC : null }
            }
        }
    }

    // One of the three columns: each GIF's preview playing, its star over it.
    component GifColumn: Column {
        id: column
        property var gifs: null
        readonly property int count: repeater.count
        width: columns.columnWidth
        spacing: 6
        Repeater {
            id: repeater
            model: column.gifs
            delegate: Item {
                id: cell
                objectName: "gif-" + model.id
                readonly property string gifId: model.id
                readonly property string url: model.url
                readonly property bool favourite: picker.refills >= 0 && picker.inputArea !== null
                                                  && picker.inputArea.isFavorite(model.id)
                width: column.width
                height: preview.status === Image.Ready && preview.sourceSize.width > 0
                        ? width * preview.sourceSize.height / preview.sourceSize.width : width * 3 / 4
                AnimatedImage {
                    id: preview
                    anchors.fill: parent
                    source: model.tinyUrl
                    fillMode: Image.PreserveAspectFit
                    cache: false
                    playing: picker.opened && Qt.application.state === Qt.ApplicationActive
                }
                Rectangle {
                    anchors.fill: parent
                    visible: preview.status !== Image.Ready
                    color: Theme.palette.baseColor2
                    radius: 4
                }
                MouseArea {
                    objectName: "sendGif"
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: picker.choose(cell.gifId, cell.url)
                }
                // The star on a disc of the palette's own, readable on a dark GIF and a light one.
                Rectangle {
                    anchors.centerIn: star
                    width: 24
                    height: 24
                    radius: 12
                    color: Theme.palette.indirectColor1
                    opacity: 0.8
                }
                VelkorFlatRoundButton {
                    id: star
                    objectName: "gifStar"
                    anchors.top: parent.top
                    anchors.right: parent.right
                    anchors.margins: 2
                    width: 28
                    height: 28
                    type: VelkorFlatRoundButton.Type.Secondary
                    icon.name: cell.favourite ? "star-icon" : "star-icon-outline"
                    icon.width: 18
                    icon.height: 18
                    icon.color: cell.favourite ? Theme.palette.pinColor1 : Theme.palette.directColor1
                    tooltip.text: cell.favourite ? qsTr("Remove from favourites") : qsTr("Add to favourites")
                    Accessible.name: tooltip.text
                    onClicked: picker.toggleFavourite(cell.gifId)
                }
            }
        }
    }
}
