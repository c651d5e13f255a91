#include "views/View.Base.Find.h"

#include "components/Component.Shapes.h"
#include "components/Component.StyleBook.h"
#include "core/Core.Common.h"
#include "core/Core.LocaleManager.h"
#include "core/Core.Logging.h"
#include "core/Core.Platform.h"
#include "models/Model.RemoteData.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtGui/QCursor>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>
#include <cmath>

namespace ViewBaseFind {

const bool Registered = [] {
  try {
    TViewFactory::ViewRegister(ViewClass<TViewBaseFind>());
  } catch (...) {
    LogCurrentException(QStringLiteral("[View.Base.Find.DoInitialize] exception: "));
  }
  return true;
}();

// Design values of the layout.
constexpr int SideMargin = 10;
constexpr int ButtonsTopMargin = 5;
constexpr int GridContainerBottomMargin = 10;
constexpr quint32 LightGrey = 0xFFD3D3D3;
constexpr quint32 DarkGrey = 0xFFA9A9A9;

// A 32 x 32 magnifier for the filter edit, in the theme's text colour.
QImage SearchPicture(const QColor& AColor)
{
  QImage picture(32, 32, QImage::Format_ARGB32_Premultiplied);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  QPen pen(AColor, 2.5);
  pen.setCapStyle(Qt::RoundCap);
  painter.setPen(pen);
  painter.drawEllipse(QRectF(7, 7, 13, 13));
  pen.setWidthF(3.5);
  painter.setPen(pen);
  painter.drawLine(QPointF(18.5, 18.5), QPointF(25, 25));
  return picture;
}

qint64 WholeMs(double ADays)
{
  return std::llround(ADays * 86400000.0);
}

}  // namespace ViewBaseFind

TViewBaseFind::TViewBaseFind(QWidget* AParent, TBroker* ABroker) : TViewBase(AParent, ABroker)
{
  resize(460, 570);
  BuildForm();
}

TViewBaseFind::~TViewBaseFind()
{
  try {
    GridRowsClear();
  } catch (...) {
    LogFailure("FreeMembers");
  }
}

void TViewBaseFind::LogFailure(const char* AStep) const
{
  LogCurrentException(QStringLiteral("[") + QString::fromLatin1(metaObject()->className()) + u'.' +
                      QLatin1String(AStep) + QStringLiteral("] exception: "));
}

