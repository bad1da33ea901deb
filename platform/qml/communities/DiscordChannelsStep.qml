import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import VelkorQ.Components 0.1
import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1

// The wizard's second step: the channels to import, by category; a
// category brings all of its channels.
ColumnLayout {
    id: channelsStep
    // The wizard this step belongs to.
    property var wizard: null
    // The channels of no category now listed.
    property int looseChannels: 0
    spacing: 8

    VelkorBaseText {
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        text: qsTr("Choose the channels to import. A category brings all of its channels.")
        font.pixelSize: Theme.secondaryTextFontSize
        color: Theme.palette.directColor1
    }
    Repeater {
        model: wizard.step === 1 ? wizard.categories : null
        delegate: ColumnLayout {
            id: categoryBlock
            readonly property string categoryId: model.id
            Layout.fillWidth: true
            spacing: 2
            VelkorCheckBox {
                objectName: "discordCategory-" + model.id
                checked: model.selected
                text: model.name
                font.bold: true
                onToggled: wizard.portalModule.toggleDiscordCategory(model.id, checked)
            }
            Repeater {
                model: wizard.channels
                delegate: DiscordChannelRow {
                    wizard: channelsStep.wizard
                    visible: model.categoryId === categoryBlock.categoryId
                }
            }
        }
    }
    // Shown only over channels it heads.
    VelkorBaseText {
        objectName: "discordWithoutCategory"
        visible: channelsStep.looseChannels > 0
        text: qsTr("Without a category")
        font.pixelSize: Theme.secondaryTextFontSize
        font.bold: true
        color: Theme.palette.baseColor1
    }
    Repeater {
        model: wizard.step === 1 ? wizard.channels : null
        delegate: DiscordChannelRow {
            id: looseRow
            readonly property bool loose: model.categoryId === ""
            // Whether this row is in the count: each row once, whenever
            // its binding first reads.
            property bool counted: false
            function recount() {
                if (loose === counted)
                    return
                channelsStep.looseChannels += loose ? 1 : -1
                counted = loose
            }
            wizard: channelsStep.wizard
            visible: loose
            onLooseChanged: recount()
            Component.onCompleted: recount()
            Component.onDestruction: if (looseRow.counted) channelsStep.looseChannels -= 1
        }
    }
}
