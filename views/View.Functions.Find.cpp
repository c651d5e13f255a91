#include "views/View.Functions.Find.h"

#include "core/Core.Logging.h"
#include "models/Model.RemoteData.h"

#include <QtCore/QLocale>
#include <QtWidgets/QLineEdit>
#include <algorithm>

namespace ViewFunctionsFind {

const bool Registered = [] {
  try {
    TViewFactory::ViewRegister(ViewClass<TViewFunctionsFind>());
  } catch (...) {
    LogCurrentException(QStringLiteral("[View.Functions.Find.DoInitialize] exception: "));
  }
  return true;
}();

// The table in the order of addition; a record's Id is its place here.
struct TEntry
{
  const char* Name;
  const char* Description;
};
const TEntry Table[TViewFunctionsFind::FunctionCount] = {
    {"div", ""}, {"mod", ""}, {"degree", ""}, {"Factorial", ""},
    {"Sqr()", "<b>Sqr</b>(<i>параметр</i>)"},
    {"Sqrt()", "<b>Sqrt</b>(<i>параметр</i>)"},
    {"Int", ""},
    {"Round()", "<b>Round</b>(<i>параметр</i>)"},
    {"RoundTo", ""},
    {"Trunc()", "<b>Trunc</b>(<i>параметр</i>)"},
    {"Abs()", "<b>Abs</b>(<i>параметр</i>)"},
    {"Frac", ""}, {"Ln", ""}, {"Lg", ""}, {"Log", ""}, {"Exp", ""}, {"Random", ""},
    {"Sin", ""}, {"ArcSin", ""}, {"Sinh", ""}, {"ArcSinh", ""},
    {"Cos", ""}, {"ArcCos", ""}, {"Cosh", ""}, {"ArcCosh", ""},
    {"Tan", ""}, {"ArcTan", ""}, {"Tanh", ""}, {"ArcTanh", ""},
    {"Cotan", ""}, {"ArcCotan", ""}, {"Cotanh", ""}, {"ArcCotanh", ""},
    {"Sec", ""}, {"ArcSec", ""}, {"Sech", ""}, {"SrcSech", ""},
    {"Csc", ""}, {"ArcCsc", ""}, {"Csch", ""}, {"ArcCsch", ""},
    {"ArcTan2", ""}, {"Hypot", ""},
    {"RadToDeg", ""}, {"RadToGrad", ""}, {"RadToCycle", ""},
    {"DegToRad", ""}, {"DegToGrad", ""}, {"DegToCycle", ""},
    {"GradToRad", ""}, {"GradToDeg", ""}, {"GradToCycle", ""},
    {"CycleToRad", ""}, {"CycleToDeg", ""}, {"CycleToGrad", ""},
    {"LnXP1", ""}, {"Log10", ""}, {"Log2", ""}, {"IntPower", ""}, {"Power", ""}, {"Ldexp", ""},
    {"Ceil", ""}, {"Floor", ""}, {"Poly", ""}, {"Mean", ""},
    {"Sum()", "<b>Sum</b>(<i>значение1</i>,<i>значение2</i>,...)"},
    {"SumInt", ""}, {"SumOfSquares", ""},
    {"MinValue", ""}, {"MinIntValue", ""}, {"Min", ""},
    {"MaxValue", ""}, {"MaxIntValue", ""}, {"Max", ""},
    {"StdDev", ""}, {"PopnStdDev", ""}, {"Variance", ""}, {"PopnVariance", ""}, {"TotalVariance", ""},
    {"Norm", ""}, {"RandG", ""}, {"RandomRange", ""}, {"RandomFrom", ""},
    {"Year", ""}, {"Month", ""}, {"Day", ""}, {"DayOfWeek", ""},
    {"Hour", ""}, {"Minute", ""}, {"Second", ""}, {"MSecond", ""},
    {"Time", ""}, {"Date", ""},
    {"GetYear", ""}, {"GetMonth", ""}, {"GetDay", ""}, {"GetDayOfWeek", ""},
    {"GetHour", ""}, {"GetMinute", ""}, {"GetSecond", ""}, {"GetMSecond", ""},
    {"EncodeTime", ""}, {"EncodeDate", ""}, {"EncodeDateTime", ""},
    {"IfThen(,,)", "<b>IfThen</b>(<i>условие</i>,<i>значение1</i>,<i>значение2</i>)"},
};

char16_t AsciiUpper(char16_t AChar)
{
  return AChar >= u'a' && AChar <= u'z' ? char16_t(AChar - (u'a' - u'A')) : AChar;
}

}  // namespace ViewFunctionsFind

TViewFunctionsFind::TViewFunctionsFind(QWidget* AParent, TBroker* ABroker)
    : TViewBaseFind(AParent, ABroker), FDummy(std::make_unique<TRemoteData>())
{
}

TViewFunctionsFind::~TViewFunctionsFind() = default;

