/*
 * Names the ids that MainTemplate.cpp builds into templates 103 and 177 and that the diagram and
 * packet-mode code use to find controls. Because the templates are built from these same
 * constants, changing a value here moves the control with it. The raw numbers the pages use are
 * separate, and kDeviation (1062) also appears as a page control in the mode code.
 */
#pragma once
// Control and command ids of the KV610 main window (template 103). The pages
// reuse some of these numbers for their own controls: a control is always
// addressed through its window.
namespace kv::kv610::id {

inline constexpr int kMainTemplate = 103;
inline constexpr int kAboutTemplate = 177;
// The About box's picture control, which CAboutDlg looks up as a QLabel to set the icon.
inline constexpr int kIcon = 163;

// Radio settings.
inline constexpr int kFrequency = 1001;
inline constexpr int kModulation = 1016;
inline constexpr int kDataRate = 1142;
// Labels that code must reach get their own ids; the rest are created with id -1.
inline constexpr int kDataRateLabel = 1086;
inline constexpr int kDeviation = 1062;
inline constexpr int kAfc = 1025;
inline constexpr int kPaRamp = 1014;
inline constexpr int kAgc = 1018;
inline constexpr int kXtal = 1004;
inline constexpr int kMatchingNetwork = 1017;
inline constexpr int kTxPower = 1019;
// The BUCK DCDC controls are created hidden, and all but this list's label also disabled.
inline constexpr int kBuckDcdc = 1015;
inline constexpr int kBuckDcdcLabel = 1090;
inline constexpr int kBuckCurrent = 1009;
inline constexpr int kBuckCurrentLabel = 1007;
inline constexpr int kBuckVoltage = 1010;
inline constexpr int kBuckVoltageLabel = 1008;
inline constexpr int kPacketMode = 1031;
// The tab control whose items are rebuilt on every packet-mode change.
inline constexpr int kTab = 1027;
inline constexpr int kExportButton = 1155;
inline constexpr int kImportButton = 1026;
inline constexpr int kLink = 1033;

// Menu commands.
inline constexpr int kCmdCatalogue = 32774;
inline constexpr int kCmdImport = 32775;
inline constexpr int kCmdAbout = 32776;
inline constexpr int kCmdClose = 32777;
inline constexpr int kCmdBurn = 32778;  // carried by no menu item or button
inline constexpr int kCmdExport = 32779;
inline constexpr int kCmdCustomBurn = 32780;  // greyed

// Packet-structure diagram.
inline constexpr int kPreambleButton = 1067;
inline constexpr int kPreambleBoxAbove = 1105;
inline constexpr int kPreambleLengthText = 1068;
inline constexpr int kPreambleBoxBelow = 1069;
inline constexpr int kPreambleValueText = 1098;
inline constexpr int kSyncButton = 1070;
inline constexpr int kSyncBoxAbove = 1106;
inline constexpr int kSyncManchesterText = 1078;
inline constexpr int kSyncBoxBelow = 1077;
inline constexpr int kSyncValueText = 1099;
inline constexpr int kLengthButton = 1071;
inline constexpr int kLengthBox = 1079;
inline constexpr int kLengthText = 1100;
inline constexpr int kAddressButton = 1072;
inline constexpr int kAddressBox = 1080;
inline constexpr int kAddressText = 1101;
// The seqnum controls have no Place helper; packet mode 3 positions them directly.
inline constexpr int kSeqnumButton = 1073;
inline constexpr int kSeqnumBox = 1081;
inline constexpr int kSeqnumText = 1102;
// FCS2 is a button only, with no box or text.
inline constexpr int kFcs2Button = 1074;
inline constexpr int kDataButton = 1075;
inline constexpr int kDataBox = 1082;
inline constexpr int kDataText = 1103;
inline constexpr int kCrcButton = 1076;
inline constexpr int kCrcBox = 1097;
inline constexpr int kCrcText = 1104;
inline constexpr int kWhitenBar = 1109;
inline constexpr int kWhitenText = 1110;
inline constexpr int kPayloadCrcBar = 1111;
inline constexpr int kPayloadCrcText = 1112;
inline constexpr int kDataCrcBar = 1107;
inline constexpr int kDataCrcText = 1108;
inline constexpr int kTxButton = 1115;
inline constexpr int kTxPinText = 1128;
inline constexpr int kTxLine1 = 1122;
inline constexpr int kTxLine2 = 1116;
inline constexpr int kTxLine3 = 1117;
inline constexpr int kRxButton = 1113;
inline constexpr int kRxPinText = 1130;
inline constexpr int kRxLine1 = 1123;
inline constexpr int kRxLine2 = 1118;
inline constexpr int kRxLine3 = 1119;

}  // namespace kv::kv610::id
