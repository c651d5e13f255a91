// The side menu's own geometry: items keep their place when the menu's scroll bar comes and goes
// (it draws over the items' empty right margin), and the collapsed strip shows icons only.
#include "forms/main/Form.Main.h"

#include "forms/Form.Main.Fixture.h"
#include "forms/main/Form.Main.Menu.h"
#include "models/Model.Role.h"

#include <QtTest/QTest>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPixmap>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <gtest/gtest.h>

namespace {

// Every right of the menu with both grants: all sections are there and the menu overflows a short window.
void GrantAll(TRoleRights& ARights)
{
  for (const TMenuEntryDefinition& entry : MenuEntryDefinitions())
    for (int i = 0; i < entry.ItemCount; ++i) {
      if (!entry.Items[i].Right) continue;
      TRoleRight right;
      right.SetId(QString::fromLatin1(entry.Items[i].Right));
      right.SetIsView(true);
      right.SetIsAdmin(true);
      ARights.Add(&right);
    }
}

const QStringList SectionNames = {QStringLiteral("RectangleMenuItemAdd"),     QStringLiteral("RectangleMenuItemEmployees"),
                                  QStringLiteral("RectangleMenuItemOffice"),  QStringLiteral("RectangleMenuItemClients"),
                                  QStringLiteral("RectangleMenuItemFinance"), QStringLiteral("RectangleMenuItemAdmin")};

class FormMainMenuRailTest : public ::testing::Test
{
 protected:
  void Make(const QSize& ASize)
  {
    Form = Window.Make(ASize);
    Menu = Form->Menu();
    Scroll = Menu->findChild<QScrollArea*>(QStringLiteral("VertScrollBoxMenuInner"));
    ASSERT_NE(Scroll, nullptr);
    TRoleRights rights;
    GrantAll(rights);
    Form->ApplyRoleRightsToMenu(&rights);
    Menu->show();
    QApplication::processEvents();
  }
  // Where an item's left edge and its label are drawn, in the menu's own coordinates.
  QPoint ItemAt(const QString& AName) const { return Menu->Item(AName)->mapTo(Menu, QPoint(0, 0)); }
  int LabelX(const QString& AName) const { return Menu->ItemLabel(AName)->mapTo(Menu, QPoint(0, 0)).x(); }

