// The export runs on the user-interface thread: building the whole header
// (three ratio searches, every builder, both table files read) must stay
// well under 10 ms.
#include <benchmark/benchmark.h>

#include <ctime>

#include "kv610/core/Kv610Export.h"

namespace {

void BM_Kv610Export(benchmark::State& state, kv::kv610::S_Kv610Settings settings) {
  std::tm when{};
  for (auto _ : state) {
    const kv::kv610::S_Kv610Export exported =
        kv::kv610::ComposeKv610Header(settings, when, KV610_TXPOWER_DIR);
    if (!exported.ok) state.SkipWithError(exported.error.message.c_str());
    benchmark::DoNotOptimize(exported.text.data());
  }
}

kv::kv610::S_Kv610Settings PacketMode3() {
  kv::kv610::S_Kv610Settings s;
  s.packetMode = kv::kv610::kModePacket3;
  s.seqnumField = 1;
  s.crcLength = 3;
  s.crcInit = "FFFFFFFF";
  return s;
}

kv::kv610::S_Kv610Settings SlowOok() {
  kv::kv610::S_Kv610Settings s;
  s.modulation = kv::kv610::kModulationOok;
  s.dataRate = "0.1";
  s.deviation = "NA";
  s.xtalFrequency = "26";
  return s;
}

}  // namespace

BENCHMARK_CAPTURE(BM_Kv610Export, start_settings, kv::kv610::S_Kv610Settings{})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Kv610Export, packet_mode_3, PacketMode3())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Kv610Export, ook_0_1_kbps_26_mhz, SlowOok())->Unit(benchmark::kMillisecond);
