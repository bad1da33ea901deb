import QtQuick 2.15
import QtQuick.Layouts 1.15
import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1

// Words of a seed phrase typed back from what the person wrote down: a box
// for each position asked (`ask` picks three at random). `check(index,
// word)` answers whether the word typed is the phrase's word there; the
// phrase itself is not needed here. A box tells "Not this word" once the
// person leaves it or presses Return; Return moves to the next box, and in
// the last one, with every word right, sends `accepted`.
ColumnLayout {
    id: wordCheck

    property var indexes: []
    property var check: function(index, word) { return false }
    // The boxes are named this followed by their row.
    property string boxName: "seedWordCheck"
    readonly property int matched: d.matched
    readonly property bool allMatch: indexes.length > 0 && d.matched === indexes.length

    signal accepted()

    // Asks for three different positions of a phrase of `count` words, in order.
    function ask(count) {
        var picked = []
        while (picked.length < Math.min(3, count)) {
            var i = Math.floor(Math.random() * count)
            if (picked.indexOf(i) < 0)
                picked.push(i)
        }
        indexes = picked.sort(function(a, b) { return a - b })
    }
    function focusFirst() {
        var row = rows.itemAt(0)
        if (row)
            row.box.input.edit.forceActiveFocus()
    }

    spacing: 8

    TextMetrics {
        id: widestLabel
        font.family: Theme.palette.baseFont.name
        font.pixelSize: Theme.primaryTextFontSize
        text: qsTr("Word %1").arg(24)
    }

    QtObject {
        id: d
        property int matched: 0
        function recount() {
            var ok = 0
            for (var i = 0; i < rows.count; ++i) {
                var row = rows.itemAt(i)
                if (row && row.matches)
                    ++ok
            }
            matched = ok
        }
    }

    Repeater {
        id: rows
        model: wordCheck.indexes
        onCountChanged: d.recount()
        delegate: RowLayout {
            readonly property alias box: wordInput
            readonly property string typed: wordInput.text.trim()
            readonly property bool matches: typed !== "" && wordCheck.check(modelData, typed)
            property bool told: false
            onMatchesChanged: d.recount()
            spacing: 12
            VelkorBaseText {
                text: qsTr("Word %1").arg(modelData + 1)
                color: Theme.palette.directColor1
                // The boxes line up whatever the number.
                Layout.preferredWidth: Math.max(implicitWidth, widestLabel.advanceWidth)
            }
            VelkorInput {
                id: wordInput
                objectName: wordCheck.boxName + index
                Layout.preferredWidth: 220
                placeholderText: qsTr("Word %1").arg(modelData + 1)
                input.edit.inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
                onTextChanged: parent.told = false
                onAccepted: {
                    parent.told = true
                    var next = rows.itemAt(index + 1)
                    if (next)
                        next.box.input.edit.forceActiveFocus()
                    else if (wordCheck.allMatch)
                        wordCheck.accepted()
                }
                Connections {
                    target: wordInput.input.edit
                    function onActiveFocusChanged() {
                        if (!wordInput.input.edit.activeFocus)
                            wordInput.parent.told = true
                    }
                }
            }
            VelkorIcon {
                visible: parent.matches
                icon: "checkmark"
                color: Theme.palette.successColor1
                width: 20
                height: 20
            }
            VelkorBaseText {
                objectName: wordCheck.boxName + index + "Wrong"
                visible: !parent.matches && parent.told && parent.typed !== ""
                text: qsTr("Not this word")
                color: Theme.palette.dangerColor1
                font.pixelSize: Theme.secondaryTextFontSize
                Layout.fillWidth: true
                wrapMode: Text.Wrap
            }
        }
    }
}
