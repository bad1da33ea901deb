import QtQuick 2.15

// The page tst_page_loader makes: a property it cannot be made without, and
// one that follows what it is bound to.
Item {
    required property string name
    property int count: 0
}
