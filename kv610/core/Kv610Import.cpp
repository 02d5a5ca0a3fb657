/*
 * Reads a KV610 header back into setting texts and applies them to the tool's controls.
 * ParseKv610Header walks the lines and identifies each settings line from a few fixed character
 * columns. GroupA is tried first, then GroupB when the Packet Mode text read so far is "Direct",
 * or GroupC otherwise. The value is cut out by a per-key Rule, and reading stops at the key that
 * ends that mode's settings. Texts stay in code page 936 until the file is accepted and are then
 * converted once. Applier sets the controls in the export's order, running each list's handler so
 * that dependent lists are refilled first.
 */
#include "Kv610Import.h"

#include "shared/files/CodePage.h"
#include "shared/files/HeaderFile.h"

namespace kv::kv610 {
namespace {

using K = Kv610Key;

// Columns 0-2 hold " * "; the recognition looks at the key's letters.
constexpr std::size_t kMinLineLength = 20;

// E takes the text after "="; UnitM, UnitK and UnitB cut it before that unit letter; X takes the
// text after the first 'x'.
enum class Rule { E, UnitM, UnitK, UnitB, X };

struct Recognised {
  Kv610Key key;
  Rule rule = Rule::E;
};

// Returns '\0' past the end, so column tests on a short line fail instead of reading outside the
// line.
char At(std::string_view line, std::size_t column) { return column < line.size() ? line[column] : '\0'; }

// Text from two characters after the first "=" (clamped to the line), or
// from column 1 for a line without "=".
std::string_view RuleE(std::string_view line) {
  // For example, "... \t= Enable" gives "Enable". With "=" as the last or next-to-last character
  // the result is empty.
  const std::size_t eq = line.find('=');
  const std::size_t from = eq == std::string_view::npos ? 1 : eq + 2;
  return from < line.size() ? line.substr(from) : std::string_view();
}

// The first matching capital in the whole line is used, so "\t= 433.92MHz" cut at 'M' and then
// read by RuleE gives "433.92". A line without the unit letter gives empty text.
std::string_view RuleUnit(std::string_view line, char unit) {
  const std::size_t cut = line.find(unit);
  if (cut == std::string_view::npos) return {};
  return RuleE(line.substr(0, cut));
}

// For example "\t= 0x2DD4" gives "2DD4". A line without 'x' is returned whole.
std::string_view RuleX(std::string_view line) {
  const std::size_t x = line.find('x');
  return x == std::string_view::npos ? line : line.substr(x + 1);
}

std::string_view Value(std::string_view line, Rule rule) {
  switch (rule) {
    case Rule::UnitM: return RuleUnit(line, 'M');
    case Rule::UnitK: return RuleUnit(line, 'K');
    case Rule::UnitB: return RuleUnit(line, 'B');
    case Rule::X: return RuleX(line);
    case Rule::E: break;
  }
  return RuleE(line);
}

// Keys common to every mode, told apart by their characters at fixed columns, with the key
// starting at column 3. "Packet Mode" and "Payload Length" both have 'P' and 'a' at columns 3 and
// 4; the 'M' at column 10 separates them. Because GroupA runs first, "TX Power" is taken here (its
// 'P' is at column 6) and never reaches GroupB's TX test.
std::optional<Recognised> GroupA(std::string_view l) {
  const char c3 = At(l, 3), c4 = At(l, 4);
  switch (c3) {
    case 'F':
      if (c4 == 'r') return Recognised{K::Frequency, Rule::UnitM};
      if (c4 == 'I') return Recognised{K::FifoLength};
      break;
    case 'X':
      if (c4 == 'T') return Recognised{K::XtalFrequency, Rule::UnitM};
      break;
    case 'D':
      if (At(l, 8) == 'R') return Recognised{K::DataRate, Rule::UnitK};
      if (At(l, 5) == 'v') return Recognised{K::Deviation, Rule::UnitK};
      if (At(l, 8) == 'W') return Recognised{K::DataWhitening};
      break;
    case '(':
      if (c4 == 'D') return Recognised{K::Modulation};
      break;
    case 'P':
      if (c4 == 'A') return Recognised{K::PaRamp};
      if (c4 == 'a' && At(l, 10) == 'M') return Recognised{K::PacketMode};
      break;
    case 'A':
      if (c4 == 'G') return Recognised{K::Agc};
      break;
    case 'T':
      if (c4 == 'R') return Recognised{K::MatchingNetwork};
      if (At(l, 6) == 'P') return Recognised{K::TxPower};
      break;
    case 'B':
      if (c4 == 'U') {
        if (At(l, 13) == 'E') return Recognised{K::BuckSwitch};
        if (At(l, 13) == 'C') return Recognised{K::BuckCur};
        if (At(l, 13) == 'V') return Recognised{K::BuckVol};
      }
      break;
    case 'S':
      if (c4 == 'c') {
        if (At(l, 12) == 'I') return Recognised{K::ScrambleInit, Rule::X};
        if (At(l, 12) == 'L') return Recognised{K::ScrambleLength};
        if (At(l, 12) == 'O') return Recognised{K::ScrambleOrder};
      }
      break;
    case 'I':
      if (c4 == 'n' && At(l, 13) == 'S') return Recognised{K::InterruptSignal};
      break;
    default:
      break;
  }
  return std::nullopt;
}

// Consulted only once the Packet Mode text is "Direct". "Direct Mode" has 'M' at column 10 and
// "Data Select" has 'S' at column 8.
std::optional<Recognised> GroupB(std::string_view l) {
  const char c3 = At(l, 3), c4 = At(l, 4);
  if (c3 == 'D' && At(l, 10) == 'M') return Recognised{K::DirectMode};
  if (c3 == 'D' && At(l, 8) == 'S') return Recognised{K::DataSelect};
  if (c3 == 'C' && c4 == 'l') return Recognised{K::Clock};
  if (c3 == 'T' && c4 == 'X') return Recognised{K::Tx};
  if (c3 == 'R' && c4 == 'X') return Recognised{K::Rx};
  return std::nullopt;
}

// Keys of packet modes 0 to 3.
std::optional<Recognised> GroupC(std::string_view l) {
  const char c3 = At(l, 3), c4 = At(l, 4);
  switch (c3) {
    case 'P':
      if (c4 == 'k') return Recognised{K::PktEncType};
      if (c4 == 'r') {
        switch (At(l, 12)) {
          case 'E': return Recognised{K::PreambleEnable};
          case 'L': return Recognised{K::PreambleLength, Rule::UnitB};
          case 'V': return Recognised{K::PreambleValue, Rule::X};
          case 'I': return Recognised{K::PreambleIrq};
          default: break;
        }
      }
      if (c4 == 'a') {
        if (At(l, 11) == 'L') {
          // "Payload Length EN" and "Payload Length Value" differ at column 18. Plain "Payload
          // Length" has padding there and falls through to PayloadLength.
          if (At(l, 18) == 'E') return Recognised{K::LengthEn};
          if (At(l, 18) == 'V') return Recognised{K::PayloadLengthValue, Rule::X};
          return Recognised{K::PayloadLength, Rule::UnitB};
        }
        if (At(l, 11) == 'B' && At(l, 12) == 'i') return Recognised{K::PayloadBitOrder};
        if (At(l, 11) == 'B' && At(l, 12) == 'y') return Recognised{K::PayloadByteOrder};
      }
      break;
    case 'M':
      if (c4 == 'a' && At(l, 14) == 'I') return Recognised{K::ManchesterInv};
      break;
    case 'F':
      if (c4 == 'E') return Recognised{K::FecType};
      if (c4 == 'C') {
        if (At(l, 8) == 'F') return Recognised{K::Fcs2Field};
        // Column 12 is 'R' only in "FCS2 Ask Request"; the "Auto Ack" keys have 'A' at column 13,
        // and "Wait" adds 'W' at column 17.
        if (At(l, 12) == 'R') return Recognised{K::Fcs2AskRequest};
        if (At(l, 13) == 'A') {
          return At(l, 17) == 'W' ? Recognised{K::Fcs2WaitTime, Rule::X} : Recognised{K::Fcs2AutoAck};
        }
        if (At(l, 12) == 'P') return Recognised{K::Fcs2AckPayload};
        if (At(l, 12) == 'N') return Recognised{K::Fcs2AckNode};
      }
      break;
    case 'R':
      if (At(l, 6) == 'M' && At(l, 12) == 'L') return Recognised{K::MatchLength};
      break;
    case 'S':
      if (c4 == 'y') {
        switch (At(l, 12)) {
          case 'E': return Recognised{K::SyncEnable};
          case 'V': return Recognised{K::SyncValue, Rule::X};
          case 'B': return Recognised{K::SyncBitOrder};
          case 'M': return Recognised{K::SyncManchester};
          case 'I': return Recognised{K::SyncIrq};
          default: break;
        }
      }
      if (c4 == 'R') return Recognised{K::AddressExchange};
      if (c4 == 'e') {
        switch (At(l, 10)) {
          case 'F': return Recognised{K::SeqnumField};
          case 'A': return Recognised{K::SeqnumAutoIncrease};
          case 'D': return Recognised{K::SeqnumDataLength};
          case 'I': return Recognised{K::SeqnumInitValue, Rule::X};
          default: break;
        }
      }
      break;
    case 'A':
      if (c4 == 'd') {
        switch (At(l, 11)) {
          case 'F': return Recognised{K::AddressField};
          case 'P': return Recognised{K::AddressPosition};
          case 'D': return Recognised{K::AddressDataLength};
          case 'V': return Recognised{K::AddressValue, Rule::X};
          case 'B': return Recognised{K::AddressMask, Rule::X};
          default: break;
        }
      }
      break;
    case 'C':
      if (c4 == 'R') {
        switch (At(l, 7)) {
          case 'F': return Recognised{K::CrcFunction};
          case 'B': return Recognised{K::CrcBitOrder};
          case 'L': return Recognised{K::CrcLength};
          case 'I':
            // "CRC Init" has 't' at column 10 and "CRC Inv" has 'v' at column 9.
            if (At(l, 10) == 't') return Recognised{K::CrcInit, Rule::X};
            if (At(l, 9) == 'v') return Recognised{K::CrcInv};
            break;
          case 'R': return Recognised{K::CrcRange};
          case 'P': return Recognised{K::CrcPolynomial};
          default: break;
        }
      }
      break;
    default:
      break;
  }
  return std::nullopt;
}

// Whether reading stops after this line.
bool EndsReading(Kv610Key key, std::string_view value, std::string_view packetMode) {
  switch (key) {
    case K::Clock:
    case K::Rx:
    case K::CrcPolynomial: return true;
    case K::PayloadBitOrder: return packetMode == "Packet Mode 0";
    case K::CrcFunction: return value != "Enable";
    default: return false;
  }
}

S_Kv610ImportResult Refused(std::string message) {
  S_Kv610ImportResult result;
  result.status = Kv610ImportStatus::Refused;
  result.message = std::move(message);
  return result;
}

}  // namespace

S_Kv610ImportResult ParseKv610Header(std::string_view bytes) {
  // The raw (code page 936) texts while reading; converted once accepted.
  std::array<std::optional<std::string>, kKv610KeyCount> raw;
  std::size_t next = 0;
  int lineNumber = 0;
  bool keyLineRead = false;
  bool ended = false;
  while (!ended) {
    ++lineNumber;
    // Past the last line the file reads as one more, empty, line.
    std::string_view line;
    // Past the end, `line` stays empty and fails the length test below, so a file that never
    // reaches its mode's last key is refused.
    if (next < bytes.size()) {
      std::size_t end = bytes.find('\n', next);
      if (end == std::string_view::npos) end = bytes.size();
      line = bytes.substr(next, end - next);
      next = end + 1;
      // Strips a carriage return so files with CRLF line ends give the same columns.
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    }
    // The banner's padding keeps its blank-looking lines long enough to pass this test.
    if (line.size() < kMinLineLength) {
      // Stopped before any settings line: another tool's header or some other
      // file, not a KV610 header cut short, so no line number to look for.
      if (!keyLineRead) return Refused(std::string(kNotKv610HeaderMessage));
      return Refused("配置文件第 " + std::to_string(lineNumber) +
                     " 行不完整: 设置在结束前中断, 没有导入任何设置!");
    }
    // Only lines with '*' in column 1 can be settings lines; the others are skipped.
    if (line[1] != '*') continue;
    const std::optional<std::string>& packetMode = raw[static_cast<std::size_t>(K::PacketMode)];
    std::optional<Recognised> row = GroupA(line);
    // The Packet Mode line comes before any line that depends on the mode, so the choice between
    // GroupB and GroupC is already known here.
    if (!row) row = packetMode && *packetMode == "Direct" ? GroupB(line) : GroupC(line);
    if (!row) continue;
    keyLineRead = true;
    const std::string_view value = Value(line, row->rule);
    raw[static_cast<std::size_t>(row->key)] = std::string(value);
    // The sync length comes from the digit count; for example "2DD4" gives "2". This is why the
    // export pads the sync word value to its full length.
    if (row->key == K::SyncValue) {
      raw[static_cast<std::size_t>(K::SyncLength)] = std::to_string(value.size() / 2);
    }
    ended = EndsReading(row->key, value, packetMode ? std::string_view(*packetMode) : std::string_view());
  }
  // Without a Packet Mode line the mode cannot be chosen, so nothing is accepted.
  if (!raw[static_cast<std::size_t>(K::PacketMode)]) {
    return Refused("配置文件没有 Packet Mode 一行, 没有导入任何设置!");
  }

  S_Kv610ImportResult result;
  result.status = Kv610ImportStatus::Accepted;
  for (std::size_t k = 0; k < kKv610KeyCount; ++k) {
    if (raw[k]) result.texts.values[k] = kv::files::Cp936ToUtf8(*raw[k]);
  }
  // The export's long form of the CRC length counts bytes.
  if (auto& length = result.texts[K::CrcLength]) {
    // Only a single digit from 1 to 4 is widened, so "2" becomes "16 bits"; the short form's list
    // text is kept as it stands.
    if (length->size() == 1 && (*length)[0] >= '1' && (*length)[0] <= '4') {
      *length = std::to_string(8 * ((*length)[0] - '0')) + " bits";
    }
  }
  return result;
}

S_Kv610ImportResult ReadKv610Header(const std::string& path) {
  // Starts as kCannotOpen, so any failure other than kRefused shows the "cannot open file"
  // message.
  kv::files::HeaderReadStatus status = kv::files::HeaderReadStatus::kCannotOpen;
  const std::optional<std::string> bytes = kv::files::ReadHeaderFile(path, &status);
  if (!bytes) {
    S_Kv610ImportResult result;
    result.status = Kv610ImportStatus::OpenFailed;
    result.message = status == kv::files::HeaderReadStatus::kRefused
                         ? "不能导入: 不是普通文件, 或文件过大!"
                         : "无法打开文件!";
    return result;
  }
  return ParseKv610Header(*bytes);
}

// Compares strings of equal length, folding ASCII letters only.
int FindListEntry(const std::vector<std::string>& items, std::string_view text) {
  auto equal = [&](const std::string& item) {
    if (item.size() != text.size()) return false;
    for (std::size_t k = 0; k < item.size(); ++k) {
      char a = item[k], b = text[k];
      if (a >= 'a' && a <= 'z') a = static_cast<char>(a - 'a' + 'A');
      if (b >= 'a' && b <= 'z') b = static_cast<char>(b - 'a' + 'A');
      if (a != b) return false;
    }
    return true;
  };
  const std::size_t n = items.size();
  // Checks indexes 1 to n-1 first and index 0 last; for example with 3 items the order is 1, 2, 0.
  // An empty list skips the loop, which avoids k % 0.
  for (std::size_t k = 1; k <= n; ++k) {
    const std::size_t at = k % n;
    if (equal(items[at])) return static_cast<int>(at);
  }
  return kNoSelection;
}

namespace {

// Writes the imported texts into the controls through the target, in the same order as the
// export's settings.
class Applier {
 public:
  Applier(const S_Kv610ImportTexts& texts, Kv610ImportTarget& target) : texts_(texts), target_(target) {}

