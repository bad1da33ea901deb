import QtQuick 2.15
import QtTest 1.15
import VelkorQ 0.1
import VelkorQ.Controls 0.1
import VelkorQ.Controls.Validators 0.1

TestCase {
    id: testCase
    name: "Input"
    when: windowShown
    visible: true
    width: 500
    height: 400

    Component {
        id: twoValidators
        VelkorInput {
            text: "a"
            validators: [
                VelkorMinLengthValidator { minLength: 3 },
                VelkorRegularExpressionValidator { regularExpression: /^[0-9]*$/ }
            ]
        }
    }

    Component {
        id: digitsOnly
        VelkorInput {
            validationMode: VelkorInput.ValidationMode.IgnoreInvalidInput
            validators: [ VelkorRegularExpressionValidator { regularExpression: /^[0-9]*$/ } ]
        }
    }

    Component {
        id: digitsOfThree
        VelkorInput {
            text: "123"
            validationMode: VelkorInput.ValidationMode.IgnoreInvalidInput
            validators: [
                VelkorRegularExpressionValidator { regularExpression: /^[0-9]*$/ },
                VelkorMinLengthValidator { minLength: 3 }
            ]
        }
    }

    Component {
        id: limited
        VelkorInput { charLimit: 10 }
    }

    Component {
        id: plain
        VelkorInput {}
    }

    Component {
        id: lines
        VelkorInput { multiline: true }
    }

    SignalSpy { id: acceptedSpy; signalName: "accepted" }
    SignalSpy { id: finishedSpy; signalName: "editingFinished" }
    SignalSpy { id: keySpy; signalName: "keyPressed" }

    Component {
        id: asyncInput
        VelkorInput {
            property int checks: 0
            property string checkedText
            asyncValidators: [
                VelkorAsyncValidator {
                    id: lookup
                    name: "lookup"
                    // Longer than the default, so a busy machine's pause
                    // between two steps of the test does not pass for it.
                    debounceTime: 1500
                    asyncOperation: function(value) {
                        ++checks
                        checkedText = value
                        answer.start()
                    }
                    validate: function(result) { return result === "ok" }
                }
            ]
            Timer { id: answer; interval: 50; onTriggered: lookup.asyncComplete("ok") }
        }
    }

    function typeInto(input, keys) {
        input.input.edit.forceActiveFocus()
        for (var i = 0; i < keys.length; ++i)
            keyClick(keys[i])
    }

    function test_silentUntilEditedThenFirstFailingMessage() {
        var input = createTemporaryObject(twoValidators, testCase)
        // A fresh input with an invalid default says nothing.
        verify(!input.errorMessageCmp.visible, "hidden at first")
        compare(Object.keys(input.errors).length, 0)
        // Forced, it checks at once; both fail, the first one's message shows.
        input.validate(true)
        verify(!input.valid, "invalid when forced")
        compare(Object.keys(input.errors).sort(), ["minLength", "regex"])
        compare(input.errorMessageCmp.text, "The value must be at least 3 characters.")
        verify(!input.errorMessageCmp.visible, "hidden while not edited")
        typeInto(input, "b")
        verify(input.input.dirty, "dirty")

        verify(input.errorMessageCmp.visible, "shown once edited")
        compare(input.errorMessageCmp.text, "The value must be at least 3 characters.")
    }

    function test_ignoreInvalidInputKeepsTextAndCursor() {
        var input = createTemporaryObject(digitsOnly, testCase)
        typeInto(input, "12")
        compare(input.text, "12")
        input.input.cursorPosition = 1
        keyClick("x")
        compare(input.text, "12")
        compare(input.input.cursorPosition, 1)
        verify(input.valid)
        verify(!input.errorMessageCmp.visible)
    }

    // A refused keystroke puts the earlier text back, and `valid` then says
    // whether that text passes: valid after a valid text, invalid after one
    // that was shortened below the minimum.
    function test_ignoreInvalidInputJudgesTheRestoredText() {
        var input = createTemporaryObject(digitsOfThree, testCase)
        verify(input.valid)
        input.input.edit.forceActiveFocus()
        input.input.cursorPosition = 3
        keyClick("x")
        compare(input.text, "123")
        verify(input.valid, "the kept text passes")
        keyClick(Qt.Key_Backspace)
        compare(input.text, "12")
        verify(!input.valid, "shortened below the minimum")
        keyClick("x")
        compare(input.text, "12")
        verify(!input.valid, "the kept text still fails")
        keyClick("3")
        compare(input.text, "123")
        verify(input.valid)
    }

    // The field's height follows its text within the two bounds; a bound of
    // 0 is no bound, so the field never collapses to nothing.
    function test_fieldHeightStaysWithinItsBounds_data() {
        return [
            { tag: "default bounds", multiline: false, min: 44, max: 44, lines: 1, expected: 44 },
            { tag: "a minimum and no maximum", multiline: false, min: 60, max: 0, lines: 1, expected: 60 },
            { tag: "many lines under a maximum", multiline: true, min: 44, max: 100, lines: 12, expected: 100 },
            { tag: "many lines and no maximum", multiline: true, min: 0, max: 0, lines: 12, expected: -1 },
        ]
    }

    function test_fieldHeightStaysWithinItsBounds(data) {
        var text = []
        for (var i = 0; i < data.lines; ++i)
            text.push("line " + i)
        var input = createTemporaryObject(plain, testCase, {
            multiline: data.multiline, minimumHeight: data.min, maximumHeight: data.max,
            text: text.join("\n") })
        if (data.expected > 0) {
            compare(input.input.height, data.expected)
        } else {
            verify(input.input.height > 100, "grows with its lines: " + input.input.height)
            compare(input.input.height, Math.max(input.input.implicitHeight, 44))
        }
    }

    // A limit in characters takes a tenth character of two bytes; one in
    // bytes (what a card keeps) refuses it after nine.
    function test_theLimitRefusesWhatGoesPastIt_data() {
        return [
            { tag: "characters", bytes: false, afterAccent: "123456789é" },
            { tag: "bytes", bytes: true, afterAccent: "123456789" }
        ]
    }
    function test_theLimitRefusesWhatGoesPastIt(data) {
        var input = createTemporaryObject(limited, testCase)
        input.input.lengthInBytes = data.bytes
        typeInto(input, "123456789")
        compare(input.text, "123456789")
        input.input.edit.insert(9, "é")
        compare(input.text, data.afterAccent)
        input.input.edit.insert(input.text.length, "0")
        compare(input.text, data.bytes ? "1234567890" : "123456789é")
        input.input.edit.insert(input.text.length, "1")
        compare(input.text, data.bytes ? "1234567890" : "123456789é")
    }

    function test_oneAsyncCheckAfterTheLastKey() {
        var input = createTemporaryObject(asyncInput, testCase)
        typeInto(input, "abc")
        verify(input.pending)
        compare(input.pendingValidators, ["lookup"])
        wait(300)
        compare(input.checks, 0)
        keyClick("d")
        wait(400)
        compare(input.checks, 0)
        tryCompare(input, "checks", 1, 5000)
        compare(input.checkedText, "abcd")
        tryCompare(input, "pending", false, 1000)
        verify(input.valid)
        // The value that passed is the check's answer (an address for a name).
        compare(input.validatedValue, "ok")
        wait(700)
        compare(input.checks, 1)
    }

    function test_resetForgetsTheEdit() {
        var input = createTemporaryObject(twoValidators, testCase)
        typeInto(input, "bc")
        input.reset()
        compare(input.text, "")
        verify(!input.valid)
        verify(!input.input.dirty)
        verify(input.input.pristine)
        verify(!input.errorMessageCmp.visible)
    }

    // The counter and the limit count characters as a person does: an
    // accent or an emoji is one.
    function test_counterCountsCharacters_data() {
        return [
            { tag: "an accent", text: "é1", shown: "2 / 10" },
            { tag: "an emoji", text: "Bob 🚀", shown: "5 / 10" },
            { tag: "at the limit", text: "🚀🚀🚀🚀🚀🚀🚀🚀🚀🚀", shown: "10 / 10" }
        ]
    }
    function test_counterCountsCharacters(data) {
        var input = createTemporaryObject(limited, testCase)
        input.input.edit.forceActiveFocus()
        input.text = data.text
        compare(findChild(input, "charCounter").text, data.shown)
        keyClick("x")
        compare(findChild(input, "charCounter").text, data.shown === "10 / 10" ? "10 / 10" : data.shown.replace(/^[0-9]+/, function (n) { return Number(n) + 1 }))
    }

    // Return accepts a one-line field once, and the edit counts as finished;
    // a handler of keyPressed that takes the key keeps it from accepting.
    function test_returnAcceptsAOneLineField_data() {
        return [
            { tag: "return", key: Qt.Key_Return, multiline: false, taken: false, accepted: 1 },
            { tag: "enter", key: Qt.Key_Enter, multiline: false, taken: false, accepted: 1 },
            { tag: "taken by keyPressed", key: Qt.Key_Return, multiline: false, taken: true, accepted: 0 },
            { tag: "multi-line", key: Qt.Key_Return, multiline: true, taken: false, accepted: 0 }
        ]
    }

    function test_returnAcceptsAOneLineField(data) {
        var input = createTemporaryObject(data.multiline ? lines : plain, testCase)
        if (data.taken)
            input.keyPressed.connect(function(event) {
                if (event.key === Qt.Key_Return)
                    event.accepted = true
            })
        acceptedSpy.clear()
        acceptedSpy.target = input
        finishedSpy.clear()
        finishedSpy.target = input
        typeInto(input, "ab")
        keyClick(data.key)
        compare(acceptedSpy.count, data.accepted)
        compare(finishedSpy.count, data.accepted)
        // A multi-line field takes the line break.
        compare(input.text, data.multiline ? "ab\n" : "ab")
    }

    function test_editingFinishesWhenTheFieldLosesFocus() {
        var input = createTemporaryObject(plain, testCase)
        finishedSpy.clear()
        finishedSpy.target = input
        typeInto(input, "x")
        input.input.edit.focus = false
        compare(finishedSpy.count, 1)
    }

    function test_readOnlyKeepsItsText() {
        var input = createTemporaryObject(plain, testCase)
        input.text = "kept"
        input.readOnly = true
        verify(input.input.edit.readOnly)
        typeInto(input, "x")
        compare(input.text, "kept")
    }

    // The clear button shows only while there is text to clear, the field
    // asks for one, is a single line and has the focus.
    function test_clearButtonOnlyWithTextClearableSingleLineAndFocused_data() {
        return [
            { tag: "all four", text: "abc", clearable: true, multiline: false, focused: true, shown: true },
            { tag: "no text", text: "", clearable: true, multiline: false, focused: true, shown: false },
            { tag: "not clearable", text: "abc", clearable: false, multiline: false, focused: true, shown: false },
            { tag: "several lines", text: "abc", clearable: true, multiline: true, focused: true, shown: false },
            { tag: "without focus", text: "abc", clearable: true, multiline: false, focused: false, shown: false }
        ]
    }
    function test_clearButtonOnlyWithTextClearableSingleLineAndFocused(data) {
        var input = createTemporaryObject(plain, testCase, { text: data.text })
        input.input.clearable = data.clearable
        input.input.multiline = data.multiline
        if (data.focused)
            input.input.edit.forceActiveFocus()
        var button = findChild(input, "clearButton")
        compare(!!button && button.visible, data.shown)
        if (!data.shown)
            return
        mouseClick(button)
        compare(input.text, "")
        verify(!button.visible)
    }
}