void TViewBaseFind::BuildForm()
{
  using namespace ViewBaseFind;
  QWidget* container = Container();
  auto* outer = new QVBoxLayout(container);
  outer->setContentsMargins(0, 10, 0, 0);
  outer->setSpacing(0);

  LabelTitle = new QLabel(container);
  LabelTitle->setObjectName(QStringLiteral("LabelTitle"));
  LabelTitle->setFont(TStyleBook::MakeFont(QStringLiteral("Arial"), 14));
  LabelTitle->setWordWrap(false);
  LabelTitle->setMaximumHeight(0);
  auto* titleBox = new QVBoxLayout();
  titleBox->setContentsMargins(SideMargin, 5, SideMargin, 0);
  titleBox->addWidget(LabelTitle);
  outer->addLayout(titleBox);

  // The filter row: picture, edit with its clear button, and room for a dialog's own control.
  RectangleGridHeader = new TRectangle(container);
  RectangleGridHeader->setObjectName(QStringLiteral("RectangleGridHeader"));
  RectangleGridHeader->setFixedHeight(41);
  RectangleGridHeader->SetFillKind(TRectangle::TFillKind::None);
  RectangleGridHeader->SetIsStroke(false);
  RectangleGridHeader->setCursor(Qt::PointingHandCursor);
  auto* headerBox = new QHBoxLayout();
  headerBox->setContentsMargins(SideMargin, 0, SideMargin, 0);
  headerBox->addWidget(RectangleGridHeader);
  outer->addLayout(headerBox);
  auto* header = new QHBoxLayout(RectangleGridHeader);
  header->setContentsMargins(0, 6, 0, 5);
  header->setSpacing(0);
  RectangleGridHeaderFilter = new TRectangle(RectangleGridHeader);
  RectangleGridHeaderFilter->setObjectName(QStringLiteral("RectangleGridHeaderFilter"));
  header->addWidget(RectangleGridHeaderFilter, 1);
  LayoutGridHeaderRight = new QWidget(RectangleGridHeader);
  LayoutGridHeaderRight->setObjectName(QStringLiteral("LayoutGridHeaderRight"));
  auto* right = new QHBoxLayout(LayoutGridHeaderRight);
  right->setContentsMargins(0, 0, 0, 0);
  header->addWidget(LayoutGridHeaderRight);
  auto* filter = new QHBoxLayout(RectangleGridHeaderFilter);
  filter->setContentsMargins(0, 0, 0, 1);
  filter->setSpacing(5);
  ImageGridHeaderFilter = new TImage(RectangleGridHeaderFilter);
  ImageGridHeaderFilter->setObjectName(QStringLiteral("ImageGridHeaderFilter"));
  ImageGridHeaderFilter->setFixedWidth(26);
  ImageGridHeaderFilter->SetHitTest(false);
  filter->addWidget(ImageGridHeaderFilter);
  EditGridHeaderFilter = new QLineEdit(RectangleGridHeaderFilter);
  EditGridHeaderFilter->setObjectName(QStringLiteral("EditGridHeaderFilter"));
  TStyleBook::SetStyleLookup(EditGridHeaderFilter, QStringLiteral("transparentedit"));
  EditGridHeaderFilter->setFont(TStyleBook::MakeFont(QStringLiteral("Arial"), 14));
  EditGridHeaderFilter->setFrame(false);
  EditGridHeaderFilter->setTextMargins(0, 0, 28, 0);
  filter->addWidget(EditGridHeaderFilter, 1);
  ButtonClearFilter = new QToolButton(EditGridHeaderFilter);
  ButtonClearFilter->setObjectName(QStringLiteral("ButtonClearFilter"));
  ButtonClearFilter->setFixedSize(28, 26);
  ButtonClearFilter->setFocusPolicy(Qt::NoFocus);
  ButtonClearFilter->setText(QStringLiteral("✕"));
  ButtonClearFilter->setAutoRaise(true);
  auto* inEdit = new QHBoxLayout(EditGridHeaderFilter);
  inEdit->setContentsMargins(0, 0, 0, 0);
  inEdit->addStretch(1);
  inEdit->addWidget(ButtonClearFilter, 0, Qt::AlignVCenter);

  // The list: rows inside a scroll box, then the chosen-entries and description panels.
  RectangleGridContainer = new TRectangle(container);
  RectangleGridContainer->setObjectName(QStringLiteral("RectangleGridContainer"));
  RectangleGridContainer->SetFillKind(TRectangle::TFillKind::None);
  RectangleGridContainer->SetStrokeColor(QColor::fromRgba(LightGrey));
  RectangleGridContainer->SetSides({});
  auto* gridBox = new QVBoxLayout();
  gridBox->setContentsMargins(SideMargin, 0, SideMargin, GridContainerBottomMargin);
  gridBox->addWidget(RectangleGridContainer);
  outer->addLayout(gridBox, 1);
  auto* grid = new QVBoxLayout(RectangleGridContainer);
  grid->setContentsMargins(1, 1, 1, 1);
  grid->setSpacing(0);
  RectangleScrollBoxContainer = new TRectangle(RectangleGridContainer);
  RectangleScrollBoxContainer->setObjectName(QStringLiteral("RectangleScrollBoxContainer"));
  RectangleScrollBoxContainer->SetFillKind(TRectangle::TFillKind::None);
  RectangleScrollBoxContainer->SetStrokeColor(QColor::fromRgba(LightGrey));
  grid->addWidget(RectangleScrollBoxContainer, 1);
  auto* scrollBox = new QVBoxLayout(RectangleScrollBoxContainer);
  scrollBox->setContentsMargins(1, 1, 1, 1);
  ScrollBoxGridContainer = new QScrollArea(RectangleScrollBoxContainer);
  ScrollBoxGridContainer->setObjectName(QStringLiteral("ScrollBoxGridContainer"));
  TStyleBook::SetStyleLookup(ScrollBoxGridContainer, QStringLiteral("scrollboxstyle"));
  ScrollBoxGridContainer->setFrameShape(QFrame::NoFrame);
  ScrollBoxGridContainer->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ScrollBoxGridContainer->setWidgetResizable(true);
  ScrollBoxGridContainer->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  scrollBox->addWidget(ScrollBoxGridContainer);
  RectangleGrid = new TRectangle();
  RectangleGrid->setObjectName(QStringLiteral("RectangleGrid"));
  RectangleGrid->SetFillKind(TRectangle::TFillKind::None);
  RectangleGrid->SetIsStroke(false);
  RectangleGrid->setFixedHeight(0);
  ScrollBoxGridContainer->setWidget(RectangleGrid);

  PanelSelected = new QWidget(RectangleGridContainer);
  PanelSelected->setObjectName(QStringLiteral("PanelSelected"));
  PanelSelected->setFixedHeight(70);
  auto* selected = new QVBoxLayout(PanelSelected);
  selected->setContentsMargins(0, 10, 0, 0);
  VertScrollBoxSelected = new QScrollArea(PanelSelected);
  VertScrollBoxSelected->setObjectName(QStringLiteral("VertScrollBoxSelected"));
  VertScrollBoxSelected->setFrameShape(QFrame::NoFrame);
  selected->addWidget(VertScrollBoxSelected);
  grid->addWidget(PanelSelected);
  PanelSelected->hide();

  PanelDescription = new QWidget(RectangleGridContainer);
  PanelDescription->setObjectName(QStringLiteral("PanelDescription"));
  PanelDescription->setFixedHeight(130);
  auto* description = new QVBoxLayout(PanelDescription);
  description->setContentsMargins(5, 15, 5, 5);
  LabelDescription = new QLabel(PanelDescription);
  LabelDescription->setObjectName(QStringLiteral("LabelDescription"));
  LabelDescription->setTextFormat(Qt::RichText);
  LabelDescription->setWordWrap(true);
  LabelDescription->setAlignment(Qt::AlignLeading | Qt::AlignTop);
  LabelDescription->setFocusPolicy(Qt::NoFocus);
  LabelDescription->setFont(TStyleBook::MakeFont(PlatformFontName(QStringLiteral("Segoe UI")), 12));
  description->addWidget(LabelDescription);
  grid->addWidget(PanelDescription);
  PanelDescription->hide();

  // The paging bar.
  LayoutPages = new QWidget(container);
  LayoutPages->setObjectName(QStringLiteral("LayoutPages"));
  LayoutPages->setFixedHeight(40);
  auto* pages = new QHBoxLayout(LayoutPages);
  pages->setContentsMargins(SideMargin, 0, SideMargin, 10);
  pages->setSpacing(0);
  ButtonItemsPerPage = new QPushButton(LayoutPages);
  ButtonItemsPerPage->setObjectName(QStringLiteral("ButtonItemsPerPage"));
  ButtonItemsPerPage->setFixedSize(110, 30);
  pages->addWidget(ButtonItemsPerPage);
  const auto pageButton = [this, pages](const char* AName, const char* ACaption, int AGap) {
    auto* button = new QToolButton(LayoutPages);
    button->setObjectName(QLatin1String(AName));
    button->setFixedSize(50, 30);
    button->setText(QLatin1String(ACaption));
    button->setFocusPolicy(Qt::NoFocus);
    pages->addSpacing(AGap);
    pages->addWidget(button);
    return button;
  };
  ButtonFirstPage = pageButton("ButtonFirstPage", "|<", 10);
  ButtonPrevPage = pageButton("ButtonPrevPage", "<", 5);
  RectangleCurrentPage = new TRectangle(LayoutPages);
  RectangleCurrentPage->setObjectName(QStringLiteral("RectangleCurrentPage"));
  RectangleCurrentPage->setFixedSize(90, 30);
  RectangleCurrentPage->SetFillKind(TRectangle::TFillKind::None);
  RectangleCurrentPage->SetStrokeColor(QColor::fromRgba(DarkGrey));
  pages->addSpacing(10);
  pages->addWidget(RectangleCurrentPage);
  auto* current = new QHBoxLayout(RectangleCurrentPage);
  current->setContentsMargins(0, 0, 0, 0);
  LabelCurrentPage = new QLabel(RectangleCurrentPage);
  LabelCurrentPage->setObjectName(QStringLiteral("LabelCurrentPage"));
  LabelCurrentPage->setFont(TStyleBook::MakeFont(QStringLiteral("Arial"), 14));
  LabelCurrentPage->setAlignment(Qt::AlignCenter);
  current->addWidget(LabelCurrentPage);
  ButtonNextPage = pageButton("ButtonNextPage", ">", 10);
  ButtonLastPage = pageButton("ButtonLastPage", ">|", 5);
  pages->addStretch(1);
  outer->addWidget(LayoutPages);
  LayoutPages->hide();

  // The answer buttons; none is a default button, so Enter confirms nothing.
  LayoutButtons = new QWidget(container);
  LayoutButtons->setObjectName(QStringLiteral("LayoutButtons"));
  LayoutButtons->setFixedHeight(ButtonsTopMargin + 30 + 10);
  auto* buttons = new QHBoxLayout(LayoutButtons);
  buttons->setContentsMargins(SideMargin, ButtonsTopMargin, SideMargin, 10);
  buttons->setSpacing(0);
  const auto answerButton = [this](const char* AName, int AWidth) {
    auto* button = new QPushButton(LayoutButtons);
    button->setObjectName(QLatin1String(AName));
    button->setFixedSize(AWidth, 30);
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
  };
  ButtonUnselect = answerButton("ButtonUnselect", 113);
  ButtonOk = answerButton("ButtonOk", 100);
  ButtonCancel = answerButton("ButtonCancel", 100);
  ButtonItemsPerPage->setAutoDefault(false);
  buttons->addWidget(ButtonUnselect);
  buttons->addStretch(1);
  buttons->addWidget(ButtonOk);
  buttons->addSpacing(5);
  buttons->addWidget(ButtonCancel);
  outer->addWidget(LayoutButtons);

  PopupMenuItemsPerPage = new QMenu(this);
  PopupMenuItemsPerPage->setObjectName(QStringLiteral("PopupMenuItemsPerPage"));
  const auto menuItem = [this](int ACount, void (TViewBaseFind::*AHandler)()) {
    QAction* item = PopupMenuItemsPerPage->addAction(QString::number(ACount));
    item->setObjectName(QStringLiteral("MenuItemItemsPerPage%1").arg(ACount));
    item->setCheckable(true);
    connect(item, &QAction::triggered, this, [this, AHandler] { (this->*AHandler)(); });
    return item;
  };
  MenuItemItemsPerPage10 = menuItem(10, &TViewBaseFind::MenuItemItemsPerPage10Click);
  MenuItemItemsPerPage25 = menuItem(25, &TViewBaseFind::MenuItemItemsPerPage25Click);
  MenuItemItemsPerPage50 = menuItem(50, &TViewBaseFind::MenuItemItemsPerPage50Click);
  MenuItemItemsPerPage100 = menuItem(100, &TViewBaseFind::MenuItemItemsPerPage100Click);

  connect(EditGridHeaderFilter, &QLineEdit::textChanged, this, [this] { EditFilterTyping(); });
  connect(ButtonClearFilter, &QToolButton::clicked, this, [this] { ButtonClearFilterClick(); });
  connect(ButtonItemsPerPage, &QPushButton::clicked, this, [this] { ButtonItemsPerPageClick(); });
  connect(ButtonFirstPage, &QToolButton::clicked, this, [this] { ButtonFirstPageClick(); });
  connect(ButtonPrevPage, &QToolButton::clicked, this, [this] { ButtonPrevPageClick(); });
  connect(ButtonNextPage, &QToolButton::clicked, this, [this] { ButtonNextPageClick(); });
  connect(ButtonLastPage, &QToolButton::clicked, this, [this] { ButtonLastPageClick(); });
  connect(ButtonUnselect, &QPushButton::clicked, this, [this] { ButtonUnselectClick(); });
  connect(ButtonOk, &QPushButton::clicked, this, [this] { ButtonOkClick(); });
  connect(ButtonCancel, &QPushButton::clicked, this, [this] { ButtonCancelClick(); });
}

