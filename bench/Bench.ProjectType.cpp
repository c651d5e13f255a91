// Project types: a page of 100 taken from the answer's text and merged by id into its status
// list, the way the list retrieve stores it (target: under 1 ms), the merge alone, and the same
// way for a page of 100 bonus rows.
#include "controllers/type_project/Controller.TypeProject.Bonus.h"
#include "controllers/type_project/Controller.TypeProject.h"

#include <benchmark/benchmark.h>

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

namespace BenchProjectType {

// {"success":true,"data":[...]} with 100 project types in the service's shape.
QByteArray ProjectPage()
{
  QByteArray text = R"({"success":true,"data":[)";
  for (int i = 0; i < 100; ++i) {
    if (i > 0) text += ',';
    text += QStringLiteral(R"({"id":%1,"client_system_id":3,"name":"Тип проекта № %1","is_default":%2,"visible":"1",)"
                           R"("created_at":"2026-01-15T09:00:00","updated_at":"2026-01-15T09:00:00",)"
                           R"("time_plan_templates":[{"id":%1},{"id":%3}],"estimate_templates":[{"id":%1}],)"
                           R"("questionnaire_template":{"id":%1},"default_project_bonus":2.5,)"
                           R"("type_bonus_projects":[{"id":1},{"id":2},{"id":3}],"author_id":7,)"
                           R"("author":{"surname":"Иванов","name":"Иван","patronymic":"Иванович"}})")
                .arg(1000 + i)
                .arg(i == 0 ? QStringLiteral("true") : QStringLiteral("false"))
                .arg(2000 + i)
                .toUtf8();
  }
  text += "]}";
  return text;
}

QByteArray BonusPage()
{
  QByteArray text = R"({"success":true,"data":[)";
  for (int i = 0; i < 100; ++i) {
    if (i > 0) text += ',';
    text += QStringLiteral(R"({"id":%1,"type_project_id":12,"begin_amount":%2,"end_amount":%3,"bonus_percent":2.5})")
                .arg(500 + i)
                .arg(i * 1000)
                .arg(i * 1000 + 999.99)
                .toUtf8();
  }
  text += "]}";
  return text;
}

// Parse, read the page, leave out negative ids, merge it into the status's list under the
// status's lock (the start has emptied that list).
template <class TEntity>
void ParseAndMerge(benchmark::State& AState, const QByteArray& AText)
{
  using List = typename TEntity::List;
  TBrokerTaskStatus<List> status;
  for (auto _ : AState) {
    status.Clear();
    const QJsonObject answer = QJsonDocument::fromJson(AText).object();
    List page;
    TEntity::ReadList(answer.value(QStringLiteral("data")), &page);
    for (int i = page.Count() - 1; i >= 0; --i)
      if (page.GetItem(i)->Id() < 0) page.Delete(i);
    TDataLock lock(&status);
    status.Entity()->MergeById(page);
    status.Entity()->SetTotalPages(1);
    status.Entity()->SetCurrentPage(1);
    benchmark::DoNotOptimize(status.Entity()->Count());
  }
}

void ProjectTypePageMerged(benchmark::State& AState)
{
  ParseAndMerge<TTypeProjectEntity>(AState, ProjectPage());
}
BENCHMARK(ProjectTypePageMerged)->Unit(benchmark::kMillisecond);

// The store alone: a page already read (100 types with their id lists) merged into the emptied
// status list under the status's lock.
void ProjectTypePageStoreOnly(benchmark::State& AState)
{
  TTypeProjects page;
  TTypeProjectEntity::ReadList(QJsonDocument::fromJson(ProjectPage()).object().value(QStringLiteral("data")), &page);
  TTypeProjectsStatus status;
  for (auto _ : AState) {
    status.Clear();
    TDataLock lock(&status);
    status.Entity()->MergeById(page);
    benchmark::DoNotOptimize(status.Entity()->Count());
  }
}
BENCHMARK(ProjectTypePageStoreOnly)->Unit(benchmark::kMillisecond);

void BonusPageMerged(benchmark::State& AState)
{
  ParseAndMerge<TTypeProjectBonusEntity>(AState, BonusPage());
}
BENCHMARK(BonusPageMerged)->Unit(benchmark::kMillisecond);

}  // namespace BenchProjectType

BENCHMARK_MAIN();
