#include "views/View.Leadsources.Find.h"

void TViewLeadsourcesFind::StartPage(int APage, int ACount, const QString& AText)
{
  const TLeadsourcesRetrieveArgs args{.ClientSystemId = ClientSystemId(),
                                      .Page = APage,
                                      .Count = ACount,
                                      .TitleFilter = AText,
                                      .VisibleFilter = true,
                                      .IsSortById = false,
                                      .IsSortByTitle = true,
                                      .IsSortAsc = true};
  StartDictionaryFor<TBrokerTaskLeadsourcesRetrieve>(Broker(), Status(), {}, args);
}
