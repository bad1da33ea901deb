import QtQuick 2.15

import VelkorQ.Core.Theme 0.1

// A bar filled, coloured and labelled by the strength the screen binds.
// Nothing here writes `strength`: an assignment would cut the screen's
// binding, and the bar would stop following the field once it was emptied.
VelkorProgressBar {
    id: root

    enum Strength {
        None,
        VeryWeak,
        Weak,
        SoSo,
        Good,
        Great
    }

    property int strength: VelkorPasswordStrengthIndicator.Strength.None
    property string labelVeryWeak: qsTr("Very weak")
    property string labelWeak: qsTr("Weak")
    property string labelSoso: qsTr("So-so")
    property string labelGood: qsTr("Good")
    property string labelGreat: qsTr("Great")

    value: strength / VelkorPasswordStrengthIndicator.Strength.Great

    fillColor: {
        var p = Theme.palette
        switch (strength) {
        case VelkorPasswordStrengthIndicator.Strength.VeryWeak: return p.dangerColor1
        case VelkorPasswordStrengthIndicator.Strength.Weak: return p.pinColor1
        case VelkorPasswordStrengthIndicator.Strength.SoSo: return p.miscColor7
        case VelkorPasswordStrengthIndicator.Strength.Good: return p.miscColor12
        case VelkorPasswordStrengthIndicator.Strength.Great: return p.successColor1
        default: return "transparent"
        }
    }

    text: {
        switch (strength) {
        case VelkorPasswordStrengthIndicator.Strength.VeryWeak: return labelVeryWeak
        case VelkorPasswordStrengthIndicator.Strength.Weak: return labelWeak
        case VelkorPasswordStrengthIndicator.Strength.SoSo: return labelSoso
        case VelkorPasswordStrengthIndicator.Strength.Good: return labelGood
        case VelkorPasswordStrengthIndicator.Strength.Great: return labelGreat
        default: return ""
        }
    }
}
