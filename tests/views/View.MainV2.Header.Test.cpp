// The home screen's header in a narrow window: every caption is whole, cut with "…" or wrapped,
// never clipped, and nothing draws over the photo, down to the window's minimum size.
#include "views/View.MainV2.h"

#include "components/Component.ElidedLabel.h"
#include "components/Component.StyleBook.h"
#include "controllers/Controller.Broker.Http.h"
#include "core/Core.Platform.h"
#include "controllers/Controller.Broker.h"
#include "forms/main/Form.Main.h"
#include "forms/main/Form.Main.Look.h"
#include "forms/main/Form.Main.Menu.h"
#include "models/Model.Auth.h"
#include "models/Model.User.h"
#include "support/Test.FormMain.h"
#include "support/Test.Guards.h"
#include "support/Test.Standin.h"

#include <QtGui/QImage>
#include <QtGui/QPixmap>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <gtest/gtest.h>

namespace {

struct THeaderCase
{
  const char* Name;
  int WindowWidth;
  const char* Theme;
  const char* LastName;
  const char* FirstName;
  const char* Email;
};

class MainV2HeaderTest : public ::testing::TestWithParam<THeaderCase>
{
 protected:
  void SetUp() override
  {
    RegisterFormMainTranslates();
    TViewFactory::LazyRegisterViews();
  }
  void TearDown() override
  {
    View.reset();
    if (Broker) {
      Broker->ChildTerminate();
      Broker->Terminate();
      EXPECT_TRUE(WaitUntil([] { return TBroker::LiveCount() == 0 && TBrokerWorkerThread::LiveCount() == 0; }, 10000));
    }
  }

  // The home screen for the case, as large as the work area beside the expanded menu.
  void MakeView(const THeaderCase& c)
  {
    Broker = new TBroker();
    TUser& user = User;
    user.SetId(1);
    user.SetLastName(QString::fromUtf8(c.LastName));
    user.SetFirstName(QString::fromUtf8(c.FirstName));
    user.SetEmail(QString::fromUtf8(c.Email));
    TAuth auth;
    auth.SetUser(&user);
    Broker->SetAuth(&auth);

    View = std::make_unique<TViewMainV2>(nullptr, Broker);
    View->SetIsInitialized(true);
    View->SetTheme(QString::fromLatin1(c.Theme));
    // The program's own interface font on this platform, as the window gives it.
    View->SetBaseFontName(PlatformFontName(QStringLiteral("Segoe UI")));
    View->InitializeView();
    View->ApplyScreenOptions();
    View->ApplyDefaultValues();
    View->resize(c.WindowWidth - TFormMainMenu::ExpandedWidth, 600);
    View->show();
    QApplication::processEvents();
    View->ResizeView();
    QApplication::processEvents();
  }