// ---- properties ------------------------------------------------------------------------------

QString TViewBaseFind::Title() const
{
  return LabelTitle->text();
}

void TViewBaseFind::SetTitle(const QString& AValue)
{
  LabelTitle->setText(AValue);
  LabelTitle->setMaximumHeight(AValue.trimmed().isEmpty() ? 0 : QWIDGETSIZE_MAX);
}

void TViewBaseFind::SetIsMultiSelectEnable(bool AValue)
{
  FIsMultiSelectEnable = AValue;
  PanelSelected->setVisible(AValue);
}

void TViewBaseFind::SetIsUnselectEnable(bool AValue)
{
  FIsUnselectEnable = AValue;
  if (FIsRowClicksEnabled) ApplyOkButtonState();
}

bool TViewBaseFind::IsDescriptionEnable() const
{
  return !PanelDescription->isHidden();
}

void TViewBaseFind::SetIsDescriptionEnable(bool AValue)
{
  PanelDescription->setVisible(AValue);
}

void TViewBaseFind::SetItemsPerPage(int AValue)
{
  FItemsPerPage = AValue < 1 ? 1 : AValue;
}

void TViewBaseFind::SetSelectedItemId(qint64 AValue)
{
  FSelectedItemId = AValue;
  LabelDescription->setText(AValue < 0 ? QString() : RetrieveDescriptionOfTag(QString::number(AValue)));
  if (FIsRowClicksEnabled) ApplyOkButtonState();
}

