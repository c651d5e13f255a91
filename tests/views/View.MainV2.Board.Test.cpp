// The home board in the smallest window: the first-run widgets fit the work area beside the menu
// (a widget wider than the area narrows, its contents following), and the width the user gave a
// widget survives the narrow window, in the config and when the window grows again.
#include "views/View.MainV2.h"

#include "views/View.WidgetGrid.h"

#include "components/Component.StyleBook.h"
#include "controllers/Controller.Broker.Http.h"
#include "controllers/Controller.Broker.h"
#include "forms/main/Form.Main.h"
#include "forms/main/Form.Main.Look.h"
#include "forms/main/Form.Main.Menu.h"
#include "models/Model.Auth.h"
#include "models/Model.User.h"
#include "support/Test.FormMain.h"
#include "support/Test.Guards.h"
#include "support/Test.Standin.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollArea>
#include <gtest/gtest.h>

namespace {

class MainV2BoardTest : public ::testing::Test
{
 protected:
  void SetUp() override
  {
    RegisterFormMainTranslates();
    TViewFactory::LazyRegisterViews();
    Broker = new TBroker();
    TUser user;
    user.SetId(1);
    user.SetLastName(QStringLiteral("Админов"));
    user.SetFirstName(QStringLiteral("Админ"));
    TAuth auth;
    auth.SetUser(&user);
    Broker->SetAuth(&auth);
    View = std::make_unique<TViewMainV2>(nullptr, Broker);
    View->SetIsInitialized(true);
    View->InitializeView();
    View->ApplyScreenOptions();
    View->ApplyDefaultValues();
  }
  void TearDown() override
  {
    View.reset();
    Broker->ChildTerminate();
    Broker->Terminate();
    EXPECT_TRUE(WaitUntil([] { return TBroker::LiveCount() == 0 && TBrokerWorkerThread::LiveCount() == 0; }, 10000));
  }
  // The view as large as the work area of a window of that size with the menu expanded.
  void ResizeWindow(int AWidth, int AHeight)
  {
    View->resize(AWidth - TFormMainMenu::ExpandedWidth, AHeight);
    View->show();
    QApplication::processEvents();
    View->ResizeView();
    QApplication::processEvents();
  }
  // Each widget's width as the board's config keeps it, by class.
  QHash<QString, int> SavedWidths() const
  {
    QHash<QString, int> widths;
    const QJsonArray items =
        QJsonDocument::fromJson(View->TViewBaseWidgets::GetConfig().toUtf8()).object().value(QStringLiteral("Config")).toObject().value(QStringLiteral("Items")).toArray();
    for (const QJsonValue& item : items)
      widths.insert(item.toObject().value(QStringLiteral("class")).toString(), item.toObject().value(QStringLiteral("width")).toInt());
    return widths;
  }
  QHash<QString, int> ShownWidths() const
  {
    QHash<QString, int> widths;
    for (const TViewBaseWidgets::TWidget& widget : View->GetWidgets())
      widths.insert(QString::fromLatin1(widget.View->metaObject()->className()), widget.Selection->width());
    return widths;
  }

  const TestGuards::TClockGuard Clock{QDateTime(QDate(2026, 12, 17), QTime(9, 0))};
  const TestGuards::TScopedValue<bool> Animations{&TStyleBook::IsAnimationsEnabled, &TStyleBook::SetIsAnimationsEnabled, false};
  TTestFormMain Form;
  TBroker* Broker = nullptr;
  std::unique_ptr<TViewMainV2> View;
};

TEST_F(MainV2BoardTest, AtTheSmallestWindowNoWidgetIsCutAndEachKeepsItsOwnWidth)
{
  // First run in a large window: the widgets take their own widths.
  ResizeWindow(1600, 1000);
  View->SetConfig(QString());
  QApplication::processEvents();
  View->ResizeView();
  QApplication::processEvents();
  ASSERT_GE(View->GetWidgets().size(), 4);
  const QHash<QString, int> own = ShownWidths();
  ASSERT_EQ(SavedWidths(), own);
  const QString wideConfig = View->TViewBaseWidgets::GetConfig();

  ResizeWindow(TFormMain::MinimumWidth, TFormMain::MinimumHeight);
  const QWidget* viewport = View->VertScrollBoxWidgets->viewport();
  ASSERT_LT(viewport->width(), *std::max_element(own.cbegin(), own.cend())) << "the smallest window must be narrower than the widest widget";
  for (const TViewBaseWidgets::TWidget& widget : View->GetWidgets()) {
    SCOPED_TRACE(widget.View->metaObject()->className());
    const QRect frame(widget.Selection->mapTo(viewport, QPoint(0, 0)), widget.Selection->size());
    EXPECT_GE(frame.left(), 0);
    EXPECT_LE(frame.right(), viewport->width() - 1);
    // The widget's screen follows its frame, and so does everything on it.
    const QRect content = widget.Selection->contentsRect();
    EXPECT_EQ(widget.View->geometry(), content);
    for (const QWidget* child : widget.View->findChildren<QWidget*>()) {
      if (!child->isVisibleTo(widget.View) || child->parentWidget() != widget.View->Container()) continue;
      EXPECT_LE(child->geometry().right(), widget.View->Container()->width() - 1) << child->objectName().toStdString();
    }
    // A grid's columns narrow with it: the last one ends inside the grid, not past its edge.
    for (const TWidgetGridView* grid : widget.View->findChildren<TWidgetGridView*>()) {
      int right = 0;
      int wanted = 0;
      for (int c = 0; c < grid->ColumnCount(); ++c)
        if (!grid->isColumnHidden(c)) {
          right += grid->columnWidth(c);
          wanted += int(grid->ColumnWidths(c));
        }
      EXPECT_LE(right, grid->viewport()->width());
      if (wanted > grid->viewport()->width()) {
        EXPECT_GT(right, grid->viewport()->width() - 4) << "the columns fill the grid";
      }
    }
  }
  // The narrow window changes nothing the user arranged: neither the widgets' widths nor their columns'.
  EXPECT_EQ(SavedWidths(), own);
  EXPECT_EQ(View->TViewBaseWidgets::GetConfig(), wideConfig);

  ResizeWindow(1600, 1000);
  EXPECT_EQ(ShownWidths(), own);
}

} // namespace