  // Selects the key's text and runs the handler; a key the file lacks keeps
  // the list as it is. Returns the list's selection after the step.
  int Select(Kv610Page page, int id, Kv610Key key, std::optional<Kv610Handler> handler = std::nullopt) {
    const Kv610Control list{page, id};
    const std::optional<std::string>& text = texts_[key];
    // When the file lacks the key, the control's current selection is returned, so the branches
    // below follow what the dialog already shows.
    if (!text) return target_.Selection(list);
    const int found = target_.Select(list, *text);
    // The handler runs whenever the text exists, even if no entry matched, so dependent lists are
    // refilled anyway.
    if (handler) target_.Run(*handler);
    return found;
  }

  bool SetText(Kv610Page page, int id, Kv610Key key) {
    const std::optional<std::string>& text = texts_[key];
    if (!text) return false;
    target_.SetText({page, id}, *text);
    return true;
  }

  void Run() {
    Main();
    // The branches follow the selection that results, not the file's text, so a Packet Mode text
    // that matched no entry leads through the dialog's current mode.
    const int mode = Select(Kv610Page::Main, 1031, K::PacketMode, Kv610Handler::PacketMode);
    if (mode == kModeDirect) {
      Direct();
      return;
    }
    // A mode outside 0 to 3, such as no selection, stops after the main page.
    if (mode < kModePacket0 || mode > kModePacket3) return;
    PacketCommon();
    switch (mode) {
      case kModePacket0:
        Select(Kv610Page::Payload, 1038, K::PayloadBitOrder);
        return;
      case kModePacket1:
        // The byte order is set only for a two-byte length (selection not 0), as in the export.
        if (Select(Kv610Page::Payload, 1037, K::PayloadLength, Kv610Handler::PayloadLength) != 0) {
          Select(Kv610Page::Payload, 1050, K::PayloadByteOrder);
        }
        PayloadValue();
        ShortTail();
        return;
      case kModePacket2:
        Select(Kv610Page::Payload, 1037, K::PayloadLength, Kv610Handler::PayloadLength);
        ShortTail();
        return;
      default:
        PacketMode3();
        return;
    }
  }

