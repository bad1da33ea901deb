#pragma once

#include <QObject>

class QQuickWindow;

namespace QB {

// Qt Quick's software renderer paints each frame only where something
// changed, in rectangles of whole pixels around what moved. An item at a
// fraction of a pixel (a list scrolled by the wheel, a row's band, text
// centred in a box) leaves pixels outside those rectangles as the frame
// before had them: a line of the previous screen, a line through a row, cut
// text, the band of a row no longer under the mouse. So every frame of a
// window on that renderer is painted whole.
class WholeFrames : public QObject {
 public:
  // Watches the application's windows while alive.
  explicit WholeFrames(QObject* parent = nullptr);

  // For the application's life, where the software renderer draws.
  static void install();
  // Paints this window's frames whole from now on.
  static void follow(QQuickWindow* window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace QB
