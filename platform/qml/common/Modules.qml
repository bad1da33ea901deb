import QtQml 2.15

// The views the screens reach, as the main window hands them to the shell
// once the main module is published: each section's own and those several
// sections share. A screen takes the ones it uses from here or from its
// section, never by their names in the QML context.
QtObject {
    property QtObject main: null
    // Settings and its about page.
    property QtObject profileSection: null
    property QtObject about: null
    // The communities portal and the community tokens.
    property QtObject communities: null
    property QtObject communityTokens: null
    property QtObject stickers: null
    property QtObject activityCenter: null
    property QtObject node: null
    property QtObject networkConnection: null
    // The browser's views.
    property QtObject browser: null
    property QtObject browserAccount: null
    property QtObject bookmarks: null
    property QtObject provider: null
    property QtObject dappPermissions: null
    // The wallet's views.
    property QtObject wallet: null
    property QtObject walletAccounts: null
    property QtObject walletOverview: null
    property QtObject walletAssets: null
    property QtObject walletAllTokens: null
    property QtObject walletTransactions: null
    property QtObject walletSavedAddresses: null
    property QtObject walletCollectibles: null
    property QtObject walletCurrentCollectible: null
    property QtObject walletSend: null
    property QtObject networks: null
}
