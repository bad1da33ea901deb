// The offered pixmap and image-provider families: pixmaps made and filled
// through the flat interface, and a provider whose pixmaps the logic draws.
#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <QQuickImageProvider>
#include <string>

#include "image_support.h"
#include "qml_bridge/qb.h"

namespace velkor::test {
namespace {

// Views the handle as the QPixmap behind it, without a copy; the reference is valid only until the
// handle is deleted.
const QPixmap& qtPixmap(const QbPixmap* pixmap) {
  return *reinterpret_cast<const QPixmap*>(pixmap);
}

TEST(Pixmap, MadeFilledCopiedAndAssignedThroughTheFlatInterface) {
  QbPixmap* empty = qb_qpixmap_create();
  EXPECT_TRUE(qb_qpixmap_isNull(empty));

  // A QPixmap made with a size has undefined contents until it is filled, so the pixel is checked
  // only after the fill.
  QbPixmap* sized = qb_qpixmap_create_width_and_height(4, 3);
  qb_qpixmap_fill(sized, 10, 20, 30, 255);
  EXPECT_EQ(qtPixmap(sized).toImage().pixelColor(2, 1), QColor(10, 20, 30, 255));

  QbPixmap* copy = qb_qpixmap_create_qpixmap(sized);
  EXPECT_EQ(qtPixmap(copy).size(), QSize(4, 3));
  // A null source still yields a real handle, holding a null pixmap, that has to be deleted like
  // the others.
  QbPixmap* fromNull = qb_qpixmap_create_qpixmap(nullptr);
  EXPECT_TRUE(qb_qpixmap_isNull(fromNull));

  qb_qpixmap_assign(empty, sized);
  EXPECT_EQ(qtPixmap(empty).size(), QSize(4, 3));
  qb_qpixmap_assign(copy, nullptr);  // a null source makes a null pixmap
  EXPECT_TRUE(qb_qpixmap_isNull(copy));
  qb_qpixmap_assign(nullptr, sized);  // a null target is ignored

  // Loads into the handle that held a null pixmap; the size then comes from the data, 6 x 5.
  const QByteArray png = encodedImage(6, 5, "PNG");
  EXPECT_TRUE(qb_qpixmap_loadFromData(fromNull, reinterpret_cast<const unsigned char*>(png.data()),
                                      static_cast<uint32_t>(png.size())));
  EXPECT_EQ(qtPixmap(fromNull).size(), QSize(6, 5));
  const QByteArray junk("not an image");
  EXPECT_FALSE(qb_qpixmap_loadFromData(fromNull,
                                       reinterpret_cast<const unsigned char*>(junk.data()),
                                       static_cast<uint32_t>(junk.size())));

  // Assigning copied contents and never merged handles, so there are still four to delete, once
  // each.
  for (QbPixmap* pixmap : {empty, sized, copy, fromNull}) qb_qpixmap_delete(pixmap);
  qb_qpixmap_delete(nullptr);
}

// The logic side of a provider: draws a pixmap as wide as the id is long.
struct Drawn {
  // The callback is a plain function pointer without a context argument, so the id it saw is kept
  // in a static for the test to read.
  static std::string& lastId() {
    static std::string id;
    return id;
  }
  static void draw(const char* id, int32_t* width, int32_t* height, int32_t requestedWidth,
                   int32_t requestedHeight, QbPixmap* pixmap) {
    lastId() = id;
    const int32_t w = requestedWidth > 0 ? requestedWidth : static_cast<int32_t>(lastId().size());
    const int32_t h = requestedHeight > 0 ? requestedHeight : 2;
    // Draws into its own pixmap and assigns the result to the caller's, so it deletes only what it
    // created.
    QbPixmap* drawn = qb_qpixmap_create_width_and_height(w, h);
    qb_qpixmap_fill(drawn, 0, 0, 255, 255);
    qb_qpixmap_assign(pixmap, drawn);
    qb_qpixmap_delete(drawn);
    *width = w;
    *height = h;
  }
};

TEST(ImageProvider, AnswersThePixmapAndTheSizeTheCallbackLeft) {
  QbImageProvider* handle = qb_qquickimageprovider_create(&Drawn::draw);
  auto* provider = reinterpret_cast<QQuickImageProvider*>(handle);
  EXPECT_EQ(provider->imageType(), QQmlImageProviderBase::Pixmap);

  // QSize() is -1 x -1, so draw falls back to the id's length and a height of 2: "avatar" gives 6
  // x 2. "café" is four bytes in Latin-1 but five in UTF-8, so a width of 4 proves the encoding.
  const struct {
    const char* id;
    QSize requested;
    QSize expected;
  } cases[] = {
      {"avatar", QSize(), QSize(6, 2)},
      {"café", QSize(), QSize(4, 2)},  // the id reaches the callback in Latin-1
      {"x", QSize(8, 9), QSize(8, 9)},
  };
  for (const auto& c : cases) {
    // Starts out invalid, so a match shows that the callback's size was passed on.
    QSize reported;
    const QPixmap pixmap = provider->requestPixmap(QString::fromUtf8(c.id), &reported, c.requested);
    EXPECT_EQ(pixmap.size(), c.expected) << c.id;
    EXPECT_EQ(reported, c.expected) << c.id;
    EXPECT_EQ(QString::fromLatin1(Drawn::lastId().c_str()), QString::fromUtf8(c.id));
  }
  // An engine would own a provider added to it; this one never was, so the test deletes it.
  qb_qquickimageprovider_delete(handle);
  qb_qquickimageprovider_delete(nullptr);
}

}  // namespace
}  // namespace velkor::test