void TViewBaseFind::SetSelectedItemCode(const QString& AValue)
{
  FSelectedItemCode = AValue;
  LabelDescription->setText(AValue.isEmpty() ? QString() : RetrieveDescriptionOfTag(AValue));
  if (FIsRowClicksEnabled) ApplyOkButtonState();
}

QString TViewBaseFind::RetrieveDescriptionOfTag(const QString& AKey)
{
  if (!IsDescriptionEnable()) return QString();
  for (int i = 0; i < FGridRows.count(); ++i)
    if (TStyleBook::TagString(FGridRows.at(i).RectangleTitle) == AKey) return RetrieveItemDescription(i);
  return QString();
}

void TViewBaseFind::ApplyOkButtonState()
{
  // One rule for the buttons and for the answer: something selected, or an empty answer allowed.
  const bool isSelected = FSelectedItemId >= 0 || !FSelectedItemCode.isEmpty();
  if (isSelected)
    EnableButton(ButtonUnselect);
  else
    DisableButton(ButtonUnselect);
  if (isSelected || FIsUnselectEnable)
    EnableButton(ButtonOk);
  else
    DisableButton(ButtonOk);
}

// ---- the list a dialog answers ----------------------------------------------------------------

TRemoteData* TViewBaseFind::GetStatusListRetrieve() { return nullptr; }
int TViewBaseFind::RetrieveCurrentPage() { return 0; }
int TViewBaseFind::RetrieveItemsCount() { return 0; }
int TViewBaseFind::RetrieveTotalPages() { return 0; }
bool TViewBaseFind::RetrieveIsPagesHidden() { return false; }
qint64 TViewBaseFind::RetrieveItemId(int) { return -1; }
QString TViewBaseFind::RetrieveItemCode(int) { return QString(); }
QString TViewBaseFind::RetrieveItemTitle(int) { return QString(); }
QString TViewBaseFind::RetrieveItemAlternateTitle(int) { return QString(); }
QString TViewBaseFind::RetrieveItemDescription(int) { return QString(); }
void TViewBaseFind::ApplyListRetrieve() {}

void TViewBaseFind::ClearList()
{
  LabelDescription->clear();
}

void TViewBaseFind::StartListRetrieve(int, int)
{
  FLastFilterChanged = 0.0;
}

void TViewBaseFind::CheckListRetrieve()
{
  TRemoteData* list = GetStatusListRetrieve();
  if (!list) {
    HideWait();
    EnableClicks();
    return;
  }
  switch (list->State()) {
    case TDataState::Waiting:
      return;
    case TDataState::Idle:
      break;
    case TDataState::Success: {
      {
        // Without the lock this tick leaves the answer for the next one.
        const TDataLock lock(list);
        if (!lock) return;
        list->SetState(TDataState::Idle);
        ApplyListRetrieve();
      }
      setUpdatesEnabled(false);
      UpdateGrid();
      UpdatePages();
      setUpdatesEnabled(true);
      break;
    }
    case TDataState::Failed: {
      if (list->RemoteState() == TRemoteDataState::Success)
        MakeError(QStringLiteral("#list[") + list->RemoteError() + QLatin1Char(']'));
      else
        MakeError(QStringLiteral("#connection"));
      list->SetState(TDataState::Idle);
      SetSelectedItemId(-1);
      SetSelectedItemCode(QString());
      ClearList();
      setUpdatesEnabled(false);
      GridRowsClear();
      LayoutPages->hide();
      setUpdatesEnabled(true);
      break;
    }
  }
  HideWait();
  EnableClicks();
}

// ---- rows ------------------------------------------------------------------------------------

void TViewBaseFind::UpdateGrid()
{
  const int count = std::max(0, RetrieveItemsCount());
  const int h = RectangleGridCellTemplate()->height();
  RectangleGrid->setFixedHeight(count > 0 ? count * h + 1 : 0);
  for (int i = 0; i < count; ++i) {
    if (i < FGridRows.count())
      GridRowUpdate(i);
    else
      GridRowAdd();
  }
  while (FGridRows.count() > count) GridRowDelete(int(FGridRows.count()) - 1);
  UpdateGridRows();
}

