#include "views/View.User.Card.h"

#include "components/Component.Shapes.h"
#include "components/Component.StyleBook.h"
#include "core/Core.Logging.h"
#include "models/Model.User.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace ViewUserCard {

constexpr int CardWidth = 310;
constexpr int PhotoMargin = 7;

// The picture of a user without a photo: a grey head and shoulders in a light circle.
QImage PlaceholderPicture()
{
  const int side = 92;
  QImage picture(side, side, QImage::Format_ARGB32_Premultiplied);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  QPainterPath circle;
  circle.addEllipse(QRectF(1, 1, side - 2, side - 2));
  painter.fillPath(circle, QColor(0xE4, 0xE9, 0xF0));
  painter.setClipPath(circle);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0xA9, 0xB6, 0xC6));
  painter.drawEllipse(QRectF(side * 0.32, side * 0.18, side * 0.36, side * 0.36));
  painter.drawEllipse(QRectF(side * 0.14, side * 0.6, side * 0.72, side * 0.62));
  painter.setClipping(false);
  painter.setPen(QPen(QColor(0xD3, 0xD3, 0xD3), 1.5));
  painter.setBrush(Qt::NoBrush);
  painter.drawEllipse(QRectF(1, 1, side - 2, side - 2));
  return picture;
}

QLabel* MakeCardLabel(QWidget* AParent, const char* AName, int AWidth)
{
  auto* label = new QLabel(AParent);
  label->setObjectName(QLatin1String(AName));
  label->setFixedWidth(AWidth);
  label->setAlignment(Qt::AlignCenter);
  label->setWordWrap(true);
  label->setTextFormat(Qt::PlainText);
  label->setStyleSheet(QStringLiteral("color: #192A3E; background: transparent;"));
  return label;
}

// A 30 by 30 holder with a 20 by 20 button in its centre.
QWidget* MakeButtonHolder(QWidget* AParent, const char* AName, const char* AButtonName, QPushButton*& AButton)
{
  auto* holder = new QWidget(AParent);
  holder->setObjectName(QLatin1String(AName));
  holder->setFixedSize(30, 30);
  auto* box = new QHBoxLayout(holder);
  box->setContentsMargins(0, 0, 0, 0);
  AButton = new QPushButton(holder);
  AButton->setObjectName(QLatin1String(AButtonName));
  AButton->setFixedSize(20, 20);
  AButton->setFocusPolicy(Qt::NoFocus);
  box->addWidget(AButton, 0, Qt::AlignCenter);
  return holder;
}

}  // namespace ViewUserCard

TViewUserCard::TViewUserCard(QWidget* AParent, TBroker* ABroker) : TViewBase(AParent, ABroker), FUser(std::make_unique<TUser>())
{
  auto* row = new QHBoxLayout(Container());
  row->setContentsMargins(1, 1, 1, 1);
  row->setSpacing(0);

  RectangleCard = new TRectangle(Container());
  RectangleCard->setObjectName(QStringLiteral("RectangleCard"));
  RectangleCard->SetFillColor(Qt::white);
  RectangleCard->SetIsStroke(false);
  auto* cardRow = new QHBoxLayout(RectangleCard);
  cardRow->setContentsMargins(5, 0, 0, 0);
  cardRow->setSpacing(0);
  LabelTitle = ViewUserCard::MakeCardLabel(RectangleCard, "LabelTitle", 110);
  LayoutPhoto = new QWidget(RectangleCard);
  LayoutPhoto->setObjectName(QStringLiteral("LayoutPhoto"));
  LayoutPhoto->setFixedSize(60, 60);
  ImagePhotoEmpty = new TImage(LayoutPhoto);
  ImagePhotoEmpty->setObjectName(QStringLiteral("ImagePhotoEmpty"));
  ImagePhotoEmpty->SetBitmap(ViewUserCard::PlaceholderPicture());
  ImagePhotoEmpty->SetHitTest(false);
  CirclePhoto = new TRectangle(LayoutPhoto);
  CirclePhoto->setObjectName(QStringLiteral("CirclePhoto"));
  CirclePhoto->SetIsCircle(true);
  CirclePhoto->SetStrokeColor(QColor(0xD3, 0xD3, 0xD3));
  CirclePhoto->SetStrokeThickness(1.5);
  CirclePhoto->SetHitTest(false);
  CirclePhoto->hide();
  LabelJob = ViewUserCard::MakeCardLabel(RectangleCard, "LabelJob", 100);
  cardRow->addWidget(LabelTitle);
  cardRow->addWidget(LayoutPhoto, 0, Qt::AlignVCenter);
  cardRow->addWidget(LabelJob);
  cardRow->addStretch(1);

  LayoutButtons = new QWidget(Container());
  LayoutButtons->setObjectName(QStringLiteral("LayoutButtons"));
  auto* column = new QVBoxLayout(LayoutButtons);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  LayoutButtonProfile = ViewUserCard::MakeButtonHolder(LayoutButtons, "LayoutButtonProfile", "ButtonProfile", ButtonProfile);
  LayoutButtonExclude = ViewUserCard::MakeButtonHolder(LayoutButtons, "LayoutButtonExclude", "ButtonExclude", ButtonExclude);
  column->addWidget(LayoutButtonProfile);
  column->addStretch(1);
  column->addWidget(LayoutButtonExclude);
  connect(ButtonProfile, &QPushButton::clicked, this, [this] { ButtonProfileClick(); });
  connect(ButtonExclude, &QPushButton::clicked, this, [this] { ButtonExcludeClick(); });

  row->addWidget(RectangleCard, 1);
  row->addWidget(LayoutButtons);
  const QRect photo = LayoutPhoto->rect().adjusted(ViewUserCard::PhotoMargin, ViewUserCard::PhotoMargin, -ViewUserCard::PhotoMargin, -ViewUserCard::PhotoMargin);
  ImagePhotoEmpty->setGeometry(photo);
  CirclePhoto->setGeometry(photo);
}

