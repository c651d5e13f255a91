// A locked entity whose name is kept once per interface language (freelancer types and their
// templates). The name is an owned TLocaleValue beside the fields struct: created with the item,
// never replaced, copied and cleared with it. Snapshot()/SetFields() carry only the fields.
#pragma once

#include "core/Core.LocaleManager.h"
#include "models/Model.Entity.h"

#include <memory>

template <class TSelf, class TFields>
class TLocaleTitleEntity : public TEntity<TSelf, TFields, TLockedItem>
{
 public:
  TLocaleTitleEntity() : FTitle(std::make_unique<TLocaleValue>()) {}

  // The owned name itself (never free it); its texts have no lock of their own: only the item's
  // owner writes them.
  TLocaleValue* Title() const noexcept { return FTitle.get(); }
  // Copies every language of AValue into the owned name (nullptr empties it).
  void SetTitle(const TLocaleValue* AValue)
  {
    TDataLock lock(this);
    if (lock) FTitle->Assign(AValue);
  }

 protected:
  // The name follows the fields; a failed copy (-2) clears the whole item.
  int CopyParts(const TSelf& ASource) override { return FTitle->Assign(ASource.Title()); }
  void ClearParts() override { FTitle->Clear(); }

 private:
  std::unique_ptr<TLocaleValue> FTitle;
};
