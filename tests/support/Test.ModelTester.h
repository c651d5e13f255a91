// Qt's model tester over item models for the holder's life: it checks each model's answers at
// once and again after every change the model announces (rows in and out, data, header, layout,
// reset). Its findings come as warnings of the "qt.modeltest" category, which the holder keeps
// instead of letting them scroll by; a test ends with EXPECT_TRUE(check.IsClean()).
//
//   TestModel::TModelCheck check(grid->GridModel());
//   ... fill, sort, filter, clear ...
//   EXPECT_TRUE(check.IsClean());
#pragma once

#include <QtCore/QAbstractItemModel>
#include <QtCore/QList>
#include <QtCore/QMutex>
#include <QtCore/QPointer>
#include <QtCore/QStringList>
#include <QtTest/QAbstractItemModelTester>
#include <gtest/gtest.h>

namespace TestModel {

class TModelCheck
{
 public:
  TModelCheck()
  {
    QMutexLocker lock(&Mutex());
    FOuter = Current();
    FPrevious = qInstallMessageHandler(&Collect);
    Current() = this;
  }
  explicit TModelCheck(QAbstractItemModel* AModel) : TModelCheck() { Watch(AModel); }
  ~TModelCheck()
  {
    for (const QPointer<QAbstractItemModelTester>& tester : FTesters) delete tester.data();
    QMutexLocker lock(&Mutex());
    Current() = FOuter;
    qInstallMessageHandler(FPrevious);
  }
  TModelCheck(const TModelCheck&) = delete;
  TModelCheck& operator=(const TModelCheck&) = delete;

  // Puts AModel under the tester too. The tester is the model's child: a model freed first
  // takes its tester along.
  void Watch(QAbstractItemModel* AModel)
  {
    FTesters << new QAbstractItemModelTester(AModel, QAbstractItemModelTester::FailureReportingMode::Warning, AModel);
  }

  QStringList Reports() const
  {
    QMutexLocker lock(&Mutex());
    return FReports;
  }
  ::testing::AssertionResult IsClean() const
  {
    const QStringList reports = Reports();
    if (reports.isEmpty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the model tester reports:\n" << reports.join(QLatin1Char('\n')).toStdString();
  }

 private:
  static QMutex& Mutex()
  {
    static QMutex mutex;
    return mutex;
  }
  static TModelCheck*& Current()
  {
    static TModelCheck* current = nullptr;
    return current;
  }
  static void Collect(QtMsgType AType, const QMessageLogContext& AContext, const QString& AMessage)
  {
    QtMessageHandler previous = nullptr;
    {
      QMutexLocker lock(&Mutex());
      TModelCheck* current = Current();
      if (!current) return;
      if (AContext.category && qstrcmp(AContext.category, "qt.modeltest") == 0) {
        current->FReports << AMessage;
        return;
      }
      previous = current->FPrevious;
    }
    // Qt hands out its default handler as the previous one, so nothing else is lost.
    if (previous) previous(AType, AContext, AMessage);
  }

  TModelCheck* FOuter = nullptr;
  QtMessageHandler FPrevious = nullptr;
  QStringList FReports;
  QList<QPointer<QAbstractItemModelTester>> FTesters;
};

}  // namespace TestModel