 private:
  void Main() {
    SetText(Kv610Page::Main, 1001, K::Frequency);
    SetText(Kv610Page::Main, 1004, K::XtalFrequency);
    Select(Kv610Page::Main, 1016, K::Modulation, Kv610Handler::Modulation);
    SetText(Kv610Page::Main, 1142, K::DataRate);
    SetText(Kv610Page::Main, 1062, K::Deviation);  // after the rate, whose change proposes one
    Select(Kv610Page::Main, 1014, K::PaRamp);
    Select(Kv610Page::Main, 1018, K::Agc);
    Select(Kv610Page::Main, 1017, K::MatchingNetwork, Kv610Handler::MatchingNetwork);
    Select(Kv610Page::Main, 1019, K::TxPower);
    // The buck current and voltage are set only when the switch selection is not 0.
    if (Select(Kv610Page::Main, 1015, K::BuckSwitch, Kv610Handler::BuckDcdc) != 0) {
      Select(Kv610Page::Main, 1009, K::BuckCur);
      Select(Kv610Page::Main, 1010, K::BuckVol);
    }
  }

  void Direct() {
    // Selection 0 means asynchronous mode, which decides whether the pin keys read are TX and RX
    // or Data Select and Clock.
    const bool async = Select(Kv610Page::Basic, 1250, K::DirectMode, Kv610Handler::DirectMode) == 0;
    Select(Kv610Page::Basic, 1011, async ? K::Tx : K::DataSelect, Kv610Handler::TxPin);
    Select(Kv610Page::Basic, 1012, async ? K::Rx : K::Clock, Kv610Handler::RxPin);
  }

