import QtQml 2.15

// The views as the app publishes them in the QML context, made by the main
// window once the main module is published (every view is by then): the one
// place besides the window that reads those names.
Modules {
    main: mainModule
    profileSection: profileSectionModule
    about: aboutModule
    communities: communitiesModule
    communityTokens: communityTokensModule
    stickers: stickersModule
    activityCenter: activityCenterModule
    node: nodeModel
    networkConnection: networkConnectionModule
    browser: browserSection
    browserAccount: browserSectionCurrentAccount
    bookmarks: bookmarkModule
    provider: providerModule
    dappPermissions: dappPermissionsModule
    wallet: walletSection
    walletAccounts: walletSectionAccounts
    walletOverview: walletSectionOverview
    walletAssets: walletSectionAssets
    walletAllTokens: walletSectionAllTokens
    // The two the wallet releases first at shutdown.
    walletTransactions: walletSectionTransactions || null
    walletSavedAddresses: walletSectionSavedAddresses
    walletCollectibles: walletSectionCollectibles
    walletCurrentCollectible: walletSectionCurrentCollectible
    walletSend: walletSectionSend || null
    networks: networksModule
}
