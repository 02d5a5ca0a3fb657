// The KV610 export on arbitrary settings: either it stops with a message
// and no text, or every rf_config row is "{0xHH,0xHH}," with one byte each:
// validation lets nothing through that would spill into a neighbouring
// register or be written empty.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "kv610/core/Kv610Export.h"

namespace {

// Traps on a false condition, so the fuzzer stops and keeps the input that broke the rule.
void Check(bool condition) {
  if (!condition) __builtin_trap();
}

// The folder of pa_reg tables, made once by LLVMFuzzerInitialize and passed to every export.
std::string g_tables;

class Input {
 public:
  Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  // Past the end of the input every byte reads as 0, so a short input still fills all settings:
  // Index gives -1 and Text gives an empty string.
  std::uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
  // Mostly valid selections, sometimes none or past the end.
  int Index() { return static_cast<int>(Byte() % 11) - 1; }
  std::string Text() {
    // Digits, hex letters, sign, point, exponent, space and a few other letters, so number parsing
    // meets both well-formed and broken text of 0 to 11 characters.
    static constexpr std::string_view kAlphabet = "0123456789ABCDEFabcdefx.-+e NA";
    std::string text;
    const int length = Byte() % 12;
    for (int k = 0; k < length; ++k) text.push_back(kAlphabet[Byte() % kAlphabet.size()]);
    return text;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

// Accepts exactly 12 characters with uppercase hex digits; a row in lowercase or with a trailing
// space fails.
bool IsHexByteRow(std::string_view row) {
  auto hex = [](char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); };
  return row.size() == 12 && row.substr(0, 3) == "{0x" && hex(row[3]) && hex(row[4]) &&
         row.substr(5, 3) == ",0x" && hex(row[8]) && hex(row[9]) && row.substr(10) == "},";
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  char pattern[] = "/tmp/kv610-fuzz-XXXXXX";
  g_tables = ::mkdtemp(pattern);
  for (auto [network, lines] : {std::pair{"13dBm", 14}, std::pair{"18dBm", 19}}) {
    std::filesystem::create_directories(g_tables + "/" + network);
    std::ofstream reg21(g_tables + "/" + network + "/pa_reg21.txt");
    std::ofstream reg27(g_tables + "/" + network + "/pa_reg27.txt");
    for (int k = 0; k < lines; ++k) {
      reg21 << "0xF" << "0123456789ABCDEF"[k % 16] << "\r\n";
      reg27 << "0x1" << "0123456789ABCDEF"[k % 16] << "\n";
    }
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kv::kv610;
  Input in(data, size);
  S_Kv610Settings s;
  for (int* index : {&s.modulation, &s.paRamp, &s.agc, &s.matchingNetwork, &s.txPower, &s.buckDcdc,
                     &s.buckCur, &s.buckVol, &s.packetMode, &s.fifoLengthType, &s.dataWhitening,
                     &s.pktEncType, &s.manchesterInv, &s.fecType, &s.scrambleLength, &s.scrambleOrder,
                     &s.interruptSignal, &s.directMode, &s.txPin, &s.rxPin, &s.preambleEnable,
                     &s.preambleIrq, &s.syncWordEnable, &s.syncLength, &s.syncBitOrder,
                     &s.syncManchester, &s.syncIrq, &s.lengthEn, &s.payloadLength, &s.payloadBitOrder,
                     &s.payloadByteOrder, &s.addressField, &s.addressPosition, &s.addressDataLength,
                     &s.addressExchange, &s.seqnumField, &s.seqnumDataLength, &s.seqnumAutoIncrease,
                     &s.fcs2Field, &s.ackRequest, &s.autoAck, &s.ackPayload, &s.crcFunction,
                     &s.crcBitOrder, &s.crcLength, &s.crcRange, &s.crcInv, &s.crcPolynomial}) {
    // The low bit of one byte decides whether the field keeps its default; only then does the next
    // byte pick the index.
    if (in.Byte() & 1) *index = in.Index();
  }
  for (std::string* text : {&s.frequency, &s.xtalFrequency, &s.dataRate, &s.deviation, &s.scrambleInit,
                            &s.preambleLength, &s.preambleValue, &s.rxMatchLength, &s.syncValue,
                            &s.payloadValue, &s.addressValue, &s.addressMask, &s.seqnumValue,
                            &s.ackWaitTime, &s.crcInit}) {
    if (in.Byte() & 1) *text = in.Text();
  }
  for (bool& node : s.ackNode) node = (in.Byte() & 1) != 0;

  // A zeroed time, so that only the settings vary between runs.
  const S_Kv610Export exported = ComposeKv610Header(s, std::tm{}, g_tables);
  if (!exported.ok) {
    Check(exported.text.empty());
    Check(!exported.error.message.empty());
    Check(exported.error.caption == kErrorCaption);
    return 0;
  }
  const std::string& text = exported.text;
  const std::size_t open = text.find("\n{\n");
  const std::size_t close = text.find("\n};\n");
  Check(open != std::string::npos && close != std::string::npos && open < close);
  // Rows start just after "\n{\n" and stop at the line "};". With no rows, at equals close + 1 at
  // once and the loop is skipped.
  std::size_t at = open + 3;
  while (at < close + 1) {
    const std::size_t end = text.find('\n', at);
    Check(IsHexByteRow(std::string_view(text).substr(at, end - at)));
    at = end + 1;
  }
  return 0;
}
