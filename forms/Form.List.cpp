#include "forms/Form.List.h"

#include "components/Component.Shapes.h"
#include "components/Component.StyleBook.h"
#include "components/Helper.TMS.FMXGrid.h"
#include "core/Core.Common.h"
#include "core/Core.Logging.h"

#include <QtCore/QLocale>
#include <QtCore/QPropertyAnimation>
#include <QtGui/QCloseEvent>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QApplication>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <algorithm>

namespace FormList {

// The user's locale as the program found it at start: letter case is folded by its rules for the
// whole run, whatever changes later.
const QLocale StartLocale = QLocale::system();

constexpr quint32 ButtonFill = 0xFF0A266E;
constexpr quint32 ButtonPressFill = 0xFF103EB6;
constexpr double ButtonIdleOpacity = 0.8;
constexpr int ColorAnimationMs = 300;  // 0.15 s there and 0.15 s back
constexpr int OpacityAnimationMs = 200;
constexpr int RowHeight = 26;

TFormList::TAnswerer& AnswererRef()
{
  static TFormList::TAnswerer answerer;
  return answerer;
}

// A rectangle button of the dialog: navy, rounded, a white caption in its middle.
TRectangle* MakeButton(QWidget* AParent, const QString& AName, QLabel*& ALabel, const QString& ALabelName,
                       const QString& ACaption)
{
  auto* button = new TRectangle(AParent);
  button->setObjectName(AName);
  button->setFixedSize(100, 30);
  button->SetFillColor(QColor::fromRgba(ButtonFill));
  button->SetIsStroke(false);
  button->SetRadius(5, 5);
  button->SetOpacity(ButtonIdleOpacity);
  button->setCursor(Qt::PointingHandCursor);
  auto* box = new QHBoxLayout(button);
  box->setContentsMargins(0, 0, 0, 0);
  ALabel = new QLabel(ACaption, button);
  ALabel->setObjectName(ALabelName);
  ALabel->setAlignment(Qt::AlignCenter);
  ALabel->setFont(TStyleBook::MakeFont(QStringLiteral("Arial"), 14));
  ALabel->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
  ALabel->setAttribute(Qt::WA_TransparentForMouseEvents);
  box->addWidget(ALabel);
  return button;
}

QPropertyAnimation* MakeColorAnimation(TRectangle* ATarget, const QString& AName)
{
  auto* animation = new QPropertyAnimation(ATarget, "fillColor", ATarget);
  animation->setObjectName(AName);
  animation->setDuration(ColorAnimationMs);
  animation->setKeyValueAt(0.0, QColor::fromRgba(ButtonFill));
  animation->setKeyValueAt(0.5, QColor::fromRgba(ButtonPressFill));
  animation->setKeyValueAt(1.0, QColor::fromRgba(ButtonFill));
  return animation;
}

QPropertyAnimation* MakeOpacityAnimation(TRectangle* ATarget, const QString& AName)
{
  auto* animation = new QPropertyAnimation(ATarget, "opacity", ATarget);
  animation->setObjectName(AName);
  animation->setDuration(OpacityAnimationMs);
  return animation;
}

// A magnifier, 26 x 26, in the caption colour of the search field.
QImage SearchPicture(const QColor& AColor)
{
  QImage picture(52, 52, QImage::Format_ARGB32_Premultiplied);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  QPen pen(AColor, 4.0);
  pen.setCapStyle(Qt::RoundCap);
  painter.setPen(pen);
  painter.drawEllipse(QRectF(12, 12, 20, 20));
  pen.setWidthF(5.5);
  painter.setPen(pen);
  painter.drawLine(QPointF(30, 30), QPointF(40, 40));
  return picture;
}

}  // namespace FormList

