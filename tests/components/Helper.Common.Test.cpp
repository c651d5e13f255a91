#include "components/Helper.Common.h"

#include "Component.TestSupport.h"
#include "core/Core.ErrorReporting.h"
#include "core/Core.Object.h"

#include <gtest/gtest.h>

#include <QtCore/QPointer>
#include <QtGui/QFontMetricsF>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QVBoxLayout>

namespace HelperCommonTest {

using ComponentTestSupport::ShowAt;
using ComponentTestSupport::TLogCapture;

// Records whether the edit lost the focus while it was still whole (still in its layout).
class TFocusWatch : public QObject
{
 public:
  explicit TFocusWatch(QLayout* ALayout) : FLayout(ALayout) {}
  bool IsLostWhileWhole = false;

 protected:
  bool eventFilter(QObject* AWatched, QEvent* AEvent) override
  {
    if (AEvent->type() == QEvent::FocusOut) IsLostWhileWhole = FLayout->indexOf(static_cast<QWidget*>(AWatched)) >= 0;
    return false;
  }

 private:
  QLayout* FLayout;
};

// An edit whose focus handling lets an exception out once, while its focus is being taken off
// (the announcement that the focus is about to go, which comes before Qt changes anything).
class TRaisingEdit : public QLineEdit
{
 public:
  using QLineEdit::QLineEdit;

 protected:
  bool event(QEvent* AEvent) override
  {
    if (AEvent->type() == QEvent::FocusAboutToChange && FIsFailing) {
      FIsFailing = false;
      throw EConvertError(QStringLiteral("focus"));
    }
    return QLineEdit::event(AEvent);
  }

 private:
  bool FIsFailing = true;
};

// An edit whose focus-out work fails once, the way every handler is written: the exception
// stays inside the handler, which logs it.
class TFailingEdit : public QLineEdit
{
 public:
  using QLineEdit::QLineEdit;
  static QString LogPrefix() { return QStringLiteral("[TFailingEdit.EditExit] exception: "); }

 protected:
  void focusOutEvent(QFocusEvent* AEvent) override
  {
    QLineEdit::focusOutEvent(AEvent);
    RunHandler(LogPrefix(), [this] {
      if (FIsFailing) {
        FIsFailing = false;
        throw EConvertError(QStringLiteral("focus"));
      }
    });
  }

 private:
  bool FIsFailing = true;
};

class HelperCommonTest : public ::testing::Test
{
 protected:
  void SetUp() override
  {
    FHost = std::make_unique<QWidget>();
    FLayout = new QVBoxLayout(FHost.get());
  }
  // Shows the host as the active window, so that its controls can take the focus.
  void Activate()
  {
    ShowAt(*FHost, 200, 120);
    FHost->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(FHost.get()));
  }

  std::unique_ptr<QWidget> FHost;
  QVBoxLayout* FLayout = nullptr;
};

TEST_F(HelperCommonTest, NullIsIgnoredWithoutALogLine)
{
  TLogCapture log;
  SafeFree(static_cast<QWidget*>(nullptr));
  SafeFree(static_cast<QLineEdit*>(nullptr));
  SafeFree(static_cast<QLayout*>(nullptr));
  InternalSafeFree(nullptr);
  EXPECT_TRUE(log.Lines().isEmpty());
}

TEST_F(HelperCommonTest, AControlLeavesItsLayoutBeforeItIsFreed)
{
  auto* first = new QLabel(QStringLiteral("first"));
  QPointer<QLabel> second = new QLabel(QStringLiteral("second"));
  FLayout->addWidget(first);
  FLayout->addWidget(second);
  TLogCapture log;
  SafeFree(second.data());
  EXPECT_TRUE(second.isNull());
  EXPECT_EQ(FLayout->count(), 1);
  EXPECT_EQ(FLayout->itemAt(0)->widget(), first);
  EXPECT_TRUE(log.Lines().isEmpty());
}

TEST_F(HelperCommonTest, AnEditLosesTheFocusWhileItIsStillWhole)
{
  auto* other = new QLineEdit;
  QPointer<QLineEdit> edit = new QLineEdit;
  FLayout->addWidget(other);
  FLayout->addWidget(edit);
  Activate();
  edit->setFocus();
  ASSERT_TRUE(edit->hasFocus());
  TFocusWatch watch(FLayout);
  edit->installEventFilter(&watch);
  SafeFree(edit.data());
  EXPECT_TRUE(edit.isNull());
  EXPECT_TRUE(watch.IsLostWhileWhole);
  EXPECT_EQ(FLayout->count(), 1);
}

TEST_F(HelperCommonTest, ALayoutLeavesTheLayoutHoldingIt)
{
  QPointer<QHBoxLayout> inner = new QHBoxLayout;
  FLayout->addLayout(inner);
  inner->addWidget(new QLabel(QStringLiteral("in a row")));
  SafeFree(inner.data());
  EXPECT_TRUE(inner.isNull());
  EXPECT_EQ(FLayout->count(), 0);

  // A widget's own layout is unhooked from the widget.
  QPointer<QVBoxLayout> top = FLayout;
  SafeFree(FLayout);
  EXPECT_TRUE(top.isNull());
  EXPECT_EQ(FHost->layout(), nullptr);
}