void TViewBaseFind::GridRowAdd()
{
  const int index = int(FGridRows.count());
  const double top =
      index == 0 ? 0.0 : FGridRows.last().RectangleTitle->y() + FGridRows.last().RectangleTitle->height() + 1;
  TGridRow row;
  CreateGridCellLabel(RectangleGrid, row.RectangleTitle, row.LabelTitle);
  row.RectangleTitle->setObjectName(QStringLiteral("RectangleTitle"));
  InitializeGridCellLabel(top, row.RectangleTitle, row.LabelTitle, Qt::AlignLeading);
  CreateLabel(row.RectangleTitle, row.LabelAlternateTitle);
  row.RectangleTitle->SetFillColor(RectangleGridCellTemplate()->FillColor());
  const QMargins cellMargins = TStyleBook::Margins(EditGridCellTemplate());
  row.LabelTitle->setContentsMargins(cellMargins.left(), 0, 0, 0);
  row.LabelTitle->setAttribute(Qt::WA_TransparentForMouseEvents);
  InitializeGridCellLabelStyle(row.LabelAlternateTitle, Qt::AlignTrailing);
  row.LabelAlternateTitle->setWordWrap(false);
  row.LabelAlternateTitle->setContentsMargins(5, 0, cellMargins.right(), 0);
  row.LabelAlternateTitle->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
  row.LabelAlternateTitle->setAttribute(Qt::WA_TransparentForMouseEvents);
  if (auto* layout = qobject_cast<QHBoxLayout*>(row.RectangleTitle->layout())) {
    layout->setStretchFactor(row.LabelTitle, 1);
    layout->addWidget(row.LabelAlternateTitle);
  }
  TRectangle* cell = row.RectangleTitle;
  connect(cell, &TRectangle::clicked, this, [this, cell] { ItemClick(cell); });
  connect(cell, &TRectangle::doubleClicked, this, [this, cell] { ItemDblClick(cell); });
  ApplyRowClicks(row, FIsRowClicksEnabled);
  cell->show();
  FGridRows.append(row);
  GridRowUpdate(index);
}

void TViewBaseFind::GridRowUpdate(int AIndex)
{
  if (AIndex < 0 || AIndex >= FGridRows.count()) return;
  try {
    const TGridRow& row = FGridRows.at(AIndex);
    const qint64 id = RetrieveItemId(AIndex);
    QString code = RetrieveItemCode(AIndex);
    const QString title = RetrieveItemTitle(AIndex);
    const QString alternate = RetrieveItemAlternateTitle(AIndex);
    const bool isSelected = (FSelectedItemId >= 0 && id == FSelectedItemId) ||
                            (!FSelectedItemCode.isEmpty() && code.compare(FSelectedItemCode, Qt::CaseInsensitive) == 0);
    const bool isEven = (AIndex + 1) % 2 == 0;
    // An entry with neither code nor id keeps an empty key: it cannot be selected.
    if (code.isEmpty()) code = IdToText(id);
    SetControlText(row.LabelTitle, title, code);
    SetControlText(row.LabelAlternateTitle, alternate, code);
    row.LabelAlternateTitle->setVisible(!alternate.isEmpty());
    TStyleBook::SetTagString(row.RectangleTitle, code);
    ApplyGridCellColors(row.RectangleTitle, isSelected, isEven);
  } catch (...) {
    LogCurrentException(QStringLiteral("[") + QString::fromLatin1(metaObject()->className()) +
                        QStringLiteral(".GridRowUpdate] index: ") + QString::number(AIndex) +
                        QStringLiteral(", exception: "));
  }
}

void TViewBaseFind::GridRowDelete(int AIndex)
{
  if (AIndex < 0 || AIndex >= FGridRows.count()) return;
  const TGridRow row = FGridRows.at(AIndex);
  FGridRows.removeAt(AIndex);
  try {
    delete row.LabelAlternateTitle;
    delete row.LabelTitle;
    delete row.RectangleTitle;
  } catch (...) {
    LogCurrentException(QStringLiteral("[") + QString::fromLatin1(metaObject()->className()) +
                        QStringLiteral(".GridRowDelete] index: ") + QString::number(AIndex) +
                        QStringLiteral(", exception: "));
  }
}

void TViewBaseFind::GridRowsClear()
{
  RectangleGrid->setFixedHeight(0);
  while (!FGridRows.isEmpty()) GridRowDelete(int(FGridRows.count()) - 1);
}

void TViewBaseFind::UpdateGridRows()
{
  const bool isSelection = FSelectedItemId >= 0 || !FSelectedItemCode.isEmpty();
  const QString key = FSelectedItemId >= 0 ? QString::number(FSelectedItemId) : FSelectedItemCode;
  int selectedIndex = -1;
  for (int i = 0; i < FGridRows.count(); ++i) {
    TRectangle* cell = FGridRows.at(i).RectangleTitle;
    const bool isSelected = isSelection && TStyleBook::TagString(cell).compare(key, Qt::CaseInsensitive) == 0;
    if (isSelected) selectedIndex = i;
    ApplyGridCellColors(cell, isSelected, (i + 1) % 2 == 0);
  }
  if (selectedIndex < 0) {
    LabelDescription->clear();
    return;
  }
  const int h = RectangleGridCellTemplate()->height();
  QScrollBar* bar = ScrollBoxGridContainer->verticalScrollBar();
  const int top = h * selectedIndex;
  if (bar->value() > top || top + h > bar->value() + ScrollBoxGridContainer->viewport()->height()) bar->setValue(top);
  LabelDescription->setText(RetrieveItemDescription(selectedIndex));
}

// ---- paging ----------------------------------------------------------------------------------

