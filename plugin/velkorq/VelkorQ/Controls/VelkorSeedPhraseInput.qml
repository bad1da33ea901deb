import QtQuick 2.15
import QtQuick.Controls 2.15
import QtGraphicalEffects 1.15

import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Core.Utils 0.1

// One word of a seed phrase, with suggestions from the word list that
// complete the word once it is the only one left.
Item {
    id: root

    readonly property alias textEdit: input
    property alias text: input.text
    property string leftComponentText: ""
    property ListModel inputList: ListModel {}
    property ListModel filteredList: ListModel {}

    signal doneInsertingWord(string word)
    signal keyPressed(var event)
    signal editClicked()

    implicitWidth: 162
    implicitHeight: 44

    readonly property QtObject d: QtObject {
        property bool isValidWord: false
        property bool suggestionsClosed: false
        property bool settingWord: false
        property int lastKey: 0
        property var words: []
        // The list is copied on first use after it changed, not on every
        // row added to it.
        property bool wordsStale: true

        function loadWords() {
            var list = []
            for (var i = 0; i < root.inputList.count; ++i)
                list.push(root.inputList.get(i).seedWord)
            words = list
            wordsStale = false
        }

        function rebuild() {
            if (wordsStale)
                loadWords()
            isValidWord = false
            var t = input.text.trim().toLowerCase()
            root.filteredList.clear()
            if (t === "") {
                suggestionsClosed = true
                return
            }
            suggestionsClosed = false
            var widest = 0
            for (var i = 0; i < words.length; ++i) {
                if (words[i].startsWith(t)) {
                    root.filteredList.append({ seedWord: words[i] })
                    metrics.text = words[i]
                    widest = Math.max(widest, metrics.advanceWidth + 14)
                    if (words[i] === t)
                        isValidWord = true
                }
            }
            list.widest = widest
            if (settingWord)
                return
            if (root.filteredList.count === 1 && root.filteredList.get(0).seedWord === t
                    && lastKey !== Qt.Key_Backspace && lastKey !== Qt.Key_Delete) {
                input.input.edit.cursorPosition = input.input.edit.length
                suggestionsClosed = true
                root.doneInsertingWord(t)
            }
        }
    }

    function setWord(seedWord) {
        var word = String(seedWord).trim()
        d.settingWord = true
        input.text = word
        d.settingWord = false
        input.input.edit.cursorPosition = input.input.edit.length
        d.suggestionsClosed = true
        doneInsertingWord(word)
    }

    Connections {
        target: root.inputList
        function onCountChanged() { root.d.wordsStale = true }
        function onDataChanged() { root.d.wordsStale = true }
    }
    onInputListChanged: d.wordsStale = true

    VelkorInput {
        id: input
        anchors.fill: parent
        input.acceptReturn: true
        input.leftComponent: root.leftComponentText !== "" ? number : null
        onTextChanged: root.d.rebuild()
        onEditClicked: root.editClicked()
        onKeyPressed: {
            root.d.lastKey = event.key
            var open = suggestions.visible && list.count > 0
            if ((event.key === Qt.Key_Tab || event.key === Qt.Key_Return || event.key === Qt.Key_Enter)
                    && input.text !== "" && open) {
                root.setWord(root.filteredList.get(Math.max(0, list.currentIndex)).seedWord)
                event.accepted = true
            } else if (event.key === Qt.Key_Down && open) {
                list.incrementCurrentIndex()
                event.accepted = true
            } else if (event.key === Qt.Key_Up && open) {
                list.decrementCurrentIndex()
                event.accepted = true
            }
            root.keyPressed(event)
        }

        Connections {
            target: input.input.edit
            function onActiveFocusChanged() {
                if (!input.input.edit.activeFocus && root.d.isValidWord) {
                    root.d.isValidWord = false
                    root.doneInsertingWord(input.text.trim())
                }
            }
        }
    }

    TextMetrics {
        id: metrics
        font.family: Theme.palette.baseFont.name
        font.pixelSize: Theme.additionalTextFontSize
    }

    Component {
        id: number
        Text {
            font.preferShaping: !Utils.contextualFormsChange(text)
            text: root.leftComponentText
            textFormat: Text.PlainText
            rightPadding: 6
            font.family: Theme.palette.baseFont.name
            font.pixelSize: Theme.primaryTextFontSize
            color: input.input.focussed ? Theme.palette.primaryColor1 : Theme.palette.baseColor1
        }
    }

    Popup {
        id: suggestions
        objectName: "seedSuggestions"
        x: 16
        y: root.height + 4
        padding: 8
        width: Math.min(list.widest + 24, root.width)
        height: Math.min(list.count, 5) * 34 + 16
        visible: root.filteredList.count > 0 && input.input.focussed && !root.d.suggestionsClosed
        closePolicy: Popup.NoAutoClose

        background: Rectangle {
            radius: 8
            color: Theme.palette.velkorMenu.backgroundColor
            // Without shaders there is no shadow: an edge sets the list apart.
            border.width: GraphicsInfo.api === GraphicsInfo.Software ? 1 : 0
            border.color: Theme.palette.directColor9
            layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software
            layer.effect: DropShadow {
                verticalOffset: 4
                radius: 12
                samples: 25
                spread: 0.2
                color: Theme.palette.dropShadow
            }
        }

        contentItem: ListView {
            id: list
            property real widest: 0
            clip: true
            model: root.filteredList
            boundsBehavior: Flickable.StopAtBounds
            onCountChanged: currentIndex = 0
            delegate: Rectangle {
                readonly property bool lit: ListView.isCurrentItem || rowMouse.containsMouse
                width: ListView.view.width
                height: 34
                radius: 4
                color: lit ? Theme.palette.primaryColor1 : "transparent"

                Text {
                    font.preferShaping: !Utils.contextualFormsChange(text)
                    id: wordText
                    x: 14
                    anchors.verticalCenter: parent.verticalCenter
                    text: model.seedWord
                    textFormat: Text.PlainText
                    font.family: Theme.palette.baseFont.name
                    font.pixelSize: Theme.additionalTextFontSize
                    color: parent.lit ? Theme.palette.indirectColor1 : Theme.palette.directColor1
                }

                MouseArea {
                    id: rowMouse
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: root.setWord(model.seedWord)
                }
            }
        }
    }
}
