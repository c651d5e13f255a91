#include "views/View.Bets.Find.h"

QString TViewBetsFind::ItemTitle(const TBet& AItem) const
{
  return AItem.Title() + QStringLiteral(", ") + AItem.City();
}

void TViewBetsFind::StartPage(int APage, int ACount, const QString& AText)
{
  const TBetsRetrieveArgs args{.ClientSystemId = ClientSystemId(),
                               .Page = APage,
                               .Count = ACount,
                               .TitleFilter = AText,
                               .CityFilter = QString(),
                               .VisibleFilter = true,
                               .IsSortById = false,
                               .IsSortByTitle = true,
                               .IsSortByCity = false,
                               .IsSortAsc = true};
  StartDictionaryFor<TBrokerTaskBetsRetrieve>(Broker(), Status(), {}, args);
}