int TViewBaseFind::RetrieveRowsThatFit()
{
  using namespace ViewBaseFind;
  // The layout is brought up to date first, also while the dialog is not shown yet.
  Container()->setGeometry(contentsRect());
  if (QLayout* layout = Container()->layout()) {
    layout->invalidate();
    layout->activate();
  }
  const int h = std::max(1, RectangleGridCellTemplate()->height());
  const int room = LayoutButtons->y() + ButtonsTopMargin - RectangleGridContainer->y() - GridContainerBottomMargin;
  return std::max(0, room) / h;
}

bool TViewBaseFind::IsPagesVisible()
{
  const int count = RetrieveItemsCount();
  if (RetrieveIsPagesHidden() || count < 1) return false;
  return !(RetrieveTotalPages() == 1 && RetrieveCurrentPage() == 1 && count <= RetrieveRowsThatFit());
}

void TViewBaseFind::ApplyPageButtonStates()
{
  const int total = RetrieveTotalPages();
  const int current = RetrieveCurrentPage();
  for (QWidget* button : {static_cast<QWidget*>(ButtonFirstPage), static_cast<QWidget*>(ButtonPrevPage)})
    current >= 2 ? EnableButton(button) : DisableButton(button);
  for (QWidget* button : {static_cast<QWidget*>(ButtonNextPage), static_cast<QWidget*>(ButtonLastPage)})
    current < total ? EnableButton(button) : DisableButton(button);
}

void TViewBaseFind::UpdatePages()
{
  const int total = RetrieveTotalPages();
  const int current = RetrieveCurrentPage();
  bool isVisible = IsPagesVisible();
  LayoutPages->setVisible(isVisible);
  if (isVisible) {
    LabelCurrentPage->setText(total >= 1 ? QString::number(current) + QStringLiteral(" / ") + QString::number(total)
                                         : QString());
    ApplyPageButtonStates();
  }
  LayoutPages->update();
  isVisible = IsPagesVisible();
  LayoutPages->setVisible(isVisible);
  ScrollBoxGridContainer->verticalScrollBar()->setValue(0);
  ScrollBoxGridContainer->horizontalScrollBar()->setValue(0);
}

void TViewBaseFind::RenewItemsPerPageCaption()
{
  ButtonItemsPerPage->setText(TLocaleManager::GetLocaleValue(QStringLiteral("42"), QStringLiteral("На стр. #count"))
                                  .replace(QStringLiteral("#count"), QString::number(FItemsPerPage)));
}

// ---- handlers ----------------------------------------------------------------------------------

void TViewBaseFind::EditFilterTyping()
{
  try {
    FLastFilterChanged = TDateTime::Now();
    ButtonClearFilter->setVisible(!EditGridHeaderFilter->text().isEmpty());
  } catch (...) {
    LogFailure("EditFilterTyping");
  }
}

void TViewBaseFind::ButtonClearFilterClick()
{
  try {
    // Emptying the text counts as typing: the full list comes one pause later.
    EditGridHeaderFilter->clear();
    EditGridHeaderFilter->setFocus();
  } catch (...) {
    LogFailure("ButtonClearFilterClick");
  }
}

void TViewBaseFind::ItemClick(QObject* ASender)
{
  try {
    if (!FIsRowClicksEnabled) return;
    const QString code = TStyleBook::TagString(ASender);
    if (code.isEmpty()) return;
    // One entry at most: choosing by code drops a choice by id, and the other way round.
    const qint64 id = TextToInt64(code);
    if (id < 0) {
      SetSelectedItemId(-1);
      SetSelectedItemCode(code);
    } else {
      SetSelectedItemCode(QString());
      SetSelectedItemId(id);
    }
    UpdateGridRows();
  } catch (...) {
    LogFailure("ItemClick");
  }
}

void TViewBaseFind::ItemDblClick(QObject* ASender)
{
  try {
    if (!FIsRowClicksEnabled || TStyleBook::TagString(ASender).isEmpty()) return;
    ItemClick(ASender);
    if (FSelectedItemId >= 0 || !FSelectedItemCode.isEmpty()) ButtonOkClick();
  } catch (...) {
    LogFailure("ItemDblClick");
  }
}

void TViewBaseFind::ButtonUnselectClick()
{
  try {
    SetSelectedItemId(-1);
    SetSelectedItemCode(QString());
    UpdateGridRows();
  } catch (...) {
    LogFailure("ButtonUnselectClick");
  }
}

void TViewBaseFind::ButtonOkClick()
{
  FIsOk = FSelectedItemId >= 0 || FIsUnselectEnable || !FSelectedItemCode.isEmpty();
}

void TViewBaseFind::ButtonCancelClick()
{
  FIsCancel = true;
}

void TViewBaseFind::ButtonFirstPageClick()
{
  try {
    if (RetrieveTotalPages() > 1 && RetrieveCurrentPage() > 1) StartListRetrieve(1, -1);
  } catch (...) {
    LogFailure("ButtonFirstPageClick");
  }
}

void TViewBaseFind::ButtonPrevPageClick()
{
  try {
    const int current = RetrieveCurrentPage();
    if (RetrieveTotalPages() > 1 && current > 1) StartListRetrieve(current - 1, -1);
  } catch (...) {
    LogFailure("ButtonPrevPageClick");
  }
}

void TViewBaseFind::ButtonNextPageClick()
{
  try {
    const int total = RetrieveTotalPages();
    const int current = RetrieveCurrentPage();
    if (current < total && total > 1) StartListRetrieve(current + 1, -1);
  } catch (...) {
    LogFailure("ButtonNextPageClick");
  }
}

