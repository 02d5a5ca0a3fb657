// One refresh as the register view's timer runs it: settings -> image -> 63
// texts -> CRC, for every model at its start settings.
#include <benchmark/benchmark.h>

#include "models/Profiles.h"
#include "modeltool/core/Crc16.h"
#include "modeltool/core/ModelContext.h"
#include "modeltool/core/SettingDefaults.h"

namespace {

void BM_RefreshRegisters(benchmark::State& state, const kv::core::ModelProfile* profile) {
  kv::core::ModelContext context(*profile);
  const kv::core::S_RadioSettings settings = kv::core::DefaultSettings(*profile);  // the tool at start
  for (auto _ : state) {
    kv::core::RefreshRegisters(context, settings);
    const auto bytes = kv::core::RegisterBytesFromTexts(context.store().hexText);
    benchmark::DoNotOptimize(kv::core::Crc16Registers(bytes));
  }
}

const int kRegistered = [] {
  for (const kv::core::ModelProfile* profile : kv::models::AllProfiles()) {
    benchmark::RegisterBenchmark(("BM_RefreshRegisters/" + profile->name).c_str(), BM_RefreshRegisters,
                                 profile);
  }
  return 0;
}();

}  // namespace