  TFormMainFixture Window;
  TFormMain* Form = nullptr;
  TFormMainMenu* Menu = nullptr;
  QScrollArea* Scroll = nullptr;
};

TEST_F(FormMainMenuRailTest, ItemsKeepTheirPlaceWhenTheScrollBarAppearsAndSectionsOpen)
{
  Make(QSize(1200, 1000));
  const QStringList probes = {QStringLiteral("RectangleMenuItemMain"), QStringLiteral("RectangleMenuItemProjects"),
                              QStringLiteral("RectangleMenuItemClientCompanies"), QStringLiteral("RectangleMenuItemUsers")};
  ASSERT_FALSE(Scroll->verticalScrollBar()->isVisible());
  QHash<QString, int> itemX;
  QHash<QString, int> labelX;
  for (const QString& name : probes) {
    itemX.insert(name, ItemAt(name).x());
    labelX.insert(name, LabelX(name));
  }
  // Every section opened: far taller than the window, so the scroll bar shows; each opening brings
  // its section's bottom into view.
  for (const QString& section : SectionNames) {
    Menu->ToggleSection(section);
    QApplication::processEvents();
  }
  Menu->AdminMoreClick();
  QApplication::processEvents();
  ASSERT_TRUE(Scroll->verticalScrollBar()->isVisible());
  EXPECT_GT(Scroll->verticalScrollBar()->value(), 0);
  // The scroll bar reserves no room and scrolls nothing sideways.
  EXPECT_EQ(Scroll->horizontalScrollBar()->value(), 0);
  for (const QString& name : probes) {
    SCOPED_TRACE(name.toStdString());
    EXPECT_EQ(ItemAt(name).x(), itemX.value(name));
    EXPECT_EQ(LabelX(name), labelX.value(name));
  }
  // Wheel turns, also sideways, move the items up and down only.
  QWheelEvent wheel(QPointF(20, 20), Scroll->viewport()->mapToGlobal(QPointF(20, 20)), QPoint(), QPoint(-120, -120), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(Scroll->viewport(), &wheel);
  EXPECT_EQ(Scroll->horizontalScrollBar()->value(), 0);
  EXPECT_EQ(ItemAt(QStringLiteral("RectangleMenuItemMain")).x(), itemX.value(QStringLiteral("RectangleMenuItemMain")));
}

// The part of a control that is on display in the menu's viewport: clipped by every parent.
QRect ShownRect(const QWidget* AControl, const QWidget* AViewport)
{
  QRect shown(AControl->mapTo(AViewport, QPoint(0, 0)), AControl->size());
  for (const QWidget* parent = AControl->parentWidget(); parent && parent != AViewport; parent = parent->parentWidget())
    shown &= QRect(parent->mapTo(AViewport, QPoint(0, 0)), parent->size());
  return shown & AViewport->rect();
}

TEST_F(FormMainMenuRailTest, CollapsedStripShowsPicturesOnlyNoTextAndNoBareBullets)
{
  Make(QSize(1200, 700));
  // Sections left open before the collapse, and one opened through the API in the strip: the
  // bottom of a section brought into view must not scroll the strip sideways.
  Menu->ToggleSection(QStringLiteral("RectangleMenuItemClients"));
  Menu->ToggleSection(QStringLiteral("RectangleMenuItemEmployees"));
  Form->SetMenuCollapsed(true);
  QApplication::processEvents();
  ASSERT_EQ(Menu->width(), TFormMainMenu::CollapsedWidth);
  EXPECT_EQ(Scroll->horizontalScrollBar()->value(), 0);
  const QWidget* viewport = Scroll->viewport();
  for (QLabel* label : Scroll->widget()->findChildren<QLabel*>()) {
    if (!label->isVisibleTo(Menu) || label->text().isEmpty()) continue;
    const QRect shown = ShownRect(label, viewport);
    // Not a single pixel column of any caption inside the strip.
    EXPECT_TRUE(shown.isEmpty()) << label->objectName().toStdString() << " \"" << label->text().toStdString() << "\" shows at x "
                                 << shown.x() << ", " << shown.width() << " px wide";
  }
  // No item of a section stands in the strip as a bare bullet; top-level items keep their pictures.
  for (const QString& name : {QStringLiteral("RectangleMenuItemClientCompanies"), QStringLiteral("RectangleMenuItemClientPeoples"),
                              QStringLiteral("RectangleMenuItemEmployeesSubordinates"), QStringLiteral("RectangleMenuItemPayrolls")}) {
    SCOPED_TRACE(name.toStdString());
    EXPECT_TRUE(ShownRect(Menu->Item(name), viewport).isEmpty());
  }
  for (const QString& name : {QStringLiteral("RectangleMenuItemMain"), QStringLiteral("RectangleMenuItemProjects")}) {
    const QWidget* icon = Menu->Item(name)->findChild<QWidget*>(name + QStringLiteral("Icon"));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(ShownRect(icon, viewport).size(), icon->size()) << name.toStdString();
    // The strip names an item when the pointer rests on it.
    EXPECT_EQ(Menu->Item(name)->toolTip(), Menu->ItemLabel(name)->text());
  }

  // A section header clicked in the strip brings the menu back with that section open.
  Menu->ToggleSection(QStringLiteral("RectangleMenuItemOffice"));
  QApplication::processEvents();
  EXPECT_EQ(Scroll->horizontalScrollBar()->value(), 0);
  QTest::mouseClick(Menu->Item(QStringLiteral("RectangleMenuItemClients")), Qt::LeftButton, Qt::NoModifier, QPoint(20, 25));
  QApplication::processEvents();
  EXPECT_FALSE(Form->IsMenuCollapsed());
  EXPECT_EQ(Menu->width(), TFormMainMenu::ExpandedWidth);
  EXPECT_TRUE(Menu->IsSectionExpanded(QStringLiteral("RectangleMenuItemClients")));
  EXPECT_TRUE(Menu->Item(QStringLiteral("RectangleMenuItemMain"))->toolTip().isEmpty());
}

TEST_F(FormMainMenuRailTest, TheWindowGoesNoSmallerThanTheSizeTheHomeHeaderIsCheckedAt)
{
  Make(QSize(600, 400));
  // A screen narrower than the minimum (the test screen may be) still holds the whole window.
  const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
  const QSize least(qMin(int(TFormMain::MinimumWidth), work.width()), qMin(int(TFormMain::MinimumHeight), work.height()));
  Form->showNormal();
  Form->resize(600, 400);
  QApplication::processEvents();
  EXPECT_EQ(Form->size(), least);
  // The work area beside the expanded menu is what the home header's check uses.
  EXPECT_EQ(Form->RectangleWorkArea->width(), least.width() - TFormMainMenu::ExpandedWidth);
}

// The menu's scroll bar is the thin bar of the theme: 6 px, no arrows, a handle in the theme's
// muted colour over the menu's own background, never the platform's wide light bar.
class FormMainMenuScrollBarTest : public FormMainMenuRailTest, public ::testing::WithParamInterface<const char*>
{
};

TEST_P(FormMainMenuScrollBarTest, IsTheThinThemedBar)
{
  Make(QSize(1200, 700));
  Form->ApplyTheme(QString::fromLatin1(GetParam()), Form->BaseFontName(), Form->BaseFontSize());
  for (const QString& section : SectionNames) Menu->ToggleSection(section);
  QApplication::processEvents();
  QScrollBar* bar = Scroll->verticalScrollBar();
  ASSERT_TRUE(bar->isVisible());
  EXPECT_EQ(bar->width(), 6);
  EXPECT_EQ(bar->sizeHint().width(), 6);
  const bool isDark = QString::fromLatin1(GetParam()) == QLatin1String("dark");
  const QColor handle(isDark ? "#9AA5B8" : "#90A0B7");
  // The handle at the top (the menu is scrolled to its start), the groove below it shows the menu.
  bar->setValue(0);
  QApplication::processEvents();
  const QImage shot = Menu->grab().toImage();
  const auto at = [&](int AY) { return shot.pixelColor(bar->mapTo(Menu, QPoint(3, AY)) * shot.devicePixelRatio()); };
  EXPECT_EQ(at(10).name(), handle.name());
  const QColor groove = at(bar->height() - 3);
  const QColor beside = shot.pixelColor(bar->mapTo(Menu, QPoint(-20, bar->height() - 3)) * shot.devicePixelRatio());
  EXPECT_EQ(groove.name(), beside.name()) << "the groove draws over the menu's background";
  EXPECT_EQ(isDark, groove.lightness() < 128) << groove.name().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Themes, FormMainMenuScrollBarTest, ::testing::Values("light", "dark"),
                         [](const ::testing::TestParamInfo<const char*>& AInfo) { return std::string(AInfo.param); });

} // namespace
