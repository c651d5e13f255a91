// The JSON shapes every entity's readers and writers share: the request body of an add or update,
// and the reading of a list of entities from an answer's array.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>
#include <QtCore/QJsonValue>
#include <functional>
#include <memory>

// {AKey: the object ABuild gives} as compact JSON. A failure on the way is logged at level Info as
// "[<AWriter>] exception: <class>, detail: <message>" and raised again, so the task that needs the
// body sends nothing.
QByteArray WriteEntityBody(const char* AWriter, const char* AKey, const std::function<QJsonObject()>& ABuild);

// What a list reader does with an element it cannot read or append.
enum class TEntityListFault {
  ClearAndFail,  // the list is emptied and the read fails
  StopAndFail,   // the read fails; the items read before it stay
  LeaveOut,      // the element is left out and reading goes on
};

// Which elements of the array a list reader reads: only the objects (any other is passed over),
// or every element (the item reader decides what a non-object gives).
enum class TEntityListElements { ObjectsOnly, All };

// The array AValue (anything else reads as an empty array) into AList: the list is emptied, then
// every element taken is read with AReadItem into an item of its own and appended. False for a
// null list, or as AFault says for an element that cannot be read or appended.
template <class TList, class TItem>
bool ReadEntityList(const QJsonValue& AValue, TList* AList, bool (*AReadItem)(const QJsonValue&, TItem*),
                    TEntityListFault AFault, TEntityListElements AElements = TEntityListElements::ObjectsOnly)
{
  if (!AList) return false;
  AList->Clear();
  for (const QJsonValue& value : AValue.toArray()) {
    if (AElements == TEntityListElements::ObjectsOnly && !value.isObject()) continue;
    auto item = std::make_unique<TItem>();
    if (AReadItem(value, item.get()) && AList->Take(std::move(item)) == 0) continue;
    if (AFault == TEntityListFault::LeaveOut) continue;
    if (AFault == TEntityListFault::ClearAndFail) AList->Clear();
    return false;
  }
  return true;
}
