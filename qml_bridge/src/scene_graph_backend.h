#pragma once

#include <QString>

namespace QB {

// Whether an OpenGL renderer name is a software rasteriser's (Mesa's
// llvmpipe, softpipe, swrast or OpenSWR, Google's SwiftShader, Microsoft's
// GDI renderer).
[[nodiscard]] bool isSoftwareRasteriser(const QString& renderer);

// With no scene-graph backend chosen by the user, picks Qt Quick's software
// renderer where OpenGL is only a software rasteriser: there Qt Quick's
// OpenGL renderer compiles its shaders on the CPU before the first frame and
// rasterises every frame whole, where the software renderer draws only what
// changed. Call once the application exists, before the first window.
void chooseSceneGraphBackend();

}  // namespace QB
