import QtQuick 2.15

import VelkorQ.Controls.Validators 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Core.Utils 0.1

// A text field with a label row, a character counter and validation: the
// synchronous validators in list order, then the debounced asynchronous ones.
Item {
    id: root

    enum ValidationMode {
        OnlyWhenDirty,
        Always,
        IgnoreInvalidInput
    }

    readonly property alias input: base
    property alias letterIconName: base.letterIconName
    property alias valid: base.valid
    property alias pending: base.pending
    property alias text: base.text
    property alias placeholderText: base.placeholderText
    property alias font: base.font
    property alias multiline: base.multiline
    property alias readOnly: base.readOnly
    property alias leftPadding: base.leftPadding
    property alias rightPadding: base.rightPadding
    property alias topPadding: base.topPadding
    property alias bottomPadding: base.bottomPadding
    readonly property alias errorMessageCmp: errorText

    property int labelPadding: 8
    property string label: ""
    property string secondaryLabel: ""
    property int charLimit: 0
    property string charLimitLabel: ""
    property string errorMessage: ""
    property real minimumHeight: 44
    property real maximumHeight: 44
    property list<VelkorValidator> validators
    property list<VelkorAsyncValidator> asyncValidators
    property int validationMode: VelkorInput.ValidationMode.OnlyWhenDirty
    property string validatedValue
    property var pendingValidators: []
    property var errors: ({})
    property var asyncErrors: ({})

    signal iconClicked()
    signal keyPressed(var event)
    signal editClicked()
    signal accepted()
    signal editingFinished()

    implicitWidth: 448
    implicitHeight: column.height

    readonly property QtObject d: QtObject {
        property string previousText: ""
        property var connected: []
        readonly property bool hasLabelRow: root.label !== "" || root.secondaryLabel !== "" || root.charLimit > 0
        readonly property bool boundedHeight: root.multiline || root.minimumHeight > 0 || root.maximumHeight > 0

        function connectAsync() {
            for (var i = 0; i < root.asyncValidators.length; ++i) {
                var validator = root.asyncValidators[i]
                if (connected.indexOf(validator) >= 0)
                    continue
                connected.push(validator)
                validator.validationComplete.connect(function(v) {
                    return function(value, valid) { root.updateAsyncValidity(v.name, value, valid) }
                }(validator))
            }
        }
    }

    function validate(force = false) {
        if (!force && validationMode === VelkorInput.ValidationMode.OnlyWhenDirty && !base.dirty)
            return
        var value = base.edit.getText(0, base.edit.length)
        var found = Object.assign({}, errors)
        var firstError = null
        for (var i = 0; i < validators.length; ++i) {
            var validator = validators[i]
            var result = validator.validate(value)
            if (result === true) {
                delete found[validator.name]
                continue
            }
            var failure = typeof result === "object" && result !== null ? result : { valid: false }
            failure.errorMessage = validator.errorMessage
            found[validator.name] = failure
            if (firstError === null)
                firstError = failure
        }
        errors = found
        var isValid = firstError === null

        if (validators.length > 0) {
            if (!isValid) {
                if (validationMode === VelkorInput.ValidationMode.IgnoreInvalidInput
                        && value.length > d.previousText.length) {
                    // The keystroke is refused: the text and cursor go back,
                    // and the restored text is checked again.
                    var position = base.cursorPosition
                    base.text = d.previousText
                    base.cursorPosition = position > base.edit.length ? base.edit.length : Math.max(0, position - 1)
                    return
                }
                errorText.text = firstError.errorMessage || errorMessage
            } else {
                errorText.text = ""
            }
            d.previousText = base.edit.getText(0, base.edit.length)
        }

        base.valid = isValid

        if (asyncValidators.length > 0 && isValid) {
            d.connectAsync()
            var names = pendingValidators.slice()
            for (var j = 0; j < asyncValidators.length; ++j) {
                var check = asyncValidators[j]
                if (names.indexOf(check.name) < 0)
                    names.push(check.name)
                check.asyncOperationInternal(value)
            }
            pendingValidators = names
            base.pending = true
        } else if (asyncValidators.length === 0 && isValid) {
            validatedValue = value
        }
    }

    function updateAsyncValidity(validatorName, value, result) {
        var found = Object.assign({}, asyncErrors)
        if (result === true) {
            delete found[validatorName]
            errorText.text = ""
            validatedValue = value
        } else {
            found[validatorName] = typeof result === "object" && result !== null ? result : { valid: false }
            errorText.text = (asyncValidators.length > 0 ? asyncValidators[0].errorMessage : "") || errorMessage
        }
        asyncErrors = found
        pendingValidators = pendingValidators.filter(function(name) { return name !== validatorName })
        base.pending = pendingValidators.length > 0
        base.valid = Object.keys(found).length === 0
    }

    function reset() {
        base.text = ""
        errorMessage = ""
        errorText.text = ""
        base.valid = false
        base.dirty = false
        base.pristine = true
        d.previousText = ""
    }

    onValidatorsChanged: validate()
    onValidationModeChanged: validate()
    onActiveFocusChanged: {
        if (activeFocus)
            base.edit.forceActiveFocus()
    }
    Component.onCompleted: validate()

    Column {
        id: column
        width: parent.width
        spacing: 0

        Item {
            width: parent.width
            // Grows with the label's text size.
            height: root.d.hasLabelRow ? Math.max(22, labelRow.implicitHeight) : 0
            visible: root.d.hasLabelRow

            Row {
                id: labelRow
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8

                Text {
                    font.preferShaping: !Utils.contextualFormsChange(text)
                    objectName: "inputLabel"
                    text: root.label
                    textFormat: Text.PlainText
                    font.family: Theme.palette.baseFont.name
                    font.pixelSize: Theme.primaryTextFontSize
                    color: root.enabled ? Theme.palette.directColor1 : Theme.palette.baseColor1
                }
                Text {
                    font.preferShaping: !Utils.contextualFormsChange(text)
                    text: root.secondaryLabel
                    textFormat: Text.PlainText
                    font.family: Theme.palette.baseFont.name
                    font.pixelSize: Theme.primaryTextFontSize
                    color: Theme.palette.baseColor1
                }
            }
            Text {
                font.preferShaping: !Utils.contextualFormsChange(text)
                objectName: "charCounter"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: root.charLimit > 0 || root.charLimitLabel !== ""
                text: root.charLimitLabel !== "" ? root.charLimitLabel
                      : "%1 / %2".arg(base.lengthOf(root.text)).arg(root.charLimit)
                textFormat: Text.PlainText
                font.family: Theme.palette.baseFont.name
                font.pixelSize: Theme.tertiaryTextFontSize
                color: root.enabled ? Theme.palette.baseColor1 : Theme.palette.directColor6
            }
        }

        Item {
            width: 1
            height: root.d.hasLabelRow ? root.labelPadding : 0
        }

        VelkorBaseInput {
            id: base
            width: parent.width
            height: root.d.boundedHeight
                    ? Math.min(Math.max(implicitHeight, 44, root.minimumHeight),
                               root.maximumHeight > 0 ? root.maximumHeight : Number.MAX_VALUE)
                    : 44
            maximumLength: root.charLimit
            onIconClicked: root.iconClicked()
            onKeyPressed: root.keyPressed(event)
            onEditClicked: root.editClicked()
            onAccepted: root.accepted()
            onEditingFinished: root.editingFinished()
            onTextChanged: root.validate()
            // The first edit may reach validate() before the field knows it
            // is dirty: check again once it does.
            onDirtyChanged: {
                if (dirty)
                    root.validate()
            }
        }

        Item {
            width: 1
            height: errorText.visible ? 8 : 0
        }

        Text {
            id: errorText
            objectName: "errorMessage"
            width: parent.width
            visible: text !== "" && !root.valid
                     && (root.validationMode === VelkorInput.ValidationMode.Always
                         || (root.validationMode === VelkorInput.ValidationMode.OnlyWhenDirty && base.dirty))
            height: visible ? implicitHeight : 0
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignRight
            wrapMode: Text.WordWrap
            font.family: Theme.palette.baseFont.name
            font.pixelSize: Theme.tertiaryTextFontSize
            color: Theme.palette.dangerColor1
        }
    }
}