TFormList::TFormList(QWidget* AParent) : QDialog(AParent)
{
  setObjectName(QStringLiteral("TFormList"));
  setWindowTitle(QStringLiteral("Выберите элемент"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  setModal(true);
  // Freed by the platform once closed; freeing fires the done event.
  setAttribute(Qt::WA_DeleteOnClose);
  setFixedSize(360, 431);
  BuildForm();
  if (const QWidget* main = QApplication::activeWindow())
    move(main->geometry().center() - QPoint(width() / 2, height() / 2));
}

TFormList::~TFormList()
{
  FireDone();
}

void TFormList::LogFailure(const char* AStep)
{
  LogCurrentException(QStringLiteral("[TFormList.") + QLatin1String(AStep) + QStringLiteral("] exception: "));
}

void TFormList::BuildForm()
{
  using namespace FormList;
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  RectangleBackground = new TRectangle(this);
  RectangleBackground->setObjectName(QStringLiteral("RectangleBackground"));
  RectangleBackground->SetFillColor(Qt::white);
  RectangleBackground->SetIsStroke(false);
  outer->addWidget(RectangleBackground);
  auto* column = new QVBoxLayout(RectangleBackground);
  column->setContentsMargins(10, 10, 10, 10);
  column->setSpacing(5);

  RectangleEditFilter = new TRectangle(RectangleBackground);
  RectangleEditFilter->setObjectName(QStringLiteral("RectangleEditFilter"));
  RectangleEditFilter->setFixedHeight(30);
  RectangleEditFilter->SetFillColor(QColor(0xED, 0xF6, 0xF9));
  RectangleEditFilter->SetStrokeColor(QColor(0x8D, 0xE0, 0xF5));
  RectangleEditFilter->SetIsStroke(true);
  RectangleEditFilter->SetRadius(5, 5);
  column->addWidget(RectangleEditFilter);
  auto* filterRow = new QHBoxLayout(RectangleEditFilter);
  filterRow->setContentsMargins(2, 2, 2, 2);
  filterRow->setSpacing(0);
  ImageIcon = new TImage(RectangleEditFilter);
  ImageIcon->setObjectName(QStringLiteral("ImageIcon"));
  ImageIcon->setFixedSize(26, 26);
  ImageIcon->SetHitTest(false);
  filterRow->addWidget(ImageIcon);
  filterRow->addSpacing(5);
  EditFilter = new QLineEdit(RectangleEditFilter);
  EditFilter->setObjectName(QStringLiteral("EditFilter"));
  TStyleBook::SetStyleLookup(EditFilter, QStringLiteral("transparentedit"));
  EditFilter->setFont(TStyleBook::MakeFont(QStringLiteral("Arial"), 14));
  EditFilter->setFrame(false);
  filterRow->addWidget(EditFilter, 1);
  filterRow->addSpacing(5);
  // Typed and programmatic changes alike narrow the list.
  connect(EditFilter, &QLineEdit::textChanged, this, [this] { EditFilterTyping(); });

  GridItems = new TTMSFMXGrid(RectangleBackground);
  GridItems->setObjectName(QStringLiteral("GridItems"));
  GridItems->SetFixedRows(0);
  GridItems->SetColumnCount(1);
  GridItems->SetDefaultRowHeight(RowHeight);
  GridItems->setSelectionBehavior(QAbstractItemView::SelectRows);
  GridItems->setSelectionMode(QAbstractItemView::SingleSelection);
  GridItems->setEditTriggers(QAbstractItemView::NoEditTriggers);
  GridItems->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  GridItems->setTabKeyNavigation(false);
  GridItems->setFont(TStyleBook::MakeFont(QStringLiteral("Arial"), 14));
  GridItems->OnGetCellReadOnly = [](int, int, bool& AIsReadOnly) { AIsReadOnly = true; };
  // One line per text, cut with an ellipsis, in the search field's font and colour; bold while
  // the row is highlighted.
  GridItems->OnGetCellLayout = [](int, int, TGridCellLayout& ALayout, int AState) {
    ALayout.IsBold = (AState & (gcsSelected | gcsFocused)) != 0;
    ALayout.Sides = Qt::BottomEdge;
  };
  GridItems->OnCellDblClick = [this](int ACol, int ARow) { GridItemsCellDblClick(ACol, ARow); };
  GridItems->installEventFilter(this);
  column->addWidget(GridItems, 1);

  LayoutButtons = new QWidget(RectangleBackground);
  LayoutButtons->setObjectName(QStringLiteral("LayoutButtons"));
  LayoutButtons->setFixedHeight(30);
  column->addWidget(LayoutButtons);
  auto* buttons = new QHBoxLayout(LayoutButtons);
  buttons->setContentsMargins(0, 0, 0, 0);
  buttons->setSpacing(5);
  buttons->addStretch(1);
  RectangleButtonOk = MakeButton(LayoutButtons, QStringLiteral("RectangleButtonOk"), LabelButtonOk,
                                 QStringLiteral("LabelButtonOk"), QStringLiteral("OK"));
  RectangleButtonCancel = MakeButton(LayoutButtons, QStringLiteral("RectangleButtonCancel"), LabelButtonCancel,
                                     QStringLiteral("LabelButtonCancel"), QStringLiteral("ОТМЕНА"));
  buttons->addWidget(RectangleButtonOk);
  buttons->addWidget(RectangleButtonCancel);
  AnimationButtonCloseOpacity = MakeOpacityAnimation(RectangleButtonOk, QStringLiteral("AnimationButtonCloseOpacity"));
  AnimationButtonCloseColor = MakeColorAnimation(RectangleButtonOk, QStringLiteral("AnimationButtonCloseColor"));
  AnimationButtonCancelOpacity = MakeOpacityAnimation(RectangleButtonCancel, QStringLiteral("AnimationButtonCancelOpacity"));
  AnimationButtonCancelColor = MakeColorAnimation(RectangleButtonCancel, QStringLiteral("AnimationButtonCancelColor"));
  for (TRectangle* button : {RectangleButtonOk, RectangleButtonCancel}) {
    button->setAttribute(Qt::WA_Hover);
    button->installEventFilter(this);
  }
  connect(RectangleButtonOk, &TRectangle::clicked, this, [this] { RectangleButtonOkClick(); });
  connect(RectangleButtonCancel, &TRectangle::clicked, this, [this] { RectangleButtonCancelClick(); });
  connect(AnimationButtonCloseColor, &QAbstractAnimation::finished, this, [this] { AnimationButtonCloseColorFinish(); });
  connect(AnimationButtonCancelColor, &QAbstractAnimation::finished, this, [this] { AnimationButtonCancelColorFinish(); });
  ApplyTheme(QStringLiteral("light"));
}

void TFormList::ApplyTheme(const QString& ATheme)
{
  const bool isDark = TStyleBook::IsDark(ATheme);
  const auto color = [&](const char* AName) { return QColor::fromRgba(TStyleBook::ThemeColor(ATheme, QLatin1String(AName))); };
  const QColor font = color("grid_cell_font");
  RectangleBackground->SetFillColor(color("area"));
  RectangleEditFilter->SetFillColor(isDark ? QColor(0x41, 0x48, 0x58) : QColor(0xED, 0xF6, 0xF9));
  RectangleEditFilter->SetStrokeColor(isDark ? QColor(0x5A, 0x62, 0x75) : QColor(0x8D, 0xE0, 0xF5));
  EditFilter->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; border: none; color: %1; }").arg(font.name()));
  ImageIcon->SetBitmap(FormList::SearchPicture(font));
  TGridColors colors = GridItems->Colors();
  colors.Background = color("grid_background");
  colors.Border = isDark ? QColor(0x5A, 0x62, 0x75) : color("grid_cell_border");
  colors.Font = font;
  // A highlighted row keeps the text colour and turns bold.
  colors.SelectedFont = font;
  colors.SelectedFill = isDark ? QColor(0x2D, 0x5B, 0x78) : QColor(0xE3, 0xF1, 0xFA);
  colors.HoverFill = isDark ? QColor(0x4A, 0x51, 0x62) : QColor(0xF5, 0xF9, 0xFC);
  GridItems->SetColors(colors);
  GridItems->setStyleSheet(QStringLiteral("TGridView { background: %1; border: 1px solid %2; }")
                               .arg(colors.Background.name(), colors.Border.name()));
}

// ---- the caller's side -----------------------------------------------------------------------

void TFormList::StartModal(TFormListDoneEvent ADoneEvent, const QString& ATitle, const QStringList& AItems,
                           int ASelectedIndex)
{
  try {
    setWindowTitle(ATitle);
    EditFilter->setFocus();
    FItems = AItems;
    FFoldedItems.clear();
    FFoldedItems.reserve(FItems.size());
    for (const QString& item : FItems) FFoldedItems.append(FormList::StartLocale.toUpper(item));
    // Row i shows text i until something is typed; a position beyond the rows falls back to the
    // last row.
    GridItems->setCurrentIndex(QModelIndex());
    ApplyFilter(QString());
    const int rows = GridItems->RowCount();
    if (ASelectedIndex >= 0 && rows > 0) {
      GridItems->SelectCell(ColumnTitle, std::min(ASelectedIndex, rows - 1));
      static_cast<QAbstractItemView*>(GridItems)->scrollTo(GridItems->currentIndex());
    }
    FitColumn();
    FOnDoneEvent = std::move(ADoneEvent);
  } catch (...) {
    LogFailure("StartModal");
  }
  // The platform frees the dialog when the loop ends; nothing of it may be touched after this.
  exec();
}

void TFormList::Choose(TFormListDoneEvent ADoneEvent, const QString& ATitle, const QStringList& AItems,
                       int ASelectedIndex, const QString& ATheme)
{
  if (const TAnswerer& answerer = FormList::AnswererRef()) {
    const int index = answerer(ATitle, AItems, ASelectedIndex);
    try {
      if (ADoneEvent) ADoneEvent(nullptr, index);
    } catch (...) {
      const TExceptionInfo info = CurrentExceptionInfo();
      TLogger::Send(QStringLiteral("[TFormList.FormDestroy] exception: ") + info.ClassName + QStringLiteral(", detail: ") +
                        info.Message,
                    TLogLevel::Info);
    }
    return;
  }
  auto* form = new TFormList();
  if (!ATheme.isEmpty()) form->ApplyTheme(ATheme);
  form->StartModal(std::move(ADoneEvent), ATitle, AItems, ASelectedIndex);
}

TFormList::TAnswerer TFormList::Answerer()
{
  return FormList::AnswererRef();
}

void TFormList::SetAnswerer(TAnswerer AValue)
{
  FormList::AnswererRef() = std::move(AValue);
}

int TFormList::GetSelectedIndex() const
{
  const int row = GridItems->Row();
  return row >= 0 && row < FFilteredIndexes.size() ? FFilteredIndexes.at(row) : -1;
}

void TFormList::FireDone()
{
  if (FIsDoneFired || !FOnDoneEvent) return;
  FIsDoneFired = true;
  try {
    FOnDoneEvent(this, GetSelectedIndex());
  } catch (...) {
    const TExceptionInfo info = CurrentExceptionInfo();
    TLogger::Send(QStringLiteral("[TFormList.FormDestroy] exception: ") + info.ClassName + QStringLiteral(", detail: ") +
                      info.Message,
                  TLogLevel::Info);
  }
}

// ---- filtering -------------------------------------------------------------------------------

void TFormList::ApplyFilter(const QString& AFilter)
{
  const int row = GridItems->Row();
  FFilteredItems.clear();
  FFilteredIndexes.clear();
  try {
    if (!FItems.isEmpty()) {
      // Only the filter is folded per keystroke; the texts were folded when the list was set.
      const QString filter = FormList::StartLocale.toUpper(TrimText(AFilter));
      for (int i = 0; i < FItems.size(); ++i) {
        if (!filter.isEmpty() && !FFoldedItems.at(i).contains(filter)) continue;
        FFilteredItems.append(FItems.at(i));
        FFilteredIndexes.append(i);
      }
    }
  } catch (...) {
    LogFailure("ApplyFilter.1");
  }
  try {
    const int count = int(FFilteredItems.size());
    GridItems->BeginUpdate();
    if (GridItems->RowCount() != count) GridItems->SetRowCount(count);
    for (int r = 0; r < count; ++r) GridItems->SetCells(ColumnTitle, r, FFilteredItems.at(r));
    GridItems->EndUpdate();
    // The highlighted row number stays while it is a row; fewer rows: the last one; none: none.
    if (row < 0 || count == 0) {
      GridItems->setCurrentIndex(QModelIndex());
      GridItems->ClearSelection();
    } else {
      GridItems->SelectCell(ColumnTitle, std::min(row, count - 1));
    }
  } catch (...) {
    LogFailure("ApplyFilter.2");
  }
}

void TFormList::EditFilterTyping()
{
  ApplyFilter(TrimText(EditFilter->text()));
}

void TFormList::FitColumn()
{
  GridItems->SetColumnWidths(ColumnTitle, std::max(0, GridItems->width() - 10));
}

// ---- closing ---------------------------------------------------------------------------------

void TFormList::RectangleButtonOkClick()
{
  TStyleBook::StartAnimation(AnimationButtonCloseColor);
}

void TFormList::AnimationButtonCloseColorFinish()
{
  // Nothing highlighted: the dialog stays open.
  if (GridItems->Row() >= 0) close();
}

void TFormList::RectangleButtonCancelClick()
{
  TStyleBook::StartAnimation(AnimationButtonCancelColor);
}

void TFormList::AnimationButtonCancelColorFinish()
{
  GridItems->setCurrentIndex(QModelIndex());
  GridItems->ClearSelection();
  close();
}

void TFormList::GridItemsCellDblClick(int, int)
{
  if (FOnDoneEvent && GetSelectedIndex() >= 0) close();
}

void TFormList::closeEvent(QCloseEvent* AEvent)
{
  GridItems->OnGetCellLayout = nullptr;
  QDialog::closeEvent(AEvent);
}

void TFormList::keyPressEvent(QKeyEvent* AEvent)
{
  // The dialog binds no keys: Enter confirms nothing and Escape cancels nothing.
  switch (AEvent->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Enter:
    case Qt::Key_Return:
      AEvent->accept();
      return;
    default:
      QDialog::keyPressEvent(AEvent);
  }
}

void TFormList::resizeEvent(QResizeEvent* AEvent)
{
  QDialog::resizeEvent(AEvent);
  FitColumn();
}

bool TFormList::eventFilter(QObject* AWatched, QEvent* AEvent)
{
  try {
    if (AWatched == GridItems && AEvent->type() == QEvent::Resize) {
      FitColumn();
    } else if (AEvent->type() == QEvent::Enter || AEvent->type() == QEvent::Leave) {
      QPropertyAnimation* animation = AWatched == RectangleButtonOk       ? AnimationButtonCloseOpacity
                                      : AWatched == RectangleButtonCancel ? AnimationButtonCancelOpacity
                                                                          : nullptr;
      if (animation) {
        animation->stop();
        animation->setStartValue(static_cast<TRectangle*>(AWatched)->Opacity());
        animation->setEndValue(AEvent->type() == QEvent::Enter ? 1.0 : FormList::ButtonIdleOpacity);
        TStyleBook::StartAnimation(animation);
      }
    }
  } catch (...) {
    LogFailure("FormResize");
  }
  return QDialog::eventFilter(AWatched, AEvent);
}
