// The QR scanner without a camera: frames drawn from codes made with
// qrcodegen go straight into the scanner's barcode filter, as the video
// output would hand them over.
#include <gtest/gtest.h>

#include <QAbstractVideoFilter>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlError>
#include <QScopedPointer>
#include <QTest>
#include <QVariantList>
#include <QVariantMap>
#include <QVideoFrame>
#include <QVideoSurfaceFormat>
#include <cstring>
#include <memory>
#include <qrcodegen/qrcodegen.hpp>
#include <string>

namespace {

QString fromEnvironment(const char* name) { return QString::fromLocal8Bit(qgetenv(name)); }

// A white frame with the code drawn at 8 pixels a module and a quiet zone.
QImage codeImage(const std::string& text) {
  // The code's size follows from the text: the 20 characters used below need 25 modules a side at
  // this error correction level.
  const qrcodegen::QrCode code =
      qrcodegen::QrCode::encodeText(text.c_str(), qrcodegen::QrCode::Ecc::MEDIUM);
  const int scale = 8;
  const int border = 4;
  // The quiet zone lies on both sides, so 25 modules give (25 + 2 * 4) * 8 = 264 pixels, and the
  // frame becomes 424 x 344.
  const int side = (code.getSize() + 2 * border) * scale;
  QImage image(side + 160, side + 80, QImage::Format_RGB32);
  image.fill(Qt::white);
  // Each dark module becomes a square of 8 x 8 pixels. The offsets 80 and 40 are half of the extra
  // width and height, so the code sits in the middle; module (0, 0) starts at pixel (112, 72).
  for (int y = 0; y < code.getSize(); ++y)
    for (int x = 0; x < code.getSize(); ++x)
      if (code.getModule(x, y))
        for (int dy = 0; dy < scale; ++dy)
          for (int dx = 0; dx < scale; ++dx)
            image.setPixel(80 + (x + border) * scale + dx, 40 + (y + border) * scale + dy,
                           qRgb(0, 0, 0));
  return image;
}

// Creates the scanner from QML, finds its filter by object name and makes the runnable that feed()
// drives in place of a video output. Results are read from the scanner's properties.
class QrCodeScannerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine_.addImportPath(fromEnvironment("VELKOR_BUILD_DIR") + QStringLiteral("/bin"));
    engine_.addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(&engine_);
    component.setData(
        "import QtQuick 2.15\nimport VelkorQ 0.1\nimport VelkorQ.Components 0.1\n"
        "VelkorQrCodeScanner { width: 400; height: 400 }",
        QUrl::fromLocalFile(QStringLiteral("/scanner.qml")));
    scanner_.reset(component.create());
    // ADD_FAILURE records the errors but is not fatal, so the test body still runs after this
    // return. That is why each test first asserts that scanner_ is set.
    if (!scanner_) {
      for (const QQmlError& error : component.errors())
        ADD_FAILURE() << error.toString().toStdString();
      return;
    }
    filter_ = qobject_cast<QAbstractVideoFilter*>(
        scanner_->findChild<QObject*>(QStringLiteral("qrScannerFilter")));
    ASSERT_NE(filter_, nullptr);
    runnable_.reset(filter_->createFilterRunnable());
    ASSERT_NE(runnable_, nullptr);
  }

  void feed(const QImage& image) {
    // Camera frames arrive as packed pixels; 24-bit RGB is one the filter reads.
    const QImage converted = image.convertToFormat(QImage::Format_RGB888);
    // The frame takes the image's own bytes per line, so one copy of the whole buffer keeps the
    // rows aligned, padding included.
    QVideoFrame frame(int(converted.sizeInBytes()), converted.size(), converted.bytesPerLine(),
                      QVideoFrame::Format_RGB24);
    // bits() gives the pixels only while the frame is mapped, so the copy has to stand between
    // map() and unmap().
    frame.map(QAbstractVideoBuffer::WriteOnly);
    memcpy(frame.bits(), converted.constBits(), size_t(converted.sizeInBytes()));
    frame.unmap();
    const QVideoSurfaceFormat format(image.size(), QVideoFrame::Format_RGB24);
    runnable_->run(&frame, format, QVideoFilterRunnable::LastInChain);
  }

  // A missing property also reads as 0 here, so a renamed counter shows up as a wait that times
  // out.
  int intProperty(const char* name) const { return scanner_->property(name).toInt(); }

  // Members are destroyed from the last to the first: the runnable goes before the scanner that
  // holds its filter, and the scanner before its engine.
  QQmlEngine engine_;
  QScopedPointer<QObject> scanner_;
  QAbstractVideoFilter* filter_ = nullptr;
  std::unique_ptr<QVideoFilterRunnable> runnable_;
};