  const TestGuards::TClockGuard Clock{QDateTime(QDate(2026, 12, 17), QTime(9, 0))};
  const TestGuards::TScopedValue<bool> Animations{&TStyleBook::IsAnimationsEnabled, &TStyleBook::SetIsAnimationsEnabled, false};
  TTestFormMain Form;
  TBroker* Broker = nullptr;
  TUser User;
  std::unique_ptr<TViewMainV2> View;
};

// A control's rectangle in the header's coordinates, clipped by each parent on the way.
QRect ShownIn(const QWidget* AControl, const QWidget* AHeader)
{
  QRect shown(AControl->mapTo(AHeader, QPoint(0, 0)), AControl->size());
  for (const QWidget* parent = AControl->parentWidget(); parent && parent != AHeader; parent = parent->parentWidget())
    shown &= QRect(parent->mapTo(AHeader, QPoint(0, 0)), parent->size());
  return shown & AHeader->rect();
}

TEST_P(MainV2HeaderTest, EveryCaptionIsWholeElidedOrWrappedAndNothingCoversThePhoto)
{
  const THeaderCase& c = GetParam();
  MakeView(c);
  const TUser& user = User;

  const QWidget* header = View->PanelHeader;
  const QString fullName = user.Title().trimmed();
  ASSERT_FALSE(fullName.isEmpty());
  EXPECT_EQ(View->LabelUser->FullText(), fullName);
  int captions = 0;
  for (const QLabel* label : header->findChildren<QLabel*>()) {
    if (!label->isVisibleTo(View.get()) || label->text().isEmpty()) continue;
    ++captions;
    SCOPED_TRACE(label->objectName().toStdString() + " \"" + label->text().toStdString() + "\"");
    const QFontMetrics metrics(label->font());
    const int room = label->contentsRect().width();
    if (label->wordWrap()) {
      // Wrapped: every word fits the width and all lines fit the height.
      for (const QString& word : label->text().split(QLatin1Char(' '), Qt::SkipEmptyParts)) EXPECT_LE(metrics.horizontalAdvance(word), room);
      EXPECT_LE(label->heightForWidth(label->width()), label->height());
    } else {
      EXPECT_LE(metrics.horizontalAdvance(label->text()), room);
      if (const auto* elided = qobject_cast<const TElidedLabel*>(label); elided && elided->IsElided()) {
        EXPECT_TRUE(label->text().endsWith(QChar(0x2026)));
        EXPECT_TRUE(elided->FullText().startsWith(label->text().chopped(1)));
        EXPECT_EQ(label->toolTip(), elided->FullText());
      }
    }
    // Not cut by a parent or the header's edge.
    EXPECT_EQ(ShownIn(label, header).size(), label->size());
  }
  EXPECT_GE(captions, 7);
  // The photo stands clear of the name and the e-mail, and the parts of the row do not overlap.
  const QRect photo = ShownIn(View->LayoutPhoto, header);
  EXPECT_EQ(photo.size(), View->LayoutPhoto->size());
  for (const QWidget* text : {static_cast<QWidget*>(View->LabelUser), static_cast<QWidget*>(View->LabelEmail)})
    EXPECT_FALSE(QRect(text->mapTo(header, QPoint(0, 0)), text->size()).intersects(photo)) << text->objectName().toStdString();
  QList<QRect> row;
  for (const QWidget* part : View->LayoutHeader->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    if (part->isVisibleTo(View.get())) row << part->geometry();
  for (int i = 0; i < row.size(); ++i)
    for (int j = i + 1; j < row.size(); ++j) EXPECT_FALSE(row[i].intersects(row[j])) << i << " and " << j;
  // The name keeps a readable start even at the minimum size.
  EXPECT_GE(View->LabelUser->text().size(), qMin<qsizetype>(fullName.size(), 4)) << View->LabelUser->text().toStdString() << " of " << fullName.toStdString();
}

TEST_P(MainV2HeaderTest, EachCounterDrawsItsColouredCircleInEitherTheme)
{
  MakeView(GetParam());
  // The header alone: the welcome hint's shade over the screen is no part of it.
  const QWidget* header = View->PanelHeader;
  const QImage shot = View->PanelHeader->grab().toImage();
  const QPair<const TRectangle*, quint32> circles[] = {
      {View->CircleProjectCount, 0xFF2ED47A}, {View->CircleCollobrateProjectCount, 0xFFFFB946}, {View->CircleSubordinateProjectCount, 0xFFF7685B}};
  for (const auto& [circle, colour] : circles) {
    SCOPED_TRACE(circle->objectName().toStdString());
    ASSERT_TRUE(circle->isVisibleTo(View.get()));
    // Inside the circle, above the number: the counter's own colour, whatever the theme's background.
    const QPoint inside = circle->mapTo(header, QPoint(circle->width() / 2, 5)) * shot.devicePixelRatio();
    EXPECT_EQ(shot.pixelColor(inside).name(), QColor::fromRgba(colour).name());
    // Outside it, in the corner of its square: the header's background, so the circle is round.
    EXPECT_NE(shot.pixelColor(circle->mapTo(header, QPoint(1, 1)) * shot.devicePixelRatio()).name(), QColor::fromRgba(colour).name());
  }
}

// A window asked for at 1000 x 700 is held at the minimum width when that is wider.
const int MinimumWidth = TFormMain::MinimumWidth;
const int Asked1000 = qMax(1000, MinimumWidth);

INSTANTIATE_TEST_SUITE_P(
    Widths, MainV2HeaderTest,
    ::testing::Values(THeaderCase{"Asked1000Light", Asked1000, "light", "Админов", "Админ", "admin@demo.local"},
                      THeaderCase{"Asked1000Dark", Asked1000, "dark", "Админов", "Админ", "admin@demo.local"},
                      THeaderCase{"MinimumShortName", MinimumWidth, "light", "Ли", "Ян", "li@x.io"},
                      THeaderCase{"MinimumDarkLongName", MinimumWidth, "dark", "Константинопольская-Преображенская", "Александра",
                                  "aleksandra.konstantinopolskaya-preobrazhenskaya@north.example.com"},
                      THeaderCase{"Wide", 1600, "light", "Админов", "Админ", "admin@demo.local"}),
    [](const ::testing::TestParamInfo<THeaderCase>& AInfo) { return std::string(AInfo.param.Name); });

} // namespace
