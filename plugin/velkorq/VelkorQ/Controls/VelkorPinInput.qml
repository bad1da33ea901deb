import QtQuick 2.15
import QtQuick.Window 2.15

import VelkorQ.Controls.Validators 0.1
import VelkorQ.Core.Theme 0.1

// A PIN as a row of circles over a hidden text input: filled circles for
// the digits typed, a blinking one where the next goes.
Item {
    id: root

    property alias pinInput: input.text
    property VelkorValidator validator: VelkorValidator {}
    property int pinLen: 6
    property int circleSpacing: 16
    property int circleDiameter: 16
    property int additionalSpacingOnEveryNItems: 0
    property int additionalSpacing: 0

    implicitWidth: row.implicitWidth
    implicitHeight: circleDiameter

    readonly property QtObject d: QtObject {
        property int counter: 0
        property var states: []

        function setState(index, state) {
            if (index < 0 || index >= root.pinLen)
                return
            var copy = states.slice()
            copy[index] = state
            states = copy
        }

        // Follows the text's length however far it moved: a pasted PIN
        // fills every circle at once.
        function follow() {
            var length = input.text.length
            while (counter < length && counter < root.pinLen) {
                setState(counter, "FILLED")
                ++counter
                setState(counter, "NEXT")
            }
            while (counter > length) {
                setState(counter, "EMPTY")
                if (counter > 0)
                    --counter
                setState(counter, "NEXT")
            }
            if (counter !== Math.min(length, root.pinLen))
                console.error("VelkorPinInput: " + length + " characters but " + counter + " circles")
        }
    }

    function statesInitialization() {
        input.text = ""
        d.counter = 0
        var initial = []
        for (var i = 0; i < pinLen; ++i)
            initial.push(i === 0 ? "NEXT" : "EMPTY")
        d.states = initial
    }

    function forceFocus() {
        input.forceActiveFocus()
    }

    function setPin(pin) {
        if (String(pin).length !== pinLen)
            return
        input.text = pin
        d.counter = pinLen
        var filled = []
        for (var i = 0; i < pinLen; ++i)
            filled.push("FILLED")
        d.states = filled
    }

    onPinLenChanged: statesInitialization()
    Component.onCompleted: statesInitialization()

    TextInput {
        id: input
        width: 1
        height: 1
        opacity: 0
        maximumLength: root.pinLen
        validator: root.validator.validatorObj !== undefined ? root.validator.validatorObj : null
        inputMethodHints: Qt.ImhDigitsOnly
        onTextChanged: root.d.follow()
    }

    Row {
        id: row
        objectName: "pinCircles"

        Repeater {
            model: root.pinLen
            delegate: Item {
                id: circle
                objectName: "pinCircle" + index
                readonly property string circleState: root.d.states[index] || "EMPTY"
                readonly property bool extra: root.additionalSpacingOnEveryNItems > 0 && index > 0
                                              && index < root.pinLen - 1
                                              && (index + 1) % root.additionalSpacingOnEveryNItems === 0
                width: root.circleDiameter + (index < root.pinLen - 1 ? root.circleSpacing : 0)
                       + (extra ? root.additionalSpacing : 0)
                height: root.circleDiameter

                Rectangle {
                    width: root.circleDiameter
                    height: width
                    radius: width / 2
                    color: Theme.palette.primaryColor2

                    Rectangle {
                        id: dot
                        anchors.centerIn: parent
                        width: circle.circleState === "FILLED" ? root.circleDiameter
                             : circle.circleState === "NEXT" ? root.circleDiameter / 2 : 0
                        height: width
                        radius: width / 2
                        color: Theme.palette.primaryColor1

                        Behavior on width {
                            NumberAnimation { duration: 200 }
                        }

                        SequentialAnimation on opacity {
                            id: blink
                            running: circle.circleState === "NEXT" && input.activeFocus
                                     && root.Window.visibility !== Window.Hidden
                                     && root.Window.visibility !== Window.Minimized
                            loops: Animation.Infinite
                            NumberAnimation { to: 0; duration: 800 }
                            NumberAnimation { to: 1; duration: 800 }
                            onRunningChanged: {
                                if (!running)
                                    dot.opacity = 1
                            }
                        }
                    }
                }
            }
        }
    }

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: root.forceFocus()
    }
}