TEST_F(QrCodeScannerTest, ReadsACodeThenCountsAFrameWithoutOne) {
  ASSERT_TRUE(scanner_);
  const QImage image = codeImage("velkor://scan/0x1234");
  // The capture area spans the whole frame, so no part of the code is cut off.
  filter_->setProperty("captureRect", QRectF(QPointF(0, 0), image.size()));
  feed(image);
  // Waits for either outcome, so a code that cannot be read ends the wait early and fails on the
  // count below, not after ten seconds.
  ASSERT_TRUE(QTest::qWaitFor(
      [this] { return intProperty("tagsCount") + intProperty("failsCount") > 0; }, 10000));
  EXPECT_EQ(intProperty("tagsCount"), 1);
  EXPECT_EQ(scanner_->property("lastTag").toString(), QStringLiteral("velkor://scan/0x1234"));
  EXPECT_EQ(scanner_->property("currentTag").toString(), QStringLiteral("velkor://scan/0x1234"));

  QImage blank(400, 300, QImage::Format_RGB32);
  blank.fill(Qt::white);
  feed(blank);
  // A frame without a code raises the fail count and clears the current tag, while the last tag
  // and the tag count stay.
  ASSERT_TRUE(QTest::qWaitFor([this] { return intProperty("failsCount") > 0; }, 10000));
  EXPECT_EQ(intProperty("tagsCount"), 1);
  EXPECT_TRUE(scanner_->property("currentTag").toString().isEmpty());
  EXPECT_EQ(scanner_->property("lastTag").toString(), QStringLiteral("velkor://scan/0x1234"));
}

TEST_F(QrCodeScannerTest, WithoutACameraSaysSoAndSwitchesToAChosenDevice) {
  ASSERT_TRUE(scanner_);
  QObject* unavailable = scanner_->findChild<QObject*>(QStringLiteral("qrScannerUnavailable"));
  ASSERT_NE(unavailable, nullptr);
  EXPECT_TRUE(unavailable->property("visible").toBool());
  EXPECT_EQ(unavailable->property("text").toString(), QStringLiteral("Camera is not available"));

  // Two cameras, as the system would list them.
  QObject* d = scanner_->property("d").value<QObject*>();
  ASSERT_NE(d, nullptr);
  // Replaces the camera list in the scanner's inner object, so the choice between devices can be
  // tested on a machine that has none.
  d->setProperty("cameras",
                 QVariantList{QVariantMap{{"displayName", "Front"}, {"deviceId", "front-id"}},
                              QVariantMap{{"displayName", "Back"}, {"deviceId", "back-id"}}});
  QObject* choice = scanner_->findChild<QObject*>(QStringLiteral("qrScannerCameraChoice"));
  ASSERT_NE(choice, nullptr);
  EXPECT_TRUE(choice->property("visible").toBool());
  // The index is set first and the signal then sent by hand, as when a user picks the second
  // entry.
  choice->setProperty("currentIndex", 1);
  QMetaObject::invokeMethod(choice, "activated", Q_ARG(int, 1));
  // Only after the choice has rested 50 ms.
  EXPECT_TRUE(d->property("requestedDeviceId").toString().isEmpty());
  // The wait runs the event loop, which the delay needs to expire; the check above ran before any
  // events, so it still saw an empty id.
  EXPECT_TRUE(QTest::qWaitFor(
      [d] { return d->property("requestedDeviceId").toString() == QStringLiteral("back-id"); },
      2000));
}

}  // namespace
