#include "web_engine_setup.h"

#include <QtWebEngine/qtwebengineglobal.h>
#include <unistd.h>

#include <QByteArray>

#include "bridge_log.h"

namespace QB {

void initialiseWebEngine() {
  if (::geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX")) {
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    bridgeLog().warn("running as root: the web view's sandbox is off");
  }
  QtWebEngine::initialize();
}

}  // namespace QB