  void PacketCommon() {
    Select(Kv610Page::Basic, 1159, K::FifoLength);
    if (Select(Kv610Page::Basic, 1030, K::DataWhitening, Kv610Handler::DataWhitening) == 0) {
      SetText(Kv610Page::Basic, 1062, K::ScrambleInit);
      Select(Kv610Page::Basic, 1132, K::ScrambleLength);
      Select(Kv610Page::Basic, 1133, K::ScrambleOrder);
    }
    Select(Kv610Page::Basic, 1005, K::PktEncType, Kv610Handler::PktEncType);
    Select(Kv610Page::Basic, 1022, K::ManchesterInv);
    Select(Kv610Page::Basic, 1048, K::FecType, Kv610Handler::FecType);
    Select(Kv610Page::Basic, 1028, K::InterruptSignal);

    if (Select(Kv610Page::Preamble, 1013, K::PreambleEnable, Kv610Handler::Preamble) != 0) {
      SetText(Kv610Page::Preamble, 1014, K::PreambleLength);
      SetText(Kv610Page::Preamble, 1020, K::PreambleValue);
      Select(Kv610Page::Preamble, 1022, K::PreambleIrq);
    }
    SetText(Kv610Page::Preamble, 1062, K::MatchLength);

    if (Select(Kv610Page::SyncWord, 1034, K::SyncEnable, Kv610Handler::SyncWord) != 0) {
      // The length handler writes the length's default value; the file's follows.
      Select(Kv610Page::SyncWord, 1035, K::SyncLength, Kv610Handler::SyncLength);
      SetText(Kv610Page::SyncWord, 1051, K::SyncValue);
      Select(Kv610Page::SyncWord, 1036, K::SyncBitOrder);
      Select(Kv610Page::SyncWord, 1039, K::SyncManchester);
      Select(Kv610Page::SyncWord, 1164, K::SyncIrq);
    }
  }

