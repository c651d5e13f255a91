// Shapes filled with a picture: the picture fills the whole shape at any size, a round shape
// keeps its corners clear, and a picture changed in place or a new size is drawn anew.
#include "components/Component.Shapes.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <gtest/gtest.h>

namespace ShapesTest {

// Left half red, right half blue.
QImage TwoColours(int AWidth, int AHeight)
{
  QImage image(AWidth, AHeight, QImage::Format_RGB32);
  QPainter painter(&image);
  painter.fillRect(0, 0, AWidth / 2, AHeight, Qt::red);
  painter.fillRect(AWidth / 2, 0, AWidth - AWidth / 2, AHeight, Qt::blue);
  return image;
}

QImage Render(QWidget* AWidget)
{
  QImage image(AWidget->size(), QImage::Format_ARGB32);
  image.fill(Qt::white);
  AWidget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
  return image;
}

TEST(Shapes, APictureFillIsScaledToTheShapeAndFollowsItsChanges)
{
  TRectangle shape;
  shape.SetIsStroke(false);
  shape.SetFillBitmap(TwoColours(300, 200));
  for (const QSize size : {QSize(120, 80), QSize(61, 90)}) {
    SCOPED_TRACE(size.width());
    shape.resize(size);
    const QImage image = Render(&shape);
    EXPECT_EQ(image.pixelColor(2, 2), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(2, size.height() - 3), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(size.width() - 3, 2), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(size.width() - 3, size.height() - 3), QColor(Qt::blue));
  }
  // Painted over in place: the next paint shows the new picture.
  QPainter(&shape.FillBitmapRef()).fillRect(0, 0, 300, 200, Qt::green);
  EXPECT_EQ(Render(&shape).pixelColor(2, 2), QColor(Qt::green));
  // A round shape leaves its corners to what lies below.
  shape.SetIsCircle(true);
  const QImage round = Render(&shape);
  EXPECT_EQ(round.pixelColor(1, 1), QColor(Qt::white));
  EXPECT_EQ(round.pixelColor(30, 45), QColor(Qt::green));
}

} // namespace ShapesTest
