#include "views/View.Leadways.Find.h"

void TViewLeadwaysFind::StartPage(int APage, int ACount, const QString& AText)
{
  const TLeadwaysRetrieveArgs args{.ClientSystemId = ClientSystemId(),
                                   .Page = APage,
                                   .Count = ACount,
                                   .TitleFilter = AText,
                                   .VisibleFilter = true,
                                   .IsSortById = false,
                                   .IsSortByTitle = true,
                                   .IsSortAsc = true};
  StartDictionaryFor<TBrokerTaskLeadwaysRetrieve>(Broker(), Status(), {}, args);
}
