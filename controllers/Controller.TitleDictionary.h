// The older operations of a dictionary of titles (TTitleEntity items: id, tenant, "name",
// "visible"), declared once. Such a dictionary names its path, the key of its query items and its
// reader:
//
//   struct TLeadsourceDictionary : TTitleDictionary<TLeadsourceDictionary, TLeadsource, TLeadsources,
//                                                   TBrokerLegacyMember::Leadsources>
//   {
//     static constexpr const char* Path = "/leadsources";
//     static constexpr const char* ItemKey = "leadsource";  // leadsource[name]=...
//     static bool ReadItem(const QJsonValue& AValue, TLeadsource* AItem) { return ParseLeadsource(AValue, AItem); }
//   };
//   using TLeadsourcesRetrieveArgs = TTitleRetrieveArgs<TLeadsourceDictionary>;
#pragma once

#include "controllers/Controller.Dictionary.h"
#include "models/Model.TitleEntity.h"

#include <QtCore/QJsonObject>

// "id" and "client_system_id" (64-bit, -1 when absent or not a number), "name", and "visible"
// ("true", "on" or "1" in any letter case, or JSON true).
TTitleFields ReadTitleFields(const QJsonObject& AObject);

// Reads one entry of an answer into AItem (replacing every field); false, with AItem untouched,
// for a missing value or item.
template <class TItem>
bool ParseTitleItem(const QJsonValue& AValue, TItem* AItem)
{
  if (!AItem || AValue.isUndefined() || AValue.isNull()) return false;
  AItem->SetFields(ReadTitleFields(AValue.toObject()));
  return true;
}

// AKey[client_system_id]=<id, also below 0>, AKey[name]=<encoded title>, AKey[visible]=true|false.
void AddTitleItems(QString& AUrl, const QString& AKey, const TTitleFields& AFields);

// "&filter_name=.." for a title filter, "&filter_visible=true" for the visible filter, and the
// order by "id" (winning) or "name" with "&sort_direction=ASC|DESC" when either sort flag is on.
void AddTitleFilterItems(QString& AUrl, const QString& ATitleFilter, bool AVisibleFilter, bool AIsSortById,
                         bool AIsSortByTitle, bool AIsSortAsc);

// APath + "?filter_client_system=<id; empty below 0>&page=..&count..", then AddTitleFilterItems.
QString TitleRetrieveQuery(const QString& APath, qint64 AClientSystemId, int APage, int ACount, const QString& ATitleFilter,
                           bool AVisibleFilter, bool AIsSortById, bool AIsSortByTitle, bool AIsSortAsc);

template <class TSelf, class TItem, class TList, TBrokerLegacyMember AListMember>
struct TTitleDictionary : TDictionaryMembers<AListMember>
{
  using Item = TItem;
  using List = TList;
  static void WriteItem(QString& AUrl, const TItem& AItem)
  {
    AddTitleItems(AUrl, QLatin1String(TSelf::ItemKey), AItem.Snapshot());
  }
};

// The values of a retrieve, in the order of the dictionary's start method.
template <class TDict>
struct TTitleRetrieveArgs
{
  qint64 ClientSystemId = -1;
  int Page = 1;
  int Count = 50;
  QString TitleFilter;
  bool VisibleFilter = false;
  bool IsSortById = false;
  bool IsSortByTitle = false;
  bool IsSortAsc = true;

  QString Query() const
  {
    return TitleRetrieveQuery(QLatin1String(TDict::Path), ClientSystemId, Page, Count, TitleFilter, VisibleFilter,
                              IsSortById, IsSortByTitle, IsSortAsc);
  }
};
