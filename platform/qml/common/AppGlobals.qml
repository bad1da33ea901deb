pragma Singleton
import QtQml 2.15

// The process-wide objects every screen may read, as the main window hands
// them on: the utilities and the app's account settings from the start, the
// profile and its own settings from login on (null before). No screen reads
// them by their names in the QML context.
QtObject {
    property QtObject utils: null
    property QtObject localAccountSettings: null
    property QtObject userProfile: null
    property QtObject localAccountSensitiveSettings: null
}
