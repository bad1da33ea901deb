import QtQuick 2.15

VelkorValidator {
    id: root

    property var regularExpression

    name: "regex"
    errorMessage: qsTr("Must match regex(%1)").arg(regularExpression ? regularExpression.toString() : "")
    validatorObj: RegularExpressionValidator {
        regularExpression: root.regularExpression
    }

    function validate(value) {
        return !!regularExpression && regularExpression.test(value)
    }
}
