import QtQuick 2.15

import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Controls.Validators 0.1
import VelkorQ.Core.Theme 0.1

import "seedWords.js" as SeedWords

// The seed phrase as numbered word boxes that suggest words from the
// BIP-39 list. `text` is the phrase (words joined by single spaces); setting
// it, or pasting a phrase into any box, spreads the words over the boxes.
Column {
    id: root

    property string text: ""
    property int wordCount: 12
    readonly property var counts: [12, 18, 24]
    // What is wrong with the words typed so far, in words; empty when nothing.
    readonly property string problem: d.problem

    // Return in a box whose suggestions are closed.
    signal accepted()

    spacing: 16

    readonly property QtObject d: QtObject {
        property bool syncing: false
        property bool spreading: false
        property string problem: ""
        property var known: ({})

        function boxes() {
            var list = []
            for (var i = 0; i < boxRepeater.count; ++i) {
                if (boxRepeater.itemAt(i))
                    list.push(boxRepeater.itemAt(i))
            }
            return list
        }

        // A word being typed counts as unknown only once no word of the
        // list starts with it.
        function startsAWord(prefix) {
            for (var word in known) {
                if (word.startsWith(prefix))
                    return true
            }
            return false
        }

        function collect() {
            var list = boxes()
            var words = list.map(function(box) { return box.text.trim().toLowerCase() })
            var unknown = []
            words.forEach(function(word, i) {
                if (word === "" || known[word] === true)
                    return
                if (list[i].textEdit.input.focussed && startsAWord(word))
                    return
                unknown.push(i + 1)
            })
            problem = unknown.length === 0 ? ""
                    : unknown.length === 1 ? qsTr("Word %1 is not in the word list.").arg(unknown[0])
                    : qsTr("Words %1 are not in the word list.").arg(unknown.join(", "))
            while (words.length > 0 && words[words.length - 1] === "")
                words.pop()
            syncing = true
            root.text = words.join(" ")
            syncing = false
        }

        function spread(phrase) {
            var words = String(phrase).trim().split(/\s+/).filter(function(w) { return w !== "" })
            var count = root.wordCount
            if (words.length > count) {
                count = root.counts[root.counts.length - 1]
                for (var i = root.counts.length - 1; i >= 0; --i) {
                    if (root.counts[i] >= words.length)
                        count = root.counts[i]
                }
            }
            spreading = true
            root.wordCount = count
            boxes().forEach(function(box, i) { box.text = i < words.length ? words[i] : "" })
            spreading = false
            collect()
        }
    }

    onTextChanged: {
        if (!d.syncing)
            d.spread(text)
    }

    Component.onCompleted: {
        var known = {}
        for (var i = 0; i < SeedWords.words.length; ++i) {
            known[SeedWords.words[i]] = true
            wordList.append({ seedWord: SeedWords.words[i] })
        }
        d.known = known
    }

    ListModel {
        id: wordList
    }

    VelkorSwitchTabBar {
        objectName: "seedWordCount"
        currentIndex: root.counts.indexOf(root.wordCount)

        Repeater {
            model: root.counts
            delegate: VelkorSwitchTabButton {
                text: qsTr("%1 words").arg(modelData)
                // The words typed so far stay in their boxes: a person who
                // finds the phrase longer than chosen keeps what they typed.
                onClicked: {
                    var typed = root.text === "" ? [] : root.text.split(" ")
                    root.d.spreading = true
                    root.wordCount = modelData
                    root.d.boxes().forEach(function(box, i) { box.text = i < typed.length ? typed[i] : "" })
                    root.d.spreading = false
                    root.d.collect()
                }
            }
        }
    }

    Grid {
        columns: 3
        rowSpacing: 12
        columnSpacing: 12

        Repeater {
            id: boxRepeater
            model: root.wordCount
            delegate: VelkorSeedPhraseInput {
                objectName: "seedWord" + (index + 1)
                width: 176
                leftComponentText: index + 1
                inputList: wordList
                onTextChanged: {
                    if (root.d.spreading)
                        return
                    // A whole phrase pasted into one box fills them all.
                    if (/\S\s+\S/.test(text)) {
                        var before = root.d.boxes().slice(0, index).map(function(box) { return box.text.trim() })
                        root.d.spread(before.concat([text]).join(" "))
                        return
                    }
                    root.d.collect()
                }
                Connections {
                    target: textEdit.input
                    function onFocussedChanged() { root.d.collect() }
                }
                onKeyPressed: {
                    if ((event.key === Qt.Key_Return || event.key === Qt.Key_Enter) && !event.accepted)
                        root.accepted()
                }
                onDoneInsertingWord: {
                    var next = boxRepeater.itemAt(index + 1)
                    if (next)
                        next.textEdit.input.edit.forceActiveFocus()
                }
            }
        }
    }

    VelkorBaseText {
        objectName: "seedPhraseProblem"
        visible: root.problem !== ""
        width: 552
        text: root.problem
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: Theme.secondaryTextFontSize
        color: Theme.palette.dangerColor1
    }
}