// ---- the table -----------------------------------------------------------------------------------

bool TViewFunctionsFind::IsNameLess(const QString& A, const QString& B)
{
  using ViewFunctionsFind::AsciiUpper;
  const qsizetype n = std::min(A.size(), B.size());
  for (qsizetype i = 0; i < n; ++i) {
    const char16_t a = AsciiUpper(A.at(i).unicode());
    const char16_t b = AsciiUpper(B.at(i).unicode());
    if (a != b) return a < b;
  }
  return A.size() < B.size();
}

QString TViewFunctionsFind::DescriptionText(const QString& AHtml)
{
  // The table's markup is tags only: the text is what stands outside them.
  QString text;
  text.reserve(AHtml.size());
  bool isTag = false;
  for (const QChar c : AHtml) {
    if (c == u'<')
      isTag = true;
    else if (c == u'>')
      isTag = false;
    else if (!isTag)
      text += c;
  }
  return text;
}

QString TViewFunctionsFind::SearchKey(const QString& AText)
{
  qsizetype begin = 0;
  qsizetype end = AText.size();
  while (begin < end && AText.at(begin).unicode() <= 32) ++begin;
  while (end > begin && AText.at(end - 1).unicode() <= 32) --end;
  return QLocale().toUpper(AText.mid(begin, end - begin));
}

void TViewFunctionsFind::AddFunction(const char* AName, const char* ADescription)
{
  TFunction record;
  record.Id = qint64(FDictionary.size());
  record.Name = QString::fromUtf8(AName);
  record.Description = QString::fromUtf8(ADescription);
  const QLocale locale;
  record.SearchName = locale.toUpper(record.Name);
  record.SearchDescription = locale.toUpper(DescriptionText(record.Description));
  FDictionary.push_back(std::move(record));
}

void TViewFunctionsFind::InitializeView()
{
  TViewBaseFind::InitializeView();
  try {
    SetIsDescriptionEnable(true);
    FDictionary.clear();
    FFunctions.clear();
    FDictionary.reserve(FunctionCount);
    for (const ViewFunctionsFind::TEntry& entry : ViewFunctionsFind::Table) AddFunction(entry.Name, entry.Description);
    // No two names are equal under this order, so the result is fully determined.
    std::stable_sort(FDictionary.begin(), FDictionary.end(),
                     [](const TFunction& A, const TFunction& B) { return IsNameLess(A.Name, B.Name); });
  } catch (...) {
    LogCurrentException(QStringLiteral("[TViewFunctionsFind.InitializeView] exception: "));
  }
}

// ---- the answers to the base -------------------------------------------------------------------

TRemoteData* TViewFunctionsFind::GetStatusListRetrieve()
{
  return FDummy.get();
}

int TViewFunctionsFind::RetrieveItemsCount()
{
  return int(FFunctions.size());
}

qint64 TViewFunctionsFind::RetrieveItemId(int AIndex)
{
  return AIndex >= 0 && AIndex < int(FFunctions.size()) ? FFunctions[std::size_t(AIndex)].Id : -1;
}

QString TViewFunctionsFind::RetrieveItemTitle(int AIndex)
{
  if (AIndex < 0 || AIndex >= int(FFunctions.size())) return QString();
  const QString& name = FFunctions[std::size_t(AIndex)].Name;
  const qsizetype bracket = name.indexOf(u'(');
  return bracket > 0 ? name.left(bracket) : name;
}

QString TViewFunctionsFind::RetrieveItemDescription(int AIndex)
{
  return AIndex >= 0 && AIndex < int(FFunctions.size()) ? FFunctions[std::size_t(AIndex)].Description : QString();
}

void TViewFunctionsFind::ApplyListRetrieve()
{
  const QString key = SearchKey(EditGridHeaderFilter->text());
  FFunctions.clear();
  for (const TFunction& record : FDictionary)
    if (key.isEmpty() || record.SearchName.contains(key) || record.SearchDescription.contains(key)) FFunctions.push_back(record);
}

void TViewFunctionsFind::ClearList()
{
  TViewBaseFind::ClearList();
  FFunctions.clear();
}

void TViewFunctionsFind::StartListRetrieve(int APage, int ACount)
{
  TViewBaseFind::StartListRetrieve(APage, ACount);
  FDummy->SetState(TDataState::Success);
}

// ---- the choice ----------------------------------------------------------------------------------

QString TViewFunctionsFind::SelectedFunction() const
{
  const qint64 id = SelectedItemId();
  if (id < 0) return QString();
  const auto found = std::find_if(FFunctions.cbegin(), FFunctions.cend(), [id](const TFunction& A) { return A.Id == id; });
  return found == FFunctions.cend() ? QString() : found->Name;
}

void TViewFunctionsFind::SetSelectedFunction(const QString& AValue)
{
  EditGridHeaderFilter->setText(AValue);
}
