#include "views/View.Grades.Find.h"

QString TViewGradesFind::ItemTitle(const TGrade& AItem) const
{
  return QString::number(AItem.Level()) + QStringLiteral(" - ") + AItem.Title();
}

void TViewGradesFind::StartPage(int APage, int ACount, const QString& AText)
{
  // A whole number is a level; anything else, a number followed by letters too, a name.
  bool isLevel = false;
  (void)AText.toLongLong(&isLevel);
  const TGradesRetrieveArgs args{.ClientSystemId = ClientSystemId(),
                                 .Page = APage,
                                 .Count = ACount,
                                 .LevelFilter = isLevel ? AText : QString(),
                                 .TitleFilter = isLevel ? QString() : AText,
                                 .SalaryFilter = QString(),
                                 .TravelSumFilter = QString(),
                                 .VisibleFilter = true,
                                 .IsSortById = false,
                                 .IsSortByLevel = true,
                                 .IsSortByTitle = false,
                                 .IsSortBySalary = false,
                                 .IsSortByTravelSum = false,
                                 .IsSortAsc = true};
  StartDictionaryFor<TBrokerTaskGradesRetrieve>(Broker(), Status(), {}, args);
}