void TViewBaseFind::ButtonLastPageClick()
{
  try {
    const int total = RetrieveTotalPages();
    if (RetrieveCurrentPage() < total && total > 1) StartListRetrieve(total, -1);
  } catch (...) {
    LogFailure("ButtonLastPageClick");
  }
}

void TViewBaseFind::ButtonItemsPerPageClick()
{
  try {
    for (QAction* item : {MenuItemItemsPerPage10, MenuItemItemsPerPage25, MenuItemItemsPerPage50, MenuItemItemsPerPage100})
      item->setChecked(item->text().toInt() == FItemsPerPage);
    PopupMenuItemsPerPage->popup(QCursor::pos());
  } catch (...) {
    LogFailure("ButtonItemsPerPageClick");
  }
}

void TViewBaseFind::ApplyItemsPerPage(int ACount)
{
  try {
    SetItemsPerPage(ACount);
    RenewItemsPerPageCaption();
    StartListRetrieve(1, -1);
  } catch (...) {
    LogFailure("ApplyItemsPerPage");
  }
}

// ---- clicks ------------------------------------------------------------------------------------

void TViewBaseFind::ApplyRowClicks(const TGridRow& ARow, bool AIsEnabled)
{
  ARow.RectangleTitle->setCursor(AIsEnabled ? Qt::PointingHandCursor : Qt::ArrowCursor);
  ARow.RectangleTitle->setAttribute(Qt::WA_TransparentForMouseEvents, !AIsEnabled);
}

void TViewBaseFind::DisableClicks()
{
  TViewBase::DisableClicks();
  FIsRowClicksEnabled = false;
  for (QWidget* button : {static_cast<QWidget*>(ButtonUnselect), static_cast<QWidget*>(ButtonOk),
                          static_cast<QWidget*>(ButtonCancel), static_cast<QWidget*>(ButtonItemsPerPage),
                          static_cast<QWidget*>(ButtonFirstPage), static_cast<QWidget*>(ButtonPrevPage),
                          static_cast<QWidget*>(ButtonNextPage), static_cast<QWidget*>(ButtonLastPage)})
    DisableButton(button);
  DisableEditClear(EditGridHeaderFilter, ButtonClearFilter);
  for (const TGridRow& row : FGridRows) ApplyRowClicks(row, false);
}

void TViewBaseFind::EnableClicks()
{
  TViewBase::EnableClicks();
  // Runs on every idle tick: the rows are touched only when their state changes.
  if (!FIsRowClicksEnabled)
    for (const TGridRow& row : FGridRows) ApplyRowClicks(row, true);
  FIsRowClicksEnabled = true;
  ApplyOkButtonState();
  EnableButton(ButtonCancel);
  if (!EditGridHeaderFilter->isEnabled()) EnableEditClear(EditGridHeaderFilter, ButtonClearFilter);
  EnableButton(ButtonItemsPerPage);
  ApplyPageButtonStates();
}

// ---- life cycle --------------------------------------------------------------------------------

void TViewBaseFind::InitializeView()
{
  TViewBase::InitializeView();
  FItemsPerPage = DefaultItemsPerPage;
  FIsOk = false;
  FIsCancel = false;
  SetIsMultiSelectEnable(false);
  FIsUnselectEnable = false;
  SetIsDescriptionEnable(false);

  TStyleBook::SetMargins(RectangleGridHeaderFilter, QMargins(0, 6, 0, 5));
  RectangleGridHeaderFilter->SetFillKind(TRectangle::TFillKind::None);
  RectangleGridHeaderFilter->SetIsStroke(true);
  RectangleGridHeaderFilter->SetSides(Qt::BottomEdge);
  RectangleGridHeaderFilter->SetStrokeColor(RectangleEditHeaderFocusedTemplate()->StrokeColor());
  RectangleGridHeaderFilter->SetRadius(0, 0);
  ButtonClearFilter->hide();

  ApplyButtonStyle(ButtonItemsPerPage, QString(), false);
  RenewItemsPerPageCaption();
  ApplyButtonRewindStyle(ButtonFirstPage, false);
  ApplyButtonArrowLeftStyle(ButtonPrevPage, false);
  ApplyButtonArrowRightStyle(ButtonNextPage, false);
  ApplyButtonForwardStyle(ButtonLastPage, false);
  ApplyButtonStyle(ButtonUnselect, TLocaleManager::GetLocaleValue(QStringLiteral("17"), QStringLiteral("СНЯТЬ ВЫБОР")), false);
  ApplyButtonStyle(ButtonOk, TLocaleManager::GetLocaleValue(QStringLiteral("12"), QStringLiteral("OK")), false);
  ApplyButtonStyle(ButtonCancel, TLocaleManager::GetLocaleValue(QStringLiteral("13"), QStringLiteral("ОТМЕНА")), false);
  SetSelectedItemId(-1);
  SetSelectedItemCode(QString());
  LayoutPages->hide();
  ApplyDefaultValues();
}

void TViewBaseFind::ApplyDefaultValues()
{
  TViewBase::ApplyDefaultValues();
  SetTitle(QString());
  ClearEditText(EditGridHeaderFilter);
  ButtonClearFilter->hide();
  GridRowsClear();
}

