#include "views/View.WidgetFailure.h"

#include "components/Component.StyleBook.h"
#include "core/Core.Clock.h"
#include "core/Core.Logging.h"
#include "views/View.Base.h"
#include "views/View.User.GroupsRequests.h"

#include <QtGui/QColor>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

TWidgetRetrieveFailure::TWidgetRetrieveFailure(TViewBase* AView, QVBoxLayout* AColumn, int AIndex, QString ACode, QString AMessageKey)
    : FView(AView), FCode(std::move(ACode)), FMessageKey(std::move(AMessageKey))
{
  FLabel = new QLabel(AColumn->parentWidget());
  FLabel->setObjectName(QStringLiteral("LabelError"));
  FLabel->setWordWrap(true);
  FLabel->setContentsMargins(0, 0, 0, 5);
  FLabel->hide();
  AColumn->insertWidget(AIndex, FLabel);
}

void TWidgetRetrieveFailure::Take(const QString& AErrorCodes)
{
  if (AErrorCodes.isEmpty())
    Clear();
  else
    Show(AErrorCodes);
}

void TWidgetRetrieveFailure::BeforeTick()
{
  if (FIsRetryDue && TClock::ElapsedMs() - FFailedAtMs > RetryAfterFailureMs && FView->GetWaitState() == 0) {
    FIsRetryDue = false;
    FView->SetLastStartDataRetrieve(0.0);
  }
}

void TWidgetRetrieveFailure::ApplyLook()
{
  const QColor red = QColor::fromRgba(FView->ThemeColor(QStringLiteral("font_red")));
  FLabel->setFont(TStyleBook::MakeFont(FView->BaseFontName(), 11));
  FLabel->setStyleSheet(QStringLiteral("QLabel#LabelError { color: %1; background: transparent; }").arg(red.name()));
}

void TWidgetRetrieveFailure::Show(const QString& AErrorCodes)
{
  const bool isNew = !IsFailed();
  FFailedAtMs = TClock::ElapsedMs();
  FIsRetryDue = true;
  try {
    FLabel->setText(ViewWidgetGrid::ErrorText(FView, AErrorCodes, FCode, FMessageKey));
    FLabel->setVisible(!FLabel->text().isEmpty());
  } catch (...) {
    LogCurrentException(ViewWidgetGrid::LogPrefix(FView, "ShowFailure"));
  }
  if (isNew) {
    FView->MakeError(AErrorCodes);
    return;
  }
  // The same failure again: the text in place says it; no toast every back-off.
  FView->HideWait();
  FView->EnableClicks();
}

void TWidgetRetrieveFailure::Clear()
{
  FFailedAtMs = -1;
  FIsRetryDue = false;
  FLabel->clear();
  FLabel->hide();
}