TViewUserCard::~TViewUserCard() = default;

void TViewUserCard::InitializeView()
{
  TViewBase::InitializeView();
  SetUser(nullptr);
  SetIsProfileEnabled(false);
  SetIsExcludeEnabled(false);
  OnProfile = nullptr;
  OnExclude = nullptr;
  ApplyEditFrameStyle(Container(), nullptr, false, false, false);
  const int cell = RectangleGridCellTemplate()->height();
  setFixedSize(ViewUserCard::CardWidth, 2 * cell);
  LayoutButtonProfile->setFixedHeight(cell);
  LayoutButtonExclude->setFixedHeight(cell);
  ApplyButtonDetailStyle(ButtonProfile, false);
  ApplyButtonDeleteStyle(ButtonExclude, false);
  // The captions stay for accessibility; the style shows the pictures.
  ButtonProfile->setText(QStringLiteral(">"));
  ButtonExclude->setText(QStringLiteral("x"));
  for (QLabel* label : {LabelTitle, LabelJob}) label->setFont(TStyleBook::MakeFont(QStringLiteral("Arial"), 14));
}

void TViewUserCard::SetUser(const TUser* AValue)
{
  if (AValue)
    FUser->Assign(AValue);
  else
    FUser->Clear();
  ShowUser();
}

void TViewUserCard::SetIsProfileEnabled(bool AValue)
{
  FIsProfileEnabled = AValue;
  ButtonProfile->setVisible(AValue);
  UpdateButtonsWidth();
}

void TViewUserCard::SetIsExcludeEnabled(bool AValue)
{
  FIsExcludeEnabled = AValue;
  ButtonExclude->setVisible(AValue);
  UpdateButtonsWidth();
}

void TViewUserCard::UpdateButtonsWidth()
{
  LayoutButtons->setFixedWidth(FIsProfileEnabled || FIsExcludeEnabled ? 30 : 0);
}

void TViewUserCard::ShowUser()
{
  ImagePhotoEmpty->show();
  CirclePhoto->hide();
  LabelTitle->setText(FUser->Title());
  TryShowPhoto();
  LabelJob->setText(FUser->Job());
}

void TViewUserCard::TryShowPhoto()
{
  if (ImagePhotoEmpty->isHidden()) return;
  const QString url = FUser->PreviewPhotoUrl();
  if (url.isEmpty()) return;
  try {
    LoadCircleFromUrl(url, CirclePhoto, ImagePhotoEmpty, true);
  } catch (...) {
    // Not loaded: the placeholder stays and the next tick tries again.
    ImagePhotoEmpty->show();
    CirclePhoto->hide();
    throw;
  }
}

void TViewUserCard::ScreenTasks(RViewBase& ANewView)
{
  try {
    TViewBase::ScreenTasks(ANewView);
  } catch (...) {
    LogCurrentException(QStringLiteral("[TViewUserCard.ScreenTasks.1] exception: "));
  }
  try {
    TryShowPhoto();
  } catch (...) {
    LogCurrentException(QStringLiteral("[TViewUserCard.ScreenTasks.2] exception: "));
  }
}

void TViewUserCard::ButtonProfileClick()
{
  if (!OnProfile) return;
  try {
    OnProfile(this);
  } catch (...) {
    LogCurrentException(QStringLiteral("[TViewUserCard.ButtonProfileClick] exception: "));
  }
}

void TViewUserCard::ButtonExcludeClick()
{
  if (!OnExclude) return;
  try {
    OnExclude(this);
  } catch (...) {
    LogCurrentException(QStringLiteral("[TViewUserCard.ButtonExcludeClick] exception: "));
  }
}

void TViewUserCard::DisableClicks()
{
  TViewBase::DisableClicks();
  DisableButton(ButtonProfile);
  DisableButton(ButtonExclude);
}

void TViewUserCard::EnableClicks()
{
  TViewBase::EnableClicks();
  EnableButton(ButtonProfile);
  EnableButton(ButtonExclude);
}