  void PayloadValue() {
    // The payload value handler runs only when the file gave a value.
    if (SetText(Kv610Page::Payload, 1051, K::PayloadLengthValue)) target_.Run(Kv610Handler::PayloadValue);
  }

  // withRange is true only in mode 3, the only mode whose export writes CRC Range.
  void Crc(bool withRange) {
    if (Select(Kv610Page::Crc, 1074, K::CrcFunction, Kv610Handler::CrcFunction) == 0) return;
    Select(Kv610Page::Crc, 1075, K::CrcBitOrder);
    Select(Kv610Page::Crc, 1076, K::CrcLength, Kv610Handler::CrcLength);
    SetText(Kv610Page::Crc, 1051, K::CrcInit);
    if (withRange) Select(Kv610Page::Crc, 1077, K::CrcRange);
    Select(Kv610Page::Crc, 1078, K::CrcInv);
    Select(Kv610Page::Crc, 1034, K::CrcPolynomial, Kv610Handler::CrcPolynomial);
  }

  void ShortTail() {
    Select(Kv610Page::Payload, 1038, K::PayloadBitOrder);
    Crc(false);
  }

  void PacketMode3() {
    Select(Kv610Page::Payload, 1166, K::LengthEn, Kv610Handler::LengthEn);
    if (Select(Kv610Page::Payload, 1037, K::PayloadLength, Kv610Handler::PayloadLength) != 0) {
      Select(Kv610Page::Payload, 1050, K::PayloadByteOrder);
    }
    PayloadValue();
    Select(Kv610Page::Payload, 1038, K::PayloadBitOrder);

    if (Select(Kv610Page::Address, 1051, K::AddressField, Kv610Handler::AddressField) != 0) {
      Select(Kv610Page::Address, 1052, K::AddressPosition);
      Select(Kv610Page::Address, 1053, K::AddressDataLength, Kv610Handler::AddrDataLength);
      SetText(Kv610Page::Address, 1060, K::AddressValue);
      Select(Kv610Page::Address, 1054, K::AddressExchange);
      SetText(Kv610Page::Address, 1055, K::AddressMask);
    }

    if (Select(Kv610Page::Seqnum, 1070, K::SeqnumField, Kv610Handler::SeqnumField) != 0) {
      if (Select(Kv610Page::Seqnum, 1071, K::SeqnumAutoIncrease, Kv610Handler::AutoIncrease) == 0) {
        Select(Kv610Page::Seqnum, 1021, K::SeqnumDataLength, Kv610Handler::SeqnumDataLength);
        SetText(Kv610Page::Seqnum, 1062, K::SeqnumInitValue);
      }
    }

    if (Select(Kv610Page::Fcs2, 1061, K::Fcs2Field, Kv610Handler::Fcs2Field) != 0) {
      Select(Kv610Page::Fcs2, 1062, K::Fcs2AskRequest);
      Select(Kv610Page::Fcs2, 1063, K::Fcs2AutoAck);
      Select(Kv610Page::Fcs2, 1064, K::Fcs2AckPayload);
      SetText(Kv610Page::Fcs2, 1065, K::Fcs2WaitTime);
      // Each check is set from whether its capital appears in the text, so the letters missing
      // from the text clear those checks.
      if (const std::optional<std::string>& nodes = texts_[K::Fcs2AckNode]) {
        const char marks[4] = {'L', 'R', 'Q', 'F'};
        for (int k = 0; k < 4; ++k) {
          target_.SetCheck({Kv610Page::Fcs2, 1066 + k}, nodes->find(marks[k]) != std::string::npos);
        }
      }
    }
    Crc(true);
  }

  const S_Kv610ImportTexts& texts_;
  Kv610ImportTarget& target_;
};

}  // namespace

void ApplyKv610Import(const S_Kv610ImportTexts& texts, Kv610ImportTarget& target) {
  Applier(texts, target).Run();
}

}  // namespace kv::kv610
