#pragma once
// Reading a KV610 header back: the settings comment (" * key ... = value")
// is parsed into texts per key, then applied to the dialog's controls in the
// order a user would choose them, running the same change handlers. Nothing
// is applied from a file that is refused.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Kv610Settings.h"

namespace kv::kv610 {

enum class Kv610Key : int {
  Frequency, FifoLength, XtalFrequency, DataRate, Deviation, DataWhitening, Modulation, PaRamp,
  PacketMode, Agc, MatchingNetwork, TxPower, BuckSwitch, BuckCur, BuckVol, ScrambleInit,
  ScrambleLength, ScrambleOrder, InterruptSignal,
  DirectMode, DataSelect, Clock, Tx, Rx,
  PktEncType, PreambleEnable, PreambleLength, PreambleValue, PreambleIrq, LengthEn,
  PayloadLengthValue, PayloadLength, PayloadBitOrder, PayloadByteOrder, ManchesterInv, FecType,
  Fcs2Field, Fcs2AskRequest, Fcs2WaitTime, Fcs2AutoAck, Fcs2AckPayload, Fcs2AckNode, MatchLength,
  SyncEnable, SyncValue, SyncBitOrder, SyncManchester, SyncIrq, AddressExchange, SeqnumField,
  SeqnumAutoIncrease, SeqnumDataLength, SeqnumInitValue, AddressField, AddressPosition,
  AddressDataLength, AddressValue, AddressMask, CrcFunction, CrcBitOrder, CrcLength, CrcInit,
  CrcInv, CrcRange, CrcPolynomial,
  SyncLength,  // derived from the SyncWord value: half its digits
  Count,
};

inline constexpr std::size_t kKv610KeyCount = static_cast<std::size_t>(Kv610Key::Count);

// The texts one file gave, in UTF-8; a key the file has no line for stays
// empty (nullopt) and its control is left as it is.
struct S_Kv610ImportTexts {
  std::array<std::optional<std::string>, kKv610KeyCount> values;
  const std::optional<std::string>& operator[](Kv610Key key) const {
    return values[static_cast<std::size_t>(key)];
  }
  std::optional<std::string>& operator[](Kv610Key key) { return values[static_cast<std::size_t>(key)]; }
};

enum class Kv610ImportStatus {
  Accepted,
  OpenFailed,  // missing, unreadable, not a regular file or too large
  Refused,     // not a complete KV610 settings block
};

// The refusal of a file in which reading met no settings line of a KV610
// header before it had to stop (a model tool's header, a text file).
inline constexpr std::string_view kNotKv610HeaderMessage =
    "所选文件不是 KV610 配置头文件, 没有导入任何设置!";

struct S_Kv610ImportResult {
  Kv610ImportStatus status = Kv610ImportStatus::OpenFailed;
  std::string message;  // for a box with caption "错误", when not accepted
  S_Kv610ImportTexts texts;
};

// Parses the bytes of a header (code page 936, CR LF or LF).
S_Kv610ImportResult ParseKv610Header(std::string_view bytes);

// Reads the file (read-only; regular files up to the header size limit) and parses it.
S_Kv610ImportResult ReadKv610Header(const std::string& path);

// The controls the import writes, by page and id (ids repeat across pages).
enum class Kv610Page { Main, Basic, Preamble, SyncWord, Payload, Address, Seqnum, Fcs2, Crc };

struct Kv610Control {
  Kv610Page page = Kv610Page::Main;
  int id = 0;
  friend bool operator==(const Kv610Control&, const Kv610Control&) = default;
};

// The change handlers the import runs, as a user's choice would.
enum class Kv610Handler {
  Modulation,          // main OnCbnSelchangeModulation
  MatchingNetwork,     // main OnCbnSelchangeMatchingNetwork
  BuckDcdc,            // main OnCbnSelchangeBuckDcdc
  PacketMode,          // main OnCbnSelchangePacketMode
  DirectMode,          // Basic OnCbnSelchangeDirectMode
  TxPin,               // Basic OnCbnSelchangeTxPin
  RxPin,               // Basic OnCbnSelchangeRxPin
  DataWhitening,       // Basic OnCbnSelchangeDataWhitening
  PktEncType,          // Basic OnCbnSelchangePktEncType
  FecType,             // Basic OnCbnSelchangeFecType
  Preamble,            // Preamble OnCbnSelchangePreamble
  SyncWord,            // SyncWord OnCbnSelchangeSyncWord
  SyncLength,          // SyncWord OnCbnSelchangeSyncLength
  LengthEn,            // Payload OnCbnSelchangeLengthEn
  PayloadLength,       // Payload OnCbnSelchangePayloadLength
  PayloadValue,        // Payload OnEnChangePayloadValue
  AddressField,        // Address OnCbnSelchangeAddressField
  AddrDataLength,      // Address OnCbnSelchangeAddrDataLength
  SeqnumField,         // Seqnum OnCbnSelchangeSeqnumField
  AutoIncrease,        // Seqnum OnCbnSelchangeAutoIncrease
  SeqnumDataLength,    // Seqnum OnCbnSelchangeSeqnumDataLength
  Fcs2Field,           // FCS2 OnCbnSelchangeFcs2Field
  CrcFunction,         // CRC OnCbnSelchangeCrcFunction
  CrcLength,           // CRC OnCbnSelchangeCrcLength
  CrcPolynomial,       // CRC OnCbnSelchangeCrcPolynomial
};

// What the apply step needs of the dialog.
class Kv610ImportTarget {
 public:
  virtual ~Kv610ImportTarget() = default;
  // Selects the list entry FindListEntry finds (none: no selection); returns its index.
  virtual int Select(Kv610Control list, std::string_view text) = 0;
  // The list's current selection, kNoSelection for none.
  virtual int Selection(Kv610Control list) = 0;
  // Sets the edit's text, its change rule running as for typed text.
  virtual void SetText(Kv610Control edit, std::string_view text) = 0;
  virtual void SetCheck(Kv610Control box, bool checked) = 0;
  virtual void Run(Kv610Handler handler) = 0;
};

// The entry a list selects for a text: whole text equal ignoring (ASCII)
// case, searched from the second entry on and then the first, so of two
// equal entries the second wins. kNoSelection when none matches.
int FindListEntry(const std::vector<std::string>& items, std::string_view text);

// Applies an accepted file's texts: main dialog settings, packet mode, then
// the pages of that mode. Keys the file lacks leave their controls (and the
// handlers a change of them would run) alone.
void ApplyKv610Import(const S_Kv610ImportTexts& texts, Kv610ImportTarget& target);

}  // namespace kv::kv610
