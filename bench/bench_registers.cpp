// One refresh as the register view's timer runs it: settings -> image -> 63 texts -> CRC.
#include <benchmark/benchmark.h>

#include "modeltool/core/Crc16.h"
#include "modeltool/core/ModelContext.h"
#include "modeltool/core/SettingDefaults.h"
#include "models/Profiles.h"

namespace {

void BM_RefreshRegisters(benchmark::State& state) {
  kv::core::ModelContext context(kv::models::Kv431Profile());
  const kv::core::S_RadioSettings settings = kv::core::DefaultSettings(kv::models::Kv431Profile());  // the tool at start
  for (auto _ : state) {
    kv::core::RefreshRegisters(context, settings);
    const auto bytes = kv::core::RegisterBytesFromTexts(context.store().hexText);
    benchmark::DoNotOptimize(kv::core::Crc16Registers(bytes));
  }
}
BENCHMARK(BM_RefreshRegisters);

}  // namespace