TEST_F(HelperCommonTest, AnEditIsFreedEvenWhenTakingTheFocusOffRaises)
{
  QPointer<QLineEdit> edit = new TRaisingEdit;
  FLayout->addWidget(new QLineEdit);
  FLayout->addWidget(edit);
  Activate();
  edit->setFocus();
  ASSERT_TRUE(edit->hasFocus());
  TLogCapture log;
  SafeFree(edit.data());
  EXPECT_EQ(log.Lines(), QStringList{QStringLiteral("[SafeFree(TEdit)] exception: EConvertError, detail: focus")});
  // Not left alive and visible in the screen.
  EXPECT_TRUE(edit.isNull());
  EXPECT_EQ(FLayout->count(), 1);
}

TEST_F(HelperCommonTest, AFocusOutFailureStaysInTheEditsHandlerAndTheEditIsFreed)
{
  QPointer<QLineEdit> edit = new TFailingEdit;
  FLayout->addWidget(new QLineEdit);
  FLayout->addWidget(edit);
  Activate();
  edit->setFocus();
  ASSERT_TRUE(edit->hasFocus());
  TLogCapture log;
  SafeFree(edit.data());
  EXPECT_EQ(log.Lines(), QStringList{TFailingEdit::LogPrefix() + QStringLiteral("EConvertError, detail: focus")});
  EXPECT_TRUE(edit.isNull());
  EXPECT_EQ(FLayout->count(), 1);
  EXPECT_EQ(QApplication::focusWidget(), nullptr);
}

// ---------------------------------------------------------------------------------------------

TTextSettings Settings(int APixelSize, bool AWordWrap = false, TTextTrimming ATrimming = TTextTrimming::None)
{
  TTextSettings result;
  result.Font = QFont(QStringLiteral("DejaVu Sans"));
  result.Font.setPixelSize(APixelSize);
  result.WordWrap = AWordWrap;
  result.Trimming = ATrimming;
  return result;
}

TEST(HelperCommonMeasureTest, TheAppendedPeriodMakesTrailingBlanksAndEmptyTextsCount)
{
  const TTextSettings settings = Settings(14);
  EXPECT_GT(MeasureTextWidth(QStringLiteral("ab "), settings), MeasureTextWidth(QStringLiteral("ab"), settings));
  EXPECT_GT(MeasureTextWidth(QString(), settings), 0);
  EXPECT_GT(MeasureTextHeight(QString(), settings), 0);
  // The measure is at least the text's own advance: nothing is cut off.
  const QFontMetricsF metrics(settings.Font);
  EXPECT_GE(MeasureTextWidth(QStringLiteral("WWWW"), settings), metrics.horizontalAdvance(QStringLiteral("WWWW.")));
  EXPECT_GT(MeasureTextWidth(QStringLiteral("WWWW"), Settings(20)), MeasureTextWidth(QStringLiteral("WWWW"), settings));
}

TEST(HelperCommonMeasureTest, WrappingAndTrimmingKeepTheTextWithinTheLimit)
{
  const QString text = QStringLiteral("a sentence that is much longer than one hundred pixels");
  const double lineHeight = MeasureTextHeight(text, Settings(14));
  const double naturalWidth = MeasureTextWidth(text, Settings(14));
  ASSERT_GT(naturalWidth, 100);

  struct TCase { const char* Name; TTextSettings Settings; double Limit; bool IsWithin; bool IsTaller; };
  const TCase cases[] = {
      {"wrapped", Settings(14, true), 100, true, true},
      {"trimmed by word", Settings(14, false, TTextTrimming::Word), 100, true, false},
      {"trimmed by character", Settings(14, false, TTextTrimming::Character), 100, true, false},
      {"neither: one long line", Settings(14), 100, false, false},
      {"a limit below 1 is no limit", Settings(14, true), 0.5, false, false},
  };
  for (const TCase& c : cases) {
    double width = 0, height = 0;
    MeasureText(text, c.Settings, c.Limit, width, height);
    EXPECT_EQ(width <= c.Limit, c.IsWithin) << c.Name << " " << width;
    EXPECT_EQ(height > lineHeight, c.IsTaller) << c.Name << " " << height;
    EXPECT_GT(width, 0) << c.Name;
  }
}

TEST(HelperCommonMeasureTest, LabelsAreMeasuredWithTheFontTheirStyleGives)
{
  QWidget host;
  host.setStyleSheet(QStringLiteral("QLabel { font-size: 30px; }"));
  auto* label = new QLabel(QStringLiteral("Wide"), &host);
  label->setAlignment(Qt::AlignRight | Qt::AlignBottom);
  label->setWordWrap(true);
  const TTextSettings settings = TTextSettings::FromLabel(label, TTextTrimming::Word);
  EXPECT_EQ(settings.Font.pixelSize(), 30);
  EXPECT_EQ(settings.HorzAlign, Qt::AlignRight);
  EXPECT_EQ(settings.VertAlign, Qt::AlignBottom);
  EXPECT_TRUE(settings.WordWrap);
  EXPECT_EQ(settings.Trimming, TTextTrimming::Word);
  EXPECT_GT(MeasureTextWidth(label->text(), settings), MeasureTextWidth(label->text(), Settings(14)));
}

}  // namespace HelperCommonTest
