// Document types: a page of 100 merged by id into a broker list of 1,000 (the older retrieve), and
// a page of 100 taken from the answer's text to the caller's merged status list (the newer one).
#include "controllers/type_document/Controller.TypeDocument.h"
#include "models/Model.TypeDocument.h"

#include <benchmark/benchmark.h>

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

namespace BenchTypeDocument {

TTypeDocumentFields Fields(qint64 AId)
{
  return {.Id = AId, .ClientSystemId = 3, .Title = QStringLiteral("Тип документа № %1").arg(AId), .IsMandatory = AId % 2 == 0,
          .Visible = true, .IsApproveByLawyer = AId % 3 == 0};
}

// A list of ACount items with ids AFirst, AFirst + 1, ...
void Fill(TTypeDocuments& AList, qint64 AFirst, int ACount)
{
  TTypeDocument item;
  for (int i = 0; i < ACount; ++i) {
    item.SetFields(Fields(AFirst + i));
    AList.Add(&item);
  }
}

// {"success":true,"data":[...]} with 100 document types in the service's shape.
QByteArray PageAnswer()
{
  QByteArray text = R"({"success":true,"data":[)";
  for (int i = 0; i < 100; ++i) {
    if (i > 0) text += ',';
    text += QStringLiteral(R"({"id":%1,"client_system_id":3,"name":"Тип документа № %1","mandatory":%2,"visible":"ON",)"
                           R"("creation_by_department_request":false,"created_lawyer_request":true,"creation_by_user_request":false,)"
                           R"("approval_by_department":"1","approval_lawyer":true,"control_process_signing_original_company":false,)"
                           R"("control_transfer_counterparty":true,"control_receipt_counterparty":false,)"
                           R"("control_receipt_original_counterparty":true,"control_return_signed_original_counterparty":false,)"
                           R"("control_transfer_original_department":true,"control_receipt_original_department":false,)"
                           R"("created_at":"2026-01-15T09:00:00","updated_at":"2026-01-15T09:00:00"})")
                .arg(950 + i)
                .arg(i % 2 ? QStringLiteral("true") : QStringLiteral("false"))
                .toUtf8();
  }
  text += "]}";
  return text;
}

// The older retrieve's store: half of the page is already in the list (updated in place), half is new.
void MergePageIntoThousand(benchmark::State& AState)
{
  TTypeDocuments base;
  Fill(base, 0, 1000);
  TTypeDocuments page;
  Fill(page, 950, 100);
  TTypeDocuments list;
  for (auto _ : AState) {
    AState.PauseTiming();
    list.Assign(&base);
    AState.ResumeTiming();
    list.MergeById(page);
    benchmark::DoNotOptimize(list.Count());
  }
}
BENCHMARK(MergePageIntoThousand)->Unit(benchmark::kMillisecond);

// The newer retrieve's way from the answer's text: parse, read the page, then merge it into the
// status's list under the status's lock (the start has emptied that list).
void ParseAndStorePage(benchmark::State& AState)
{
  const QByteArray text = PageAnswer();
  TTypeDocumentsStatus status;
  for (auto _ : AState) {
    status.Clear();
    const QJsonObject answer = QJsonDocument::fromJson(text).object();
    TTypeDocuments page;
    TTypeDocumentEntity::ReadList(answer.value(QStringLiteral("data")), &page);
    TDataLock lock(&status);
    status.Entity()->MergeById(page);
    status.Entity()->SetTotalPages(1);
    status.Entity()->SetCurrentPage(1);
    benchmark::DoNotOptimize(status.Entity()->Count());
  }
}
BENCHMARK(ParseAndStorePage)->Unit(benchmark::kMillisecond);

}  // namespace BenchTypeDocument

BENCHMARK_MAIN();
