#pragma once

#include <QString>
#include <QStringList>

namespace QB {

// Qt Quick's OpenGL renderer on a software rasteriser compiles its shaders on
// the CPU before the first frame and rasterises every frame whole; Qt Quick's
// software renderer draws only what changed. Where OpenGL can only be a
// software rasteriser, the app draws with the software renderer, on the GUI
// thread, and makes no OpenGL context at all; its frames are painted whole
// (whole_frames.h). A scene-graph backend the user chose (QT_QUICK_BACKEND,
// QMLSCENE_DEVICE) is left alone.

// Whether an OpenGL renderer name is a software rasteriser's (Mesa's
// llvmpipe, softpipe, swrast or OpenSWR, Google's SwiftShader, Microsoft's
// GDI renderer).
[[nodiscard]] bool isSoftwareRasteriser(const QString& renderer);

// Whether an X server with these extensions can give OpenGL only in software:
// it offers no direct rendering (DRI2, DRI3) and is not NVIDIA's (NV-GLX).
[[nodiscard]] bool xServerOffersOnlySoftwareOpenGL(const QStringList& extensions);

// Whether Qt Quick draws with its software renderer: the backend chosen in
// code, else the environment's (QMLSCENE_DEVICE, then QT_QUICK_BACKEND), in
// the order Qt reads them once the first window draws; "softwarecontext" is
// the software renderer's older name.
[[nodiscard]] bool drawsInSoftware();

// Before the application: picks the software renderer where the display's
// OpenGL can only be software (Mesa told so by LIBGL_ALWAYS_SOFTWARE, or an
// X server such as Xvfb), and a whole screen scale factor for it. Answers
// whether it did.
bool chooseSoftwareRendererForDisplay();

// Once the application exists, before the first window: picks the software
// renderer where the OpenGL context every window shares with turns out to be
// a software rasteriser.
void chooseSceneGraphBackend();

}  // namespace QB
