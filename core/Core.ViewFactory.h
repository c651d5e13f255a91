// Screen class references and the process-wide registry of screen classes, by class name and by
// service name ("request:" or "system_message:" and a kind). Holds classes only; the main window
// creates and keeps the instances.
#pragma once

#include "core/Core.Object.h"

#include <QtCore/QMetaObject>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <functional>

class QWidget;
class TBroker;
class TViewBase;

// What a screen class offers without an instance: its meta-object (name, "derived from" checks),
// its constructor and its class operations. One static descriptor per class (see ViewClass<T>
// in views/View.Base.h); a class reference is a pointer to it, nullptr for none.
struct TViewClass
{
  const QMetaObject* Meta = nullptr;
  TViewBase* (*Create)(QWidget* AParent, TBroker* ABroker) = nullptr;
  void (*LazyRegisterView)() = nullptr;
  bool (*RetrieveIsViewHelp)() = nullptr;
  QString (*RetrieveTranslateGroup)() = nullptr;
  QString (*TranslateTitleItem)() = nullptr;
  QString (*TranslateVideoItem)() = nullptr;

  QString ClassName() const { return Meta ? QString::fromLatin1(Meta->className()) : QString(); }
  // True when this class is AClass or derives from it.
  bool InheritsFrom(const TViewClass* AClass) const { return AClass && Meta && Meta->inherits(AClass->Meta); }
};
using RViewBase = const TViewClass*;

// Makes the screen instance of AClass when AView is nullptr and hands it back in AView (the
// tabs' creation event; the main window implements it).
using TViewFactoryEvent = std::function<void(RViewBase AClass, TViewBase*& AView)>;

ERP_EXCEPTION(EViewFactoryError, Exception)

class TViewFactory
{
 public:
  static void Check();
  // Raise EViewFactoryError on a key that is already present; the first entry stays.
  static void ViewRegister(RViewBase ARClass);
  static void ServiceRegister(const QString& AServiceName, RViewBase ARClass);
  // For tests: take out the entry of that key when it holds ARClass; anything else stays.
  static void ViewUnregister(RViewBase ARClass);
  static void ServiceUnregister(const QString& AServiceName, RViewBase ARClass);
  // nullptr for an empty or unknown name; names are compared exactly.
  static RViewBase GetClass(const QString& AClassName);
  static RViewBase GetService(const QString& AServiceName);
  // Every service name beginning with APrefix (all for the empty prefix).
  static QStringList ServiceNamesToArray(const QString& APrefix);
  // Runs LazyRegisterView of every registered class once; the main window calls it at start.
  static void LazyRegisterViews();
};
