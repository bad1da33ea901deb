import QtQuick 2.15

QtObject {
    property string title
    property string subTitle
    property int titleElide: Text.ElideRight
    property int subTitleElide: Text.ElideRight
    property bool headerImageEditable: false
    property bool editable: false
    property Component popupMenu
    property VelkorAssetSettings asset: VelkorAssetSettings {
        width: 40
        height: 40
        isLetterIdenticon: false
        imgIsIdenticon: false
    }
}
