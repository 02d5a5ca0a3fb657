// One refresh as the register view's timer runs it: settings -> image -> 63 texts -> CRC.
#include <benchmark/benchmark.h>

#include "modeltool/core/Crc16.h"
#include "modeltool/core/ModelContext.h"
#include "models/Profiles.h"

namespace {

kv::core::S_RadioSettings StartLikeSettings() {
  kv::core::S_RadioSettings s;
  s.frequency = "433.92";
  s.xtalFrequency = "26";
  s.dataRate = "10.00";
  s.deviation = "20.00";
  s.channelStep = "0.2";
  s.groupNumber = "1";
  s.groupNumberValidated = 1;
  s.hoppingNumber = "4";
  s.packetNumber = "9";
  s.code0 = "01";
  s.code1 = "07";
  s.groupInterval = "8";
  s.preambleEnable = 1;
  s.preambleLength = "4";
  s.syncEnable = 1;
  s.syncLength = "32";
  s.syncValue = "00000001";
  s.idLength = "32";
  s.idValue = "12345678";
  return s;
}

void BM_RefreshRegisters(benchmark::State& state) {
  kv::core::ModelContext context(kv::models::Kv431Profile());
  const kv::core::S_RadioSettings settings = StartLikeSettings();
  for (auto _ : state) {
    kv::core::RefreshRegisters(context, settings);
    const auto bytes = kv::core::RegisterBytesFromTexts(context.store().hexText);
    benchmark::DoNotOptimize(kv::core::Crc16Registers(bytes));
  }
}
BENCHMARK(BM_RefreshRegisters);

}  // namespace
