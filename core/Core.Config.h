// The user's settings of every screen between runs: a map from a screen's class name to its
// settings text (JSON), stored in one file, "bruvex.cfg" in the user's configuration folder.
// Used by the user-interface thread only; no lock.
#pragma once

#include "core/Core.Object.h"

#include <QtCore/QHash>
#include <QtCore/QString>

class TApplicationConfig : public TObject
{
  ERP_CLASS(TApplicationConfig)
 public:
  TApplicationConfig();

  void Clear();
  // The settings text of a class; a class not in the map answers empty and gets an empty entry,
  // so that the next save writes a line for it. An empty name answers empty.
  QString ViewConfig(const QString& AClassName);
  void SetViewConfig(const QString& AClassName, const QString& AValue);
  int Count() const { return FViewConfigs.size(); }
  bool Contains(const QString& AClassName) const { return FViewConfigs.contains(AClassName); }

  // Replaces the map by the file's content: 0, -5 no such file, -2 out of memory, -8 other failure
  // (the map is then empty). Broken lines are skipped; of two lines for a class the later wins.
  int LoadFromFile(const QString& AFileName);
  // Writes the map through a temporary file renamed over the old one, so a failed write leaves
  // the old file intact. The folder must exist. 0, -2 out of memory, -8 other failure.
  int SaveToFile(const QString& AFileName) const;

  // The file "bruvex.cfg" in the user's configuration folder.
  static QString DefaultFileName();

 private:
  QString ViewEncrypt(const QString& AClassName) const;
  void ViewDecrypt(const QByteArray& ALine);

  QHash<QString, QString> FViewConfigs;
};
