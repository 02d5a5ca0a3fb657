#pragma once
// The KV610 register builders: each turns some settings into the texts of
// a few register rows of the header. The export runs them on a fresh
// S_RegisterTexts every time, after the settings passed ValidateForExport.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Kv610Settings.h"

namespace kv::kv610 {

inline constexpr std::size_t kRegisterSpace = 256;

// The rows' value texts, "0x" included; empty until a builder produces one.
struct S_RegisterTexts {
  std::array<std::string, kRegisterSpace> text;
  // Rows of the Direct mode that are written only when their flag is set.
  bool row0E = false, row4D = false, row4E = false, row4F = false, row58 = false, row5D = false;
};

// A hexadecimal edit text as the bytes of a field `width` bytes wide, least
// significant first: only hexadecimal digits, at least one and at most two
// per byte, left-padded with zeros. nullopt for any other text.
std::optional<std::vector<std::uint8_t>> HexFieldBytes(std::string_view text, int width);

// The text left-padded with zeros to 2 x width digits (for a valid field).
std::string PadHexField(std::string_view text, int width);

// Field widths in bytes, by the length lists.
int SyncWordBytes(const S_Kv610Settings& s);       // 1..8
int PayloadValueBytes(const S_Kv610Settings& s);   // 1..2
int AddressBytes(const S_Kv610Settings& s);        // 1..4
int SeqnumBytes(const S_Kv610Settings& s);         // 1..2
int CrcInitBytes(const S_Kv610Settings& s);        // 1..4

void CalcFrequencyRegs(const S_Kv610Settings& s, S_RegisterTexts& r);
void CalcXtalRegs(const S_Kv610Settings& s, S_RegisterTexts& r);
void CalcBuckDcdcReg(const S_Kv610Settings& s, S_RegisterTexts& r);
void CalcModulationReg(const S_Kv610Settings& s, S_RegisterTexts& r);
void CalcAgcReg(const S_Kv610Settings& s, S_RegisterTexts& r);
void CalcPacketModeRegs(const S_Kv610Settings& s, S_RegisterTexts& r);
void CalcAsyncDirectRegs(const S_Kv610Settings& s, S_RegisterTexts& r);
void CalcSyncDirectRegs(const S_Kv610Settings& s, S_RegisterTexts& r);
void CalcReg0D(const S_Kv610Settings& s, S_RegisterTexts& r);
void CalcScrambleInitReg(const S_Kv610Settings& s, S_RegisterTexts& r);
void CalcScrambleConfigReg(const S_Kv610Settings& s, S_RegisterTexts& r);
void CalcPreambleLengthReg(const S_Kv610Settings& s, S_RegisterTexts& r);
void CalcPreambleValueReg(const S_Kv610Settings& s, S_RegisterTexts& r);
void CalcMatchLengthReg(const S_Kv610Settings& s, S_RegisterTexts& r);
void CalcInterruptReg(const S_Kv610Settings& s, S_RegisterTexts& r);
void CalcSyncwordConfigReg(const S_Kv610Settings& s, S_RegisterTexts& r);
void SplitSyncwordBytes(const S_Kv610Settings& s, S_RegisterTexts& r);
void SplitPayloadLengthBytes(const S_Kv610Settings& s, S_RegisterTexts& r);
void CalcReg80(const S_Kv610Settings& s, S_RegisterTexts& r);
void CalcAddressRegs(const S_Kv610Settings& s, S_RegisterTexts& r);
void SplitAddressMaskBytes(const S_Kv610Settings& s, S_RegisterTexts& r);
void CalcSeqnumRegs(const S_Kv610Settings& s, S_RegisterTexts& r);
void CalcFcs2FieldReg(const S_Kv610Settings& s, S_RegisterTexts& r);
void CalcAckRequestReg(const S_Kv610Settings& s, S_RegisterTexts& r);
void CalcCrcConfigReg(const S_Kv610Settings& s, S_RegisterTexts& r);
void CalcCrcPolyRegs(const S_Kv610Settings& s, S_RegisterTexts& r);
void SplitCrcInitBytes(const S_Kv610Settings& s, S_RegisterTexts& r);
void CalcAckWaitTimeReg(const S_Kv610Settings& s, S_RegisterTexts& r);

// A failure the user is told about before anything is written.
struct S_ExportError {
  std::string message;
  std::string caption;
};

inline constexpr std::string_view kErrorCaption = "错误";
inline constexpr std::string_view kOpenFileCaption = "打开文件";

// The power-amplifier rows 0x21 and 0x27 from the table files of the chosen
// matching network under `txPowerFolder` ("13dBm/pa_reg21.txt" ...). A table
// that cannot be opened, is too short for the chosen TX power, or holds a
// line other than "0x" and one or two hexadecimal digits gives the error.
std::optional<S_ExportError> LoadPaRegisters(const S_Kv610Settings& s,
                                             const std::string& txPowerFolder,
                                             S_RegisterTexts& r);

// The values a line of a table may hold, after CR and blanks are stripped.
std::optional<std::string> PaTableValue(std::string_view line);

}  // namespace kv::kv610
