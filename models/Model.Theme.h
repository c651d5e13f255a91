// The interface themes the user can choose from: codes only ("light"). How a theme looks lies
// with the main window and the screen base.
#pragma once

#include "models/Model.Entity.h"
#include "models/Model.OwnedList.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

ERP_EXCEPTION(EThemesError, Exception)

struct TThemeFields
{
  QString Code;
  QString Title;
};

class TTheme : public TEntity<TTheme, TThemeFields>
{
  ERP_CLASS(TTheme)
 public:
  ERP_FIELD(QString, Code)
  ERP_FIELD(QString, Title)
};

// An ordered list that owns its themes.
class TThemes : public TOwnedList<TTheme, EThemesError>
{
  ERP_CLASS(TThemes)
 public:
  TThemes() : TOwnedList({.DeleteStep = "Delete.2", .AddLockCode = -2}) {}
  // First theme whose Code equals ACode ignoring ASCII case; -5 when none. With AIsQuickFind the
  // list must be in ascending code order.
  int IndexOfByCode(const QString& ACode, bool AIsQuickFind) const;
};

// Class-wide registry; filled at program start on the user-interface thread, then only read.
class TThemesManager
{
 public:
  static void Check();
  // Adds a theme with that code unless one with an equal code (ASCII case ignored) is there.
  static void Register(const QString& ACode);
  // The registered codes in registration order; empty while the registry cannot be made.
  static QStringList ThemeCodesToArray();
  // The list itself, owned by the registry; callers only read it.
  static const TThemes* GetThemes();
};
