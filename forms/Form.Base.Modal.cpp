#include "forms/Form.Base.Modal.h"

#include "components/Component.StyleBook.h"
#include "core/Core.Logging.h"
#include "views/View.Base.h"

#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>

TFormBaseModal::TFormBaseModal(const QSize& ASize) : QDialog(nullptr)
{
  setWindowTitle(QStringLiteral("Выбор"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  setModal(true);
  resize(ASize);
  FTimerTasks = new QTimer(this);
  FTimerTasks->setObjectName(QStringLiteral("TimerTasks"));
  FTimerTasks->setInterval(TimerIntervalMs);
  connect(FTimerTasks, &QTimer::timeout, this, [this] { TimerTasksTimer(); });
}

TFormBaseModal::~TFormBaseModal()
{
  FreeScreen();
}

TViewBase* TFormBaseModal::HostScreen(RViewBase AClass, TBroker* ABroker)
{
  FScreen = AClass->Create(this, ABroker);
  return FScreen;
}

void TFormBaseModal::FreeScreen()
{
  FTimerTasks->stop();
  // The screen leaves the form first and is freed even when freeing fails half-way.
  TViewBase* screen = FScreen;
  FScreen = nullptr;
  if (!screen) return;
  try {
    screen->setParent(nullptr);
    delete screen;
  } catch (...) {
    LogFailure("FormDestroy");
  }
}

void TFormBaseModal::LogFailure(const char* AStep) const
{
  LogCurrentException(QStringLiteral("[") + QString::fromLatin1(metaObject()->className()) + QLatin1Char('.') +
                      QLatin1String(AStep) + QStringLiteral("] exception: "));
}

void TFormBaseModal::ApplyTheme(const QString& AStyleBook, const QString& ATheme, const QString& ABaseFontName,
                                int ABaseFontSize, const QString& ALocale)
{
  setStyleSheet(AStyleBook.isEmpty() ? TStyleBook::Sheet(ATheme) : AStyleBook);
  if (!FScreen) return;
  FScreen->SetTheme(ATheme);
  FScreen->SetBaseFontName(ABaseFontName);
  FScreen->SetBaseFontSize(ABaseFontSize);
  FScreen->SetLocale(ALocale);
}

bool TFormBaseModal::RunModal(const std::function<void()>& APrepare)
{
  try {
    if (!FScreen) return false;
    if (APrepare) APrepare();
    FScreen->BeforeSwitchToView();
    FIsShowPending = true;
    FIsClosed = false;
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

void TFormBaseModal::TimerTasksTimer()
{
  try {
    if (!FScreen) return;
    bool isOk = false;
    bool isCancel = false;
    PollScreen(isOk, isCancel);
    if (!isOk && !isCancel) return;
    FTimerTasks->stop();
    done(isOk ? QDialog::Accepted : QDialog::Rejected);
  } catch (...) {
    LogFailure("TimerTasksTimer");
  }
}

void TFormBaseModal::showEvent(QShowEvent* AEvent)
{
  QDialog::showEvent(AEvent);
  // Runs once per StartModal.
  if (!FIsShowPending) return;
  FIsShowPending = false;
  FormShow();
}

void TFormBaseModal::FormShow()
{
  try {
    if (FScreen) ShowScreen();
  } catch (...) {
    LogFailure("FormShow");
  }
}

void TFormBaseModal::ShowScreen()
{
  FScreen->raise();
  FScreen->setFocus();
  FScreen->AfterSwitchToView();
}

void TFormBaseModal::FormClose()
{
  if (FIsClosed) return;
  FIsClosed = true;
  try {
    FTimerTasks->stop();
    if (FScreen) {
      FScreen->BeforeSwitchFromView();
      FScreen->AfterSwitchFromView();
    }
  } catch (...) {
    LogFailure("FormClose");
  }
}

void TFormBaseModal::done(int AResult)
{
  FormClose();
  QDialog::done(AResult);
}

void TFormBaseModal::closeEvent(QCloseEvent* AEvent)
{
  FormClose();
  QDialog::closeEvent(AEvent);
}

void TFormBaseModal::resizeEvent(QResizeEvent* AEvent)
{
  QDialog::resizeEvent(AEvent);
  if (!FScreen) return;
  try {
    FitScreen();
  } catch (...) {
    LogFailure("FormResize");
  }
}

void TFormBaseModal::FitScreen()
{
  FScreen->setGeometry(rect());
}

void TFormBaseModal::keyPressEvent(QKeyEvent* AEvent)
{
  // Escape acts on release; the press is consumed so the dialog does not close twice.
  if (AEvent->key() == Qt::Key_Escape) {
    AEvent->accept();
    return;
  }
  QDialog::keyPressEvent(AEvent);
}

void TFormBaseModal::keyReleaseEvent(QKeyEvent* AEvent)
{
  if (AEvent->key() == Qt::Key_Escape) {
    AEvent->accept();
    done(QDialog::Rejected);
    return;
  }
  QDialog::keyReleaseEvent(AEvent);
}