void TViewBaseFind::ApplyScreenOptions()
{
  TViewBase::ApplyScreenOptions();
  try {
    Container()->SetFillColor(QColor::fromRgba(ThemeColor(QStringLiteral("area"))));
    const QColor font = QColor::fromRgba(ThemeColor(QStringLiteral("grid_cell_font")));
    const QString color = QStringLiteral("color: %1; background: transparent;").arg(font.name());
    for (QLabel* label : {LabelTitle, LabelCurrentPage, LabelDescription}) label->setStyleSheet(color);
    ImageGridHeaderFilter->SetBitmap(ViewBaseFind::SearchPicture(font));
    // The list's empty area below the rows takes the theme's grid colour, and the chosen
    // entries' strip the screen's own, instead of the platform's window grey.
    const QColor list = QColor::fromRgba(ThemeColor(QStringLiteral("grid_background")));
    const QColor area = QColor::fromRgba(ThemeColor(QStringLiteral("area")));
    const auto fill = [](QScrollArea* ABox, const QColor& AColor) {
      const QString sheet = QStringLiteral("QScrollArea#%1, QScrollArea#%1 > QWidget#qt_scrollarea_viewport { background: %2; border: none; }")
                                .arg(ABox->objectName(), AColor.name());
      if (ABox->styleSheet() != sheet) ABox->setStyleSheet(sheet);
    };
    fill(ScrollBoxGridContainer, list);
    fill(VertScrollBoxSelected, area);
    // Quiet frame lines in the dark theme.
    const QColor frame = TStyleBook::IsDark(Theme()) ? QColor(0x5A, 0x62, 0x75) : QColor::fromRgba(ViewBaseFind::LightGrey);
    RectangleGridContainer->SetStrokeColor(frame);
    RectangleScrollBoxContainer->SetStrokeColor(frame);
  } catch (...) {
    LogFailure("ApplyScreenOptions");
  }
}

void TViewBaseFind::BeforeSwitchToView()
{
  // Coming back from help keeps the list and the selection.
  if (IsViewHelp(PrevView())) return;
  TViewBase::BeforeSwitchToView();
  ResetErrors();
  ClearList();
  GridRowsClear();
  StartListRetrieve(1, -1);
}

void TViewBaseFind::AfterSwitchToView()
{
  TViewBase::AfterSwitchToView();
  ScrollBoxGridContainer->verticalScrollBar()->setValue(0);
  ScrollBoxGridContainer->horizontalScrollBar()->setValue(0);
  StartDeferred(FocusDelayMs, [this] { FocusFilterEdit(); });
}

void TViewBaseFind::FocusFilterEdit()
{
  try {
    ClearEditText(EditGridHeaderFilter);
    ButtonClearFilter->hide();
    EditGridHeaderFilter->setFocus();
    UpdateGridRows();
  } catch (...) {
    LogFailure("AfterSwitchToView");
  }
}

void TViewBaseFind::ResetEditFocuses()
{
  TViewBase::ResetEditFocuses();
  EditGridHeaderFilter->clearFocus();
}

void TViewBaseFind::MakeError(const QString& AErrorCodes)
{
  TViewBase::MakeError(AErrorCodes);
  QString message;
  QString detail;
  if (TryGetErrorCode(AErrorCodes, QStringLiteral("#list"), detail))
    message = MakeErrorMessage(TLocaleManager::GetLocaleValue(QStringLiteral("41"), QStringLiteral("Не удается загрузить список.")), detail);
  if (AErrorCodes.contains(QLatin1String("#server")) || AErrorCodes.contains(QLatin1String("#connection")))
    message = TLocaleManager::GetLocaleValue(QStringLiteral("1"), QStringLiteral("Отсутствует соединение с Интернет."));
  if (!message.isEmpty())
    StartPopupMessage(message, QString::fromLatin1(metaObject()->className()), TPopupMessageType::Error);
  HideWait();
  EnableClicks();
}

// ---- settings ----------------------------------------------------------------------------------

QString TViewBaseFind::GetConfig()
{
  try {
    const QJsonObject config{{QStringLiteral("ItemsPerPage"), QString::number(FItemsPerPage)}};
    const QJsonObject root{{QStringLiteral("Config"), config}};
    return QString::fromUtf8(QJsonDocument(root).toJson(QJsonDocument::Compact));
  } catch (...) {
    LogFailure("GetConfig");
    return QString();
  }
}

void TViewBaseFind::SetConfig(const QString& AValue)
{
  try {
    int count = FItemsPerPage;
    const QJsonDocument document = QJsonDocument::fromJson(AValue.toUtf8());
    if (document.isObject()) {
      const QJsonValue config = document.object().value(QStringLiteral("Config"));
      if (config.isObject()) count = SafeJsonInteger(config.toObject().value(QStringLiteral("ItemsPerPage")), count);
    }
    SetItemsPerPage(count);
    RenewItemsPerPageCaption();
  } catch (...) {
    const TExceptionInfo info = CurrentExceptionInfo();
    TLogger::Send(QStringLiteral("[") + QString::fromLatin1(metaObject()->className()) +
                      QStringLiteral(".SetConfig] exception: ") + info.ClassName + QStringLiteral(", detail: ") +
                      info.Message,
                  TLogLevel::Info);
  }
}

// ---- the host form's poll ----------------------------------------------------------------------

void TViewBaseFind::ScreenTasks(bool& AIsOk, bool& AIsCancel)
{
  AIsOk = FIsOk;
  AIsCancel = FIsCancel;
  try {
    if (!Broker() || GetWaitState() != 0) return;
    if (FLastFilterChanged.Value() < 1.0) {
      CheckListRetrieve();
      return;
    }
    // Compared in whole milliseconds: exactly one second after the last keystroke is not yet more.
    if (ViewBaseFind::WholeMs(TDateTime::Now().Value()) - ViewBaseFind::WholeMs(FLastFilterChanged.Value()) > FilterPauseMs)
      StartListRetrieve(1, -1);
  } catch (...) {
    LogFailure("ScreenTasks");
  }
}
