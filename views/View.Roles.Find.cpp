#include "views/View.Roles.Find.h"

void TViewRolesFind::StartPage(int APage, int ACount, const QString& AText)
{
  const TRolesRetrieveArgs args{.ClientSystemId = ClientSystemId(),
                                .Page = APage,
                                .Count = ACount,
                                .NumberFilter = QString(),
                                .TitleFilter = AText,
                                .AuthorFilter = QString(),
                                .VisibleFilter = true,
                                .IsSortByNumber = false,
                                .IsSortByTitle = true,
                                .IsSortByAuthor = false,
                                .IsSortAsc = true};
  StartDictionaryFor<TBrokerTaskRolesRetrieve_OLD>(Broker(), Status(), {}, args);
}
