#include "components/Component.StyleBook.h"

#include <QtCore/QAbstractAnimation>
#include <QtCore/QCache>
#include <QtCore/QFile>
#include <QtCore/QHash>
#include <QtCore/QMutex>
#include <QtCore/QVariant>
#include <QtGui/QFont>
#include <QtGui/QImage>
#include <QtWidgets/QStyle>
#include <QtWidgets/QWidget>
#include <algorithm>

namespace ComponentStyleBook {
bool AnimationsEnabled = true;

struct TPaletteEntry
{
  const char* Name;
  quint32 Dark;
  quint32 Light;
};

// The theme palette; element names are compared ignoring case.
const TPaletteEntry Palette[] = {
    {"area", 0xFF30343F, 0xFFFFFFFF},
    {"background_green", 0xFF19A101, 0xFF19A101},
    {"background_red", 0xFFF5ABAB, 0xFFF5ABAB},
    {"backgound", 0xFF444A58, 0xFFF5F6F8},
    {"dialog_backgound", 0xFF444A58, 0xFFFFFFFF},
    {"grid_background", 0xFF414858, 0xFFFFFFFF},
    {"grid_cell_header_background", 0xFF383B4A, 0xFFF1F3F6},
    {"grid_cell_border", 0xFF30343F, 0xFFE8E8E8},
    {"grid_cell_font", 0xFFFFFFFF, 0xFF334D6E},
    {"grid_selected_cell_font", 0xFFFFFFFF, 0xFF334D6E},
    {"button_green", 0xFF19A101, 0xFF19A101},
    {"font_green", 0xFF19A101, 0xFF19A101},
    {"button_red", 0xFFEB5757, 0xFFEB5757},
    {"font_red", 0xFFEB5757, 0xFFEB5757},
};

QString LoadSheet(const QString& AName)
{
  QFile file(QStringLiteral(":/styles/") + AName);
  if (!file.open(QIODevice::ReadOnly)) return QString();
  return QString::fromUtf8(file.readAll());
}
} // namespace ComponentStyleBook

TThemeBitmaps::TThemeBitmaps(const QString& ATheme)
    : FFolder(TStyleBook::IsDark(ATheme) ? QStringLiteral(":/pictures/theme/dark/") : QStringLiteral(":/pictures/theme/light/"))
{
}

QImage TThemeBitmaps::Bitmap(const QString& AName) const
{
  return TStyleBook::ResourcePicture(FFolder + AName.toLower() + QStringLiteral(".png"));
}

const TThemeBitmaps* TThemeBitmaps::ForTheme(const QString& ATheme)
{
  static const TThemeBitmaps light(QStringLiteral("light"));
  static const TThemeBitmaps dark(QStringLiteral("dark"));
  return TStyleBook::IsDark(ATheme) ? &dark : &light;
}

bool TStyleBook::IsDark(const QString& ATheme)
{
  return ATheme.compare(QLatin1String("dark"), Qt::CaseInsensitive) == 0;
}

QImage TStyleBook::ResourcePicture(const QString& APath)
{
  static QMutex mutex;
  static QCache<QString, QImage> cache(32 * 1024); // cost in KiB
  QMutexLocker locker(&mutex);
  if (const QImage* cached = cache.object(APath)) return *cached;
  QImage picture;
  if (!picture.load(APath)) return QImage();
  cache.insert(APath, new QImage(picture), int(std::max<qsizetype>(1, picture.sizeInBytes() / 1024)));
  return picture;
}

const QString& TStyleBook::Sheet(const QString& ATheme)
{
  // The shared parts first, then the theme's colours.
  static const QString common = ComponentStyleBook::LoadSheet(QStringLiteral("common.qss"));
  static const QString light = common + ComponentStyleBook::LoadSheet(QStringLiteral("light.qss"));
  static const QString dark = common + ComponentStyleBook::LoadSheet(QStringLiteral("dark.qss"));
  return IsDark(ATheme) ? dark : light;
}

quint32 TStyleBook::ThemeColor(const QString& ATheme, const QString& AName)
{
  const bool isDark = IsDark(ATheme);
  for (const auto& entry : ComponentStyleBook::Palette)
    if (AName.compare(QLatin1String(entry.Name), Qt::CaseInsensitive) == 0) return isDark ? entry.Dark : entry.Light;
  return 0;
}

QString TStyleBook::StyleLookup(const QObject* AControl)
{
  return AControl ? AControl->property("styleLookup").toString() : QString();
}

void TStyleBook::SetStyleLookup(QWidget* AControl, const QString& AStyleLookup)
{
  SetStyleProperty(AControl, "styleLookup", AStyleLookup);
}

void TStyleBook::SetStyleProperty(QWidget* AControl, const char* AName, const QVariant& AValue)
{
  if (!AControl) return;
  if (AControl->property(AName) == AValue) return;
  AControl->setProperty(AName, AValue);
  Repolish(AControl);
}

void TStyleBook::Repolish(QWidget* AControl)
{
  if (!AControl) return;
  // Only a control that is already polished needs it; the first show polishes the rest.
  if (!AControl->testAttribute(Qt::WA_WState_Polished)) return;
  QStyle* style = AControl->style();
  style->unpolish(AControl);
  style->polish(AControl);
  AControl->update();
}

int TStyleBook::Tag(const QObject* AControl)
{
  return AControl ? AControl->property("Tag").toInt() : 0;
}

void TStyleBook::SetTag(QObject* AControl, int AValue)
{
  if (AControl) AControl->setProperty("Tag", AValue);
}

QString TStyleBook::TagString(const QObject* AControl)
{
  return AControl ? AControl->property("TagString").toString() : QString();
}

void TStyleBook::SetTagString(QObject* AControl, const QString& AValue)
{
  if (AControl) AControl->setProperty("TagString", AValue);
}

QMargins TStyleBook::Margins(const QObject* AControl)
{
  return AControl ? AControl->property("Margins").value<QMargins>() : QMargins();
}

void TStyleBook::SetMargins(QObject* AControl, const QMargins& AValue)
{
  if (AControl) AControl->setProperty("Margins", QVariant::fromValue(AValue));
}

void TStyleBook::SetFontSize(QFont& AFont, double ASize)
{
  AFont.setPointSizeF(ASize * 72.0 / 96.0);
}

double TStyleBook::FontSize(const QFont& AFont)
{
  if (AFont.pixelSize() > 0) return AFont.pixelSize();
  return AFont.pointSizeF() * 96.0 / 72.0;
}

QFont TStyleBook::MakeFont(const QString& AFamily, double ASize, bool AIsBold)
{
  QFont font(AFamily);
  SetFontSize(font, ASize);
  font.setBold(AIsBold);
  return font;
}

bool TStyleBook::IsAnimationsEnabled()
{
  return ComponentStyleBook::AnimationsEnabled;
}

void TStyleBook::SetIsAnimationsEnabled(bool AValue)
{
  ComponentStyleBook::AnimationsEnabled = AValue;
}

void TStyleBook::StartAnimation(QAbstractAnimation* AAnimation)
{
  if (!AAnimation) return;
  AAnimation->start();
  // Jumping to the end stops the animation and emits finished() before returning.
  if (!ComponentStyleBook::AnimationsEnabled && AAnimation->state() == QAbstractAnimation::Running)
    AAnimation->setCurrentTime(AAnimation->direction() == QAbstractAnimation::Forward ? AAnimation->totalDuration() : 0);
}
