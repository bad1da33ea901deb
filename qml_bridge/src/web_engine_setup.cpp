#include "web_engine_setup.h"

#include <unistd.h>

#include <QByteArray>
#include <QCoreApplication>

#include "bridge_log.h"
#include "scene_graph_backend.h"

namespace QB {

void initialiseWebEngine() {
  if (::geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX")) {
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    bridgeLog().warn("running as root: the web view's sandbox is off");
  }
  // The one thing the web view needs before the application exists: a GL
  // context shared with it, which the application then makes. The web
  // engine itself comes with its QML module when the browser first shows,
  // so a start that never opens the browser does not load it.
  // Where the screens draw in software, the web view composes its pages in
  // software too and shares no context.
  if (drawsInSoftware()) return;
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

}  // namespace QB
