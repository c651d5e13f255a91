// Look-ups that every screen build and every screen switch repeat: one translation default among
// 2,500 registered keys, and the menu's right checks of one screen switch (60 keys over a role
// that carries every registered right).
#include "controllers/role/Controller.Role.h"
#include "models/Model.Role.h"
#include "models/Model.RoleRights.h"
#include "models/Model.Translate.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>
#include <benchmark/benchmark.h>

namespace {

// 100 groups of 25 keys, registered once for the process.
const QStringList& TranslateKeys()
{
  static const QStringList keys = [] {
    QStringList result;
    for (int g = 0; g < 100; ++g) {
      const QString group = QStringLiteral("bench_group_%1").arg(g);
      TTranslatesManager::Register(group);
      for (int k = 0; k < 25; ++k) {
        const QString key = group + QStringLiteral("_key_%1").arg(k);
        TTranslatesManager::Register(group, key, QStringLiteral("Текст %1").arg(k));
        result.append(key);
      }
    }
    return result;
  }();
  return keys;
}

void BM_TranslateLookup(benchmark::State& AState)
{
  const QStringList& keys = TranslateKeys();
  // Keys as screens write them (some in capitals), and a few the registry lacks.
  QStringList asked;
  for (int i = 0; i < 64; ++i)
    asked.append(i % 8 == 7 ? QStringLiteral("bench_missing_%1").arg(i)
                            : (i % 2 ? keys.at((i * 397) % keys.size()).toUpper() : keys.at((i * 397) % keys.size())));
  int i = 0;
  for (auto _ : AState) {
    benchmark::DoNotOptimize(TTranslatesManager::RetrieveDefaultValue(asked.at(i)));
    i = (i + 1) & 63;
  }
  AState.counters["keys"] = double(TTranslatesManager::GetTranslates()->Count());
}
BENCHMARK(BM_TranslateLookup);

// The same look-up done as a scan in registration order, for comparison.
void BM_TranslateLookupScan(benchmark::State& AState)
{
  const QStringList& keys = TranslateKeys();
  const TTranslates* list = TTranslatesManager::GetTranslates();
  int i = 0;
  for (auto _ : AState) {
    const int index = list->IndexOfByCode(keys.at((i * 397) % keys.size()), false);
    benchmark::DoNotOptimize(index);
    i = (i + 1) & 63;
  }
}
BENCHMARK(BM_TranslateLookupScan);

// One screen switch: 60 right checks (view, admin, editable) over the signed-in user's role.
void BM_MenuRightsOfOneSwitch(benchmark::State& AState)
{
  QJsonArray accesses;
  for (const TRoleRightDefinition& d : RoleRightDefinitions())
    accesses.append(QJsonObject{{"name", QString::fromUtf8(d.Id)}, {"standart", true}, {"visible", true}});
  TRole role;
  ParseRole(QJsonObject{{"id", 1}, {"screen", QJsonObject{{"accesses", accesses}}}}, &role);
  const TRoleRights* rights = role.Rights();
  QStringList asked;
  const auto definitions = RoleRightDefinitions();
  for (int i = 0; i < 60; ++i) asked.append(QString::fromUtf8(definitions[(i * 7) % definitions.size()].Id));
  for (auto _ : AState) {
    int granted = 0;
    for (int i = 0; i < 60; ++i) {
      switch (i % 3) {
        case 0: granted += rights->GetIsView(asked.at(i)); break;
        case 1: granted += rights->GetIsAdmin(asked.at(i)); break;
        default: {
          const TRoleRight* right = rights->GetItem(asked.at(i));
          granted += right && right->IsEditable();
        }
      }
    }
    benchmark::DoNotOptimize(granted);
  }
  AState.counters["rights"] = double(rights->Count());
}
BENCHMARK(BM_MenuRightsOfOneSwitch)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
