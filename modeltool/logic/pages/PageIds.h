#pragma once
// Template and control ids of the tab host and its seven packet pages.
namespace kv::logic::pages::id {

// Tab host 137
inline constexpr int kTabHostTemplate = 137;
inline constexpr int kTab = 1071;

// Basic page 142
inline constexpr int kBasicTemplate = 142;
inline constexpr int kAutoFreqHop = 1096;
inline constexpr int kGroupNumber = 1095, kGroupNumberLabel = 1125;
inline constexpr int kHoppingNumber = 1094;
inline constexpr int kPacketNumber = 1097;
inline constexpr int kKeyDataFlush = 1217;
inline constexpr int kGroupInterval = 1221;
inline constexpr int kPacketSendingRules = 1220;
inline constexpr int kTimeOutToSleep = 1218, kTimeOutToSleepLabel = 1222;
inline constexpr int kPaInTxGap = 1216;
inline constexpr int kCodeLength = 1055;
inline constexpr int kCode0 = 1056, kCode0Label = 1112;
inline constexpr int kCode1 = 1057, kCode1Label = 1113;
inline constexpr int kStartupWaitTime = 1079;

// LBD Status page 139
inline constexpr int kLbdTemplate = 139;
inline constexpr int kLbdEnable = 1030;
inline constexpr int kLbdDataSelector = 1031, kLbdDataSelectorLabel = 1092;

// Preamble page 129
inline constexpr int kPreambleTemplate = 129;
inline constexpr int kPreambleEnable = 1001, kPreambleEnableLabel = 1004;
inline constexpr int kPreambleLength = 1094, kPreambleLengthLabel = 1164, kPreambleLengthUnit = 1173;
inline constexpr int kPreambleValue = 1124, kPreambleValueLabel = 1101;
inline constexpr int kPreambleMode = 1003, kPreambleModeLabel = 1102;

// Head/Sync page 133
inline constexpr int kSyncTemplate = 133;
inline constexpr int kSyncEnable = 1005;
inline constexpr int kSyncLength = 1094, kSyncLengthLabel = 1103;
inline constexpr int kSyncValue = 1007, kSyncValueLabel = 1104, kSyncValuePrefix = 1121;

// Stop Bit page 140
inline constexpr int kStopBitTemplate = 140;
inline constexpr int kStopBitEnable = 1033;

// ID/ADDR page 136
inline constexpr int kAddrTemplate = 136;
inline constexpr int kAddrLength = 1094;
inline constexpr int kAddrValue = 1008, kAddrValueLabel = 1122;
inline constexpr int kIdNoChange = 1174, kIdStep = 1179, kIdCustom = 1180;
inline constexpr int kIdStepValue = 1181;
inline constexpr int kImportIdList = 1182;
inline constexpr int kIdListPath = 1223;
inline constexpr int kIdProgress = 1224;

// Key Value page 138
inline constexpr int kKeyTemplate = 138;
inline constexpr int kButtonMode = 1115, kButtonModeLabel = 1116;
inline constexpr int kDataSize = 1088, kDataSizeLabel = 1119, kDataSizeUnit = 1132;
inline constexpr int kOnOffButtons = 1087, kOnOffButtonsLabel = 1118;
inline constexpr int kDataInv = 1089, kDataInvLabel = 1120;
inline constexpr int kKeyInv = 1090, kKeyInvLabel = 1121;
inline constexpr int kScanWaitTime = 1086, kScanWaitTimeLabel = 1117, kScanWaitTimeUnit = 1130;
inline constexpr int kPictureArea = 1131, kKeyGridArea = 1166;
// The group box round the key codes; addressed only by the looks that move it.
inline constexpr int kKeyCodeGroup = 1176;
// S1..S15: edits, labels, "0x" prefixes.
inline constexpr int kKeyCodeEdit[15] = {1010, 1012, 1013, 1014, 1017, 1018, 1019, 1020,
                                         1021, 1022, 1023, 1024, 1025, 1026, 1027};
inline constexpr int kKeyCodeLabelFirst = 1134;   // 1134..1148
inline constexpr int kKeyCodePrefixFirst = 1149;  // 1149..1163

}  // namespace kv::logic::pages::id

namespace kv::logic::pages::strip {
// Frames of the main dialog's packet strip that the pages show and hide.
inline constexpr int kPreambleFrame = 1194, kSyncFrame = 1195, kKeyFrame = 1198,
                     kLbdFrame = 1199, kStopBitFrame = 1200;
}  // namespace kv::logic::pages::strip
