import QtQuick 2.15
import QtTest 1.15
import VelkorQ 0.1
import VelkorQ.Controls 0.1
import VelkorQ.Controls.Validators 0.1

TestCase {
    id: testCase
    name: "PinAndSeedInputs"
    when: windowShown
    visible: true
    width: 600
    height: 400

    Component {
        id: pin
        VelkorPinInput {
            pinLen: 6
            validator: VelkorRegularExpressionValidator { regularExpression: /[0-9]*/ }
        }
    }

    ListModel {
        id: words
        ListElement { seedWord: "abandon" }
        ListElement { seedWord: "ability" }
        ListElement { seedWord: "able" }
        ListElement { seedWord: "about" }
        ListElement { seedWord: "above" }
    }

    Component {
        id: seed
        VelkorSeedPhraseInput {
            property var done: []
            inputList: words
            onDoneInsertingWord: done = done.concat([word])
        }
    }

    function states(input) {
        return input.d.states.slice()
    }

    function test_pinCircleStates_data() {
        return [
            { tag: "fresh", keys: "", states: ["NEXT", "EMPTY", "EMPTY", "EMPTY", "EMPTY", "EMPTY"] },
            { tag: "two digits", keys: "12", states: ["FILLED", "FILLED", "NEXT", "EMPTY", "EMPTY", "EMPTY"] },
            { tag: "full", keys: "123456", states: ["FILLED", "FILLED", "FILLED", "FILLED", "FILLED", "FILLED"] },
            { tag: "letters filtered", keys: "1a2", states: ["FILLED", "FILLED", "NEXT", "EMPTY", "EMPTY", "EMPTY"] },
            { tag: "back one", keys: "123\b", states: ["FILLED", "FILLED", "NEXT", "EMPTY", "EMPTY", "EMPTY"] },
            { tag: "back from full", keys: "123456\b", states: ["FILLED", "FILLED", "FILLED", "FILLED", "FILLED", "NEXT"] }
        ]
    }

    function test_pinCircleStates(data) {
        var input = createTemporaryObject(pin, testCase)
        input.forceFocus()
        for (var i = 0; i < data.keys.length; ++i) {
            if (data.keys[i] === "\b")
                keyClick(Qt.Key_Backspace)
            else
                keyClick(data.keys[i])
        }
        compare(states(input), data.states)
    }

    function test_setPinNeedsTheFullLength() {
        var input = createTemporaryObject(pin, testCase)
        input.setPin("12345")
        compare(input.pinInput, "")
        compare(states(input)[0], "NEXT")
        input.setPin("123456")
        compare(input.pinInput, "123456")
        compare(states(input), ["FILLED", "FILLED", "FILLED", "FILLED", "FILLED", "FILLED"])
        input.statesInitialization()
        compare(input.pinInput, "")
        compare(states(input), ["NEXT", "EMPTY", "EMPTY", "EMPTY", "EMPTY", "EMPTY"])
    }

    // A PIN pasted in one go fills every circle, not just the first.
    function test_pastedPinFillsEveryCircle() {
        var input = createTemporaryObject(pin, testCase)
        input.pinInput = "9876"
        compare(states(input), ["FILLED", "FILLED", "FILLED", "FILLED", "NEXT", "EMPTY"])
        input.pinInput = "9"
        compare(states(input), ["FILLED", "NEXT", "EMPTY", "EMPTY", "EMPTY", "EMPTY"])
    }

    function test_uniqueFullWordCompletesOnceNotAgainAfterBackspace() {
        var input = createTemporaryObject(seed, testCase)
        input.textEdit.input.edit.forceActiveFocus()
        keyClick("a"); keyClick("b"); keyClick("o")
        compare(input.filteredList.count, 2)
        keyClick("u")
        compare(input.done, [])
        keyClick("t")
        compare(input.done, ["about"])
        keyClick(Qt.Key_Backspace)
        keyClick("t")
        // Typed back in after Backspace: the last key was not Backspace, so
        // it completes; deleting into it does not.
        compare(input.done, ["about", "about"])
        keyClick(Qt.Key_End)
        keyClick("s")
        keyClick(Qt.Key_Backspace)
        compare(input.text, "about")
        compare(input.done, ["about", "about"])
    }

    function test_tabAndReturnTakeTheHighlightedSuggestion_data() {
        return [
            { tag: "Tab", key: Qt.Key_Tab, down: 0, word: "abandon" },
            { tag: "Return", key: Qt.Key_Return, down: 1, word: "ability" },
            { tag: "Enter", key: Qt.Key_Enter, down: 2, word: "able" }
        ]
    }

    function test_tabAndReturnTakeTheHighlightedSuggestion(data) {
        var input = createTemporaryObject(seed, testCase)
        input.textEdit.input.edit.forceActiveFocus()
        keyClick("a"); keyClick("b")
        compare(input.filteredList.count, 5)
        for (var i = 0; i < data.down; ++i)
            keyClick(Qt.Key_Down)
        keyClick(data.key)
        compare(input.text, data.word)
        compare(input.done, [data.word])
        compare(input.textEdit.input.cursorPosition, data.word.length)
    }
}
