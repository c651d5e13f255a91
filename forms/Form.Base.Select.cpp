#include "forms/Form.Base.Select.h"

#include "components/Component.StyleBook.h"
#include "core/Core.Logging.h"

#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <algorithm>
#include <cmath>

TFormBaseSelect::TFormBaseSelect(QWidget*, RViewBase ARView) : QDialog(nullptr)
{
  setWindowTitle(QStringLiteral("Выбор"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  setModal(true);
  resize(460, 560);
  FTimerTasks = new QTimer(this);
  FTimerTasks->setInterval(TimerIntervalMs);
  connect(FTimerTasks, &QTimer::timeout, this, [this] { TimerTasksTimer(); });

  const RViewBase pickList = ViewClass<TViewBaseSelect>();
  RViewBase cls = ARView && ARView->InheritsFrom(pickList) ? ARView : pickList;
  FView = static_cast<TViewBaseSelect*>(cls->Create(this, nullptr));
  FView->setGeometry(0, 0, width(), FView->height());
  FView->InitializeView();
}

TFormBaseSelect::~TFormBaseSelect()
{
  if (FTimerTasks) FTimerTasks->stop();
  if (FView) {
    FView->setParent(nullptr);
    delete FView;
    FView = nullptr;
  }
}

void TFormBaseSelect::LogFailure(const char* AStep) const
{
  LogCurrentException(QStringLiteral("[") + QString::fromLatin1(metaObject()->className()) + u'.' +
                      QLatin1String(AStep) + QStringLiteral("] exception: "));
}

void TFormBaseSelect::ApplyTheme(const QString& AStyleBook, const QString& ATheme, const QString& ABaseFontName,
                                 int ABaseFontSize, const QString& ALocale)
{
  setStyleSheet(AStyleBook.isEmpty() ? TStyleBook::Sheet(ATheme) : AStyleBook);
  if (!FView) return;
  FView->SetTheme(ATheme);
  FView->SetBaseFontName(ABaseFontName);
  FView->SetBaseFontSize(ABaseFontSize);
  FView->SetLocale(ALocale);
}

const TSelectItems* TFormBaseSelect::SelectedItems() const
{
  return FView ? &FView->SelectedItems() : nullptr;
}

const TSelectItems* TFormBaseSelect::OrderedItems() const
{
  return FView ? &FView->OrderedItems() : nullptr;
}

int TFormBaseSelect::MinClientWidth() const
{
  if (!FView) return 300;
  constexpr int margins = 20;
  constexpr int gap = 5;
  int result = margins + FView->ButtonOk()->width() + FView->ButtonCancel()->width() + gap;
  if (FView->IsMultiSelect())
    result = std::max(result, margins + FView->ButtonSelectAll()->width() + FView->ButtonUnselectAll()->width() + gap);
  return (result / 2) * 2;
}

void TFormBaseSelect::UpdateClientWidth()
{
  if (!FView) return;
  const int w = std::max(MinClientWidth(), int(std::lround(FView->RetrieveContentWidth())));
  const int growth = w - width();
  const bool wasHandled = FIsResizeHandled;
  FIsResizeHandled = false;
  resize(w, height());
  FIsResizeHandled = wasHandled;
  move(x() - growth, y());
  FView->setGeometry(0, 0, w, FView->height());
}

bool TFormBaseSelect::StartModal(const QString& ATitle, const TSelectItems& AItems, bool AIsMultiSelect,
                                 bool AIsUnselect, bool AIsSelectOrder, bool AIsUpDownButtons,
                                 const TViewBaseSelect::TChangeEvent& AOnChange)
{
  try {
    if (!FView) return false;
    const int oldHeight = height();
    FView->SetIsInitialized(true);
    FView->ApplyScreenOptions();
    FView->ApplyDefaultValues();

    FView->SetTitle(ATitle);
    FView->SetIsMultiSelect(AIsMultiSelect);
    FView->SetIsUnselect(AIsUnselect);
    FView->SetIsSelectOrder(AIsSelectOrder);
    FView->SetIsUpDownButtons(AIsUpDownButtons);
    FView->SetItems(AItems);
    FView->SetOnChange(AOnChange);

    FView->EnableClicks();
    // The buttons take their widths first, so the narrowest width counts them.
    FView->ResizeView();
    UpdateClientWidth();
    FView->UpdateHeight();
    const int newHeight = FView->height();
    FIsResizeHandled = false;
    resize(width(), newHeight);
    FIsResizeHandled = true;
    // Placed above its control: the bottom edge stays.
    if (newHeight != oldHeight && TStyleBook::Tag(this) == 1) move(x(), y() + oldHeight - newHeight);
    FView->setGeometry(0, 0, width(), newHeight);

    FView->ResizeView();
    FView->BeforeSwitchToView();
    FTimerTasks->start();
    int result = QDialog::Rejected;
    try {
      result = exec();
    } catch (...) {
      FTimerTasks->stop();
      throw;
    }
    FTimerTasks->stop();
    return result == QDialog::Accepted;
  } catch (...) {
    LogFailure("StartModal");
    return false;
  }
}

void TFormBaseSelect::TimerTasksTimer()
{
  try {
    if (!FView) return;
    bool isOk = false;
    bool isCancel = false;
    FView->ScreenTasks(isOk, isCancel);
    if (!isOk && !isCancel) return;
    FTimerTasks->stop();
    if (isOk)
      accept();
    else
      reject();
  } catch (...) {
    LogFailure("TimerTasksTimer");
  }
}

void TFormBaseSelect::showEvent(QShowEvent* AEvent)
{
  QDialog::showEvent(AEvent);
  if (FIsShownOnce || !FView) return;
  FIsShownOnce = true;
  FIsClosedOnce = false;
  try {
    setWindowTitle(FView->GetTranslateTitle().isEmpty() ? QStringLiteral("Выбор") : FView->GetTranslateTitle());
    FView->BeforeSwitchToView();
    FView->AfterSwitchToView();
  } catch (...) {
    LogFailure("FormShow");
  }
}

void TFormBaseSelect::ViewClosed()
{
  // Every way of closing (OK, Cancel, Escape, the window's close box) ends here once.
  if (FIsClosedOnce) return;
  FIsClosedOnce = true;
  FIsShownOnce = false;
  try {
    FTimerTasks->stop();
    if (FView) {
      FView->BeforeSwitchFromView();
      FView->AfterSwitchFromView();
    }
  } catch (...) {
    LogFailure("FormClose");
  }
}

void TFormBaseSelect::done(int AResult)
{
  ViewClosed();
  QDialog::done(AResult);
}

void TFormBaseSelect::closeEvent(QCloseEvent* AEvent)
{
  ViewClosed();
  QDialog::closeEvent(AEvent);
}

void TFormBaseSelect::resizeEvent(QResizeEvent* AEvent)
{
  QDialog::resizeEvent(AEvent);
  if (!FIsResizeHandled || !FView) return;
  try {
    FView->setGeometry(0, 0, width(), FView->height());
    FView->ResizeView();
    if (width() != MinClientWidth()) UpdateClientWidth();
  } catch (...) {
    LogFailure("FormResize");
  }
}

void TFormBaseSelect::keyPressEvent(QKeyEvent* AEvent)
{
  // Escape acts on release; the press is consumed so the dialog does not close twice.
  if (AEvent->key() == Qt::Key_Escape) {
    AEvent->accept();
    return;
  }
  QDialog::keyPressEvent(AEvent);
}

void TFormBaseSelect::keyReleaseEvent(QKeyEvent* AEvent)
{
  if (AEvent->key() == Qt::Key_Escape) {
    AEvent->accept();
    reject();
    return;
  }
  QDialog::keyReleaseEvent(AEvent);
}
