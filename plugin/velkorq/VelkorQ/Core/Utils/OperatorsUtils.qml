pragma Singleton

import QtQml 2.15

// The and/or operator between token criteria.
QtObject {
    enum Operators {
        None,
        And,
        Or
    }

    readonly property string andOperatorText: qsTr("and")
    readonly property string orOperatorText: qsTr("or")

    function setOperatorTextFormat(operator) {
        switch (operator) {
        case OperatorsUtils.Operators.And: return andOperatorText
        case OperatorsUtils.Operators.Or: return orOperatorText
        default: return ""
        }
    }
}
