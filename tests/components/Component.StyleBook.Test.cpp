// The theme style sheets draw the looks the controls name: the bookmark bar's and the dates
// strip's cards and handles, and the scroll arrows in their disabled state, in both themes.
#include "components/Component.StyleBook.h"

#include "Component.TestSupport.h"
#include "components/Component.BookmarkSelector.h"
#include "components/Component.DatesSelector.h"

#include <QtGui/QImage>
#include <QtWidgets/QToolButton>
#include <gtest/gtest.h>

namespace StyleBookTest {

// The widget drawn with its look over a plain background.
QImage Render(QWidget* AWidget, QColor ABackground)
{
  QImage image(AWidget->size(), QImage::Format_ARGB32);
  image.fill(ABackground);
  AWidget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren | QWidget::DrawWindowBackground);
  return image;
}

// How much of a picture differs from its background: the sum of the colour distances.
double Ink(const QImage& AImage, QColor ABackground)
{
  double ink = 0;
  for (int y = 0; y < AImage.height(); ++y)
    for (int x = 0; x < AImage.width(); ++x) {
      const QColor c = AImage.pixelColor(x, y);
      ink += std::abs(c.red() - ABackground.red()) + std::abs(c.green() - ABackground.green()) + std::abs(c.blue() - ABackground.blue());
    }
  return ink;
}

struct TThemeCase
{
  const char* Theme;
  QRgb ActiveBookmark;
  QRgb ActiveDate;
  QRgb Handle;
  QColor Background;
};

const TThemeCase ThemeCases[] = {
    {"light", 0xFFFFFFFF, 0xFFE8F4FB, 0xFF279CD9, QColor(0xF5, 0xF6, 0xF8)},
    {"dark", 0xFF444A58, 0xFF4E5566, 0xFF5BB8E8, QColor(0x44, 0x4A, 0x58)},
};

TEST(StyleBookTest, ThemeSheetsDrawTheSelectorsCardsAndHandles)
{
  for (const TThemeCase& c : ThemeCases) {
    SCOPED_TRACE(c.Theme);
    QWidget window;
    window.setStyleSheet(TStyleBook::Sheet(QLatin1String(c.Theme)));
    auto* bar = new TBookmarkSelector(&window);
    bar->setGeometry(0, 0, 600, 34);
    bar->AddCard(QStringLiteral("Projects"));
    bar->AddCard(QStringLiteral("Clients"));
    auto* dates = new TDatesSelector(&window);
    dates->setGeometry(0, 40, 600, 44);
    QList<TDateTime> days;
    for (int i = 0; i < 5; ++i) days << TDateTime(TDateTime::EncodeDate(2024, 5, 1).Value() + i);
    dates->SetDates(days);
    dates->SetMin(days.at(1));
    dates->SetMax(days.at(3));
    ComponentTestSupport::ShowAt(window, 600, 90);

    EXPECT_TRUE(bar->styleSheet().isEmpty()) << "the bar has no sheet of its own";
    EXPECT_TRUE(dates->styleSheet().isEmpty());
    QWidget* activeCard = bar->Card(bar->ActiveIndex());
    EXPECT_EQ(Render(activeCard, Qt::magenta).pixel(activeCard->width() / 3, 4), c.ActiveBookmark);
    QWidget* dateCard = dates->Card(2);
    EXPECT_EQ(Render(dateCard, Qt::magenta).pixel(2, 2), c.ActiveDate);
    auto* handle = dates->findChild<QWidget*>(QStringLiteral("FPanelMin"));
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(Render(handle, Qt::magenta).pixel(handle->width() / 2, handle->height() / 2), c.Handle);
  }
}

TEST(StyleBookTest, DisabledScrollArrowsAreFainterInBothThemes)
{
  for (const TThemeCase& c : ThemeCases) {
    for (const char* style : {"prevbuttonstyle", "nextbuttonstyle"}) {
      SCOPED_TRACE(testing::Message() << c.Theme << " " << style);
      QWidget window;
      window.setStyleSheet(TStyleBook::Sheet(QLatin1String(c.Theme)));
      auto* button = new QToolButton(&window);
      TStyleBook::SetStyleLookup(button, QLatin1String(style));
      button->setGeometry(0, 0, 24, 24);
      ComponentTestSupport::ShowAt(window, 40, 40);
      const double enabled = Ink(Render(button, c.Background), c.Background);
      button->setEnabled(false);
      const double disabled = Ink(Render(button, c.Background), c.Background);
      EXPECT_GT(enabled, 0);
      EXPECT_GT(disabled, 0) << "still drawn";
      EXPECT_LT(disabled, enabled * 0.6);
    }
  }
}

} // namespace StyleBookTest
