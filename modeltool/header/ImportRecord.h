#pragma once
// The texts an import read from a header and the texts it wrote into
// controls. One record per model library, kept from one import to the next.
#include <array>
#include <string>

namespace kv::header {

struct S_ImportRecord {
  int fileChosen = 0;          // 1 when the last import had a file it could read
  // Read from the summary (UTF-8); cleared at the start of every import.
  std::string modelName;       // "Name"
  std::string xtalText;        // "XTAL Frequency" without "MHz"
  std::string dataRateText;    // "Data Rate" without "Kbps"
  std::string deviationText;   // "Deviation" without "KHz"
  std::string networkText;     // "TRx Matching Network" without "dBm" ("+18 ")
  // Written into controls by the last import.
  std::string frequencyText;
  std::string channelStepText;
  std::array<std::string, 3> paLevelCodeTexts{};  // Power1..Power3 codes, "" when not set
  std::string groupNumberText;
  std::string hoppingNumberText;
  std::string packetNumberText;
  std::string groupIntervalText;
  std::string code0Text;
  std::string code1Text;
  std::string preambleLengthText;
  std::string syncLengthText;
  std::string syncValueText;
  std::string idLengthText;
  std::string idValueText;
};

}  // namespace kv::header
