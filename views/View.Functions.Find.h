// The screen of the calculator function picker: the functions and operators that formulas accept,
// from a fixed table the screen holds, filtered on the client by the search text (a name, or a
// word of a description), in one list without pages and with the description of the chosen row.
// OK is allowed without a choice. Hosted by TFormFunctionsFind.
#pragma once

#include "views/View.Base.Find.h"

#include <QtCore/QString>
#include <memory>
#include <vector>

class TRemoteData;

class TViewFunctionsFind final : public TViewBaseFind
{
  Q_OBJECT

 public:
  // One record of the table.
  struct TFunction
  {
    // The number of records added before this one: the row key and the selected id.
    qint64 Id = -1;
    // What the caller inserts into a formula ("Sqr()", "IfThen(,,)", "div").
    QString Name;
    // HTML shown in the description panel; empty for most records.
    QString Description;
    // Name and description text (markup dropped), upper-cased once for the search.
    QString SearchName;
    QString SearchDescription;
  };

  // The table's size.
  static constexpr int FunctionCount = 105;

  TViewFunctionsFind(QWidget* AParent, TBroker* ABroker);
  ~TViewFunctionsFind() override;

  // The Name of the shown record whose Id is the selected id; empty when none is. Writing puts
  // the text into the search edit.
  QString SelectedFunction() const;
  void SetSelectedFunction(const QString& AValue);

  // The whole table in name order, and the records the search text keeps.
  const std::vector<TFunction>& Dictionary() const noexcept { return FDictionary; }
  const std::vector<TFunction>& Functions() const noexcept { return FFunctions; }
  // The search text as the filter reads it: blanks and control characters at both ends dropped,
  // upper-cased in the user's locale.
  static QString SearchKey(const QString& AText);
  // The description's text without its markup.
  static QString DescriptionText(const QString& AHtml);
  // The order of the table: character codes after a to z are made capitals.
  static bool IsNameLess(const QString& A, const QString& B);

  // ---- the answers to the base
  TRemoteData* GetStatusListRetrieve() override;
  int RetrieveCurrentPage() override { return 1; }
  int RetrieveItemsCount() override;
  int RetrieveTotalPages() override { return 1; }
  bool RetrieveIsPagesHidden() override { return true; }
  qint64 RetrieveItemId(int AIndex) override;
  // The name up to its first "(" ("Sqr" for "Sqr()"); the whole name without one or starting with one.
  QString RetrieveItemTitle(int AIndex) override;
  QString RetrieveItemDescription(int AIndex) override;
  // The filter: every record of the table whose name or description text holds the search key.
  void ApplyListRetrieve() override;
  void ClearList() override;
  // Nothing is fetched: the list object is marked done and the next tick applies the filter.
  void StartListRetrieve(int APage, int ACount) override;
  void InitializeView() override;

 private:
  void AddFunction(const char* AName, const char* ADescription);

  std::unique_ptr<TRemoteData> FDummy;
  std::vector<TFunction> FDictionary;
  std::vector<TFunction> FFunctions;
};
