#include "filters/Filter.ListBase.h"

#include "core/Core.Common.h"
#include "core/Core.Logging.h"

#include <QtCore/QStringList>
#include <cmath>

namespace FilterListBase {

// The last day a "yyyy-mm-dd" text can hold (9999-12-31).
constexpr double MaxDate = 2958465.0;

// "&" + name + "=" + value; both go through the URL-value encoder, so no value can add or change
// a query item (ids and dates contain nothing that the encoder changes).
QString Item(const QString& AParamName, const QString& AValue)
{
  return u'&' + EncodeUrlParam(AParamName) + u'=' + EncodeUrlParam(AValue);
}

// The date part as "yyyy-mm-dd"; the empty text when the value holds no date.
QString DateText(double AValue)
{
  if (!(std::trunc(AValue) > 0.0) || AValue >= MaxDate + 1.0) return QString();
  return TDateTime(AValue).ToDate().toString(QStringLiteral("yyyy-MM-dd"));
}

// An optional "-" and decimal digits only, within 64 bits.
bool IsDecimalId(const QString& AText)
{
  const qsizetype start = AText.startsWith(u'-') ? 1 : 0;
  if (AText.size() <= start) return false;
  for (qsizetype i = start; i < AText.size(); ++i)
    if (AText.at(i) < u'0' || AText.at(i) > u'9') return false;
  bool ok = false;
  AText.toLongLong(&ok, 10);
  return ok;
}

}  // namespace FilterListBase

void TFilterListBase::Clear()
{
  FIsPages = true;
  FPage = 1;
  FCount = 50;
}

int TFilterListBase::Assign(const TFilterListBase* ASource)
{
  // Copying onto itself would reset the filter first and lose it.
  if (ASource == this) return 0;
  try {
    Clear();
    if (ASource) {
      FIsPages = ASource->FIsPages;
      FPage = ASource->FPage;
      FCount = ASource->FCount;
    }
    return 0;
  } catch (...) {
    const TExceptionInfo e = CurrentExceptionInfo();
    Clear();
    LogException(QStringLiteral("[TFilterListBase.Assign] exception: "), e);
    return e.IsOutOfMemory ? -2 : -1;
  }
}

int TFilterListBase::AssignFailed(TFilterListBase& AFilter, int ACode, const QString& ALogPlace)
{
  const TExceptionInfo e = CurrentExceptionInfo();
  AFilter.Clear();
  LogException(ALogPlace, e);
  return ACode != 0 ? ACode : (e.IsOutOfMemory ? -2 : -1);
}

QString TFilterListBase::DateToHttpsParam(TDateTime ADate, const QString& AParamName)
{
  const QString date = FilterListBase::DateText(ADate.Value());
  return date.isEmpty() ? QString() : FilterListBase::Item(AParamName, date);
}

QString TFilterListBase::DatesToHttpsParams(const QString& ADates, const QString& AParamName)
{
  QString result;
  for (const QString& piece : ADates.split(u',')) {
    const QString date = FilterListBase::DateText(SafeNumber(piece.trimmed(), 0));
    if (!date.isEmpty()) result += FilterListBase::Item(AParamName, date);
  }
  return result;
}

QString TFilterListBase::EnumsToHttpsParams(const QString& AEnums, const QString& AParamName)
{
  QString result;
  for (const QString& piece : AEnums.split(u'|')) {
    QString value = piece.trimmed();
    if (value.contains(u'#')) value = value.size() > 2 ? value.mid(1, value.size() - 2) : QString();
    if (!value.isEmpty()) result += FilterListBase::Item(AParamName, value);
  }
  return result;
}

QString TFilterListBase::IDsToHttpsParams(const QString& AIDs, const QString& AParamName)
{
  QString result;
  for (const QString& piece : AIDs.split(u',')) {
    const QString id = piece.trimmed();
    if (FilterListBase::IsDecimalId(id)) result += FilterListBase::Item(AParamName, id);
  }
  return result;
}
