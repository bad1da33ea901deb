// Every request a page makes passes the browser's rule, not only its
// navigations: one to an address the browser would not open (plain http to
// a host that is not loopback; here 0.0.0.0, which reaches this machine's
// own listeners) is blocked before it leaves, while the page's own host
// answers.
#include "app/modules/main/browser_section/dapp_web_view_fixture.h"

namespace velkor::boot::test {
namespace {

TEST_F(DappWebViewTest, APagesRequestsToAHostTheBrowserWouldNotOpenAreBlocked) {
  DappServer server(serveFolder_.path(), "dapp");
  const std::string origin = server.origin();
  ASSERT_FALSE(origin.empty());
  QObject* tab = openTab(server.url());
  ASSERT_NE(tab, nullptr);
  const std::string port = origin.substr(origin.rfind(':') + 1);
  const QString away = QString::fromStdString("http://0.0.0.0:" + port + "/");
  const QString home = QString::fromStdString(origin + "/");
  // The filter stands before every kind of request alike (the rule's table
  // is in browser_provider_shell_test); a fetch shows it, as its outcome
  // tells reached from blocked.
  run(tab, QStringLiteral(R"JS(
(function () {
  function note(id, text) {
    var out = document.createElement('output');
    out.id = id;
    out.textContent = text;
    document.body.appendChild(out);
  }
  fetch('%1', { mode: 'no-cors' }).then(function () { note('fetchAway', 'reached'); },
                                        function () { note('fetchAway', 'blocked'); });
  fetch('%2', { mode: 'no-cors' }).then(function () { note('fetchHome', 'reached'); },
                                        function () { note('fetchHome', 'blocked'); });
})()
)JS")
               .arg(away, home,
                    QString(away).replace(QLatin1String("http://"), QLatin1String("ws://"))));
  for (const char* id : {"fetchAway", "fetchHome"}) {
    EXPECT_TRUE(velkor::test::waitFor([&] { return !pageText(tab, id).isEmpty(); }, 30000)) << id;
  }
  EXPECT_EQ(pageText(tab, "fetchHome").toStdString(), "reached");
  EXPECT_EQ(pageText(tab, "fetchAway").toStdString(), "blocked");
}

}  // namespace
}  // namespace velkor::boot::test
