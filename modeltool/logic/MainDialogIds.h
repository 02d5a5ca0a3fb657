#pragma once
// Resource and control ids of the model tool's main dialog (template 102),
// its menu (173) and About box (177).
namespace kv::logic::id {

inline constexpr int kMainTemplate = 102;
inline constexpr int kMainMenu = 173;
inline constexpr int kAboutTemplate = 177;
inline constexpr int kIcon = 128;
inline constexpr int kAboutSysCommand = 16;  // system-menu item of the About box

// Basic settings
inline constexpr int kBasicGroup = 1004;
inline constexpr int kFrequency = 1036, kFrequencyLabel = 1232, kFrequencyUnit = 1233;
inline constexpr int kXtal = 1037, kXtalLabel = 1234, kXtalUnit = 1235;
inline constexpr int kModulation = 1039, kModulationLabel = 1236;
inline constexpr int kDataRate = 1040, kDataRateLabel = 1114, kDataRateUnit = 1237;
inline constexpr int kDeviation = 1041, kDeviationLabel = 1107, kDeviationUnit = 1238;
inline constexpr int kPaRamp = 1042, kPaRampLabel = 1239;
inline constexpr int kPaCompensation = 1128, kPaCompensationLabel = 1240;
inline constexpr int kNetwork = 1017, kNetworkLabel = 1091, kNetworkUnit = 1241;
inline constexpr int kTxPower = 1074, kTxPowerLabel = 1242, kTxPowerUnit = 1243;
inline constexpr int kChannelStep = 1053, kChannelStepLabel = 1111, kChannelStepUnit = 1249;

// LBD
inline constexpr int kLbdGroup = 1228;
inline constexpr int kLbdVolt = 1045, kLbdVoltLabel = 1244, kLbdVoltUnit = 1245;

// LED
inline constexpr int kLedGroup = 1226;
inline constexpr int kLedEnable = 1046, kLedEnableLabel = 1246;
inline constexpr int kLedOutputLevel = 1047, kLedOutputLevelLabel = 1108;
inline constexpr int kLedFlicker = 1048, kLedFlickerLabel = 1109;
inline constexpr int kLedCurrent = 1049, kLedCurrentLabel = 1110, kLedCurrentUnit = 1165;

// GPIO
inline constexpr int kGpioGroup = 1227;
inline constexpr int kGpio0 = 1050, kGpio0Label = 1247;
inline constexpr int kGpio1 = 1051, kGpio1Label = 1248;
inline constexpr int kPower1 = 1076, kPower1Label = 1088, kPower1Unit = 1098;
inline constexpr int kPower2 = 1077, kPower2Label = 1089, kPower2Unit = 1099;
inline constexpr int kPower3 = 1078, kPower3Label = 1090, kPower3Unit = 1100;

// Mode radios
inline constexpr int kDirect = 1061;
inline constexpr int kPacket = 1064;

// Packet strip: buttons, summary texts (upper, lower), frames
inline constexpr int kStripPreamble = 1189, kStripHeadSync = 1190, kStripIdAddr = 1191,
                     kStripKeyValue = 1192, kStripLbd = 1196, kStripStopBit = 1193;
inline constexpr int kSumPreambleValue = 1202, kSumPreambleLength = 1102;
inline constexpr int kSumSyncValue = 1204, kSumSyncLength = 1203;
inline constexpr int kSumIdValue = 1205, kSumIdLength = 1123;
inline constexpr int kSumButtonMode = 1124, kSumDataSize = 1125;
inline constexpr int kSumLbdStatus = 1126, kSumLbdBits = 1127;
inline constexpr int kSumStopValue = 1106, kSumStopLength = 1105, kSumStopDisable = 1206;

// Places of the tab host and the Direct panel, and the frame hidden at every paint
inline constexpr int kTabHostPlace = 1063;
inline constexpr int kDirectPlace = 1225;
inline constexpr int kPaintHiddenFrame = 1129;

// Lower area
inline constexpr int kLowerGroup = 1231, kOperationGroup = 1230, kComGroup = 1229;
inline constexpr int kPort = 1054;
inline constexpr int kConnect = 1087;
inline constexpr int kWorkingMode = 1168;
inline constexpr int kCrc = 1171;
inline constexpr int kSet = 1069, kRead = 1070, kDownload = 1071, kBurnOtp = 1072,
                     kReadOtp = 1073, kSendOnce = 1075;
// The buttons that start a board operation, in the strip's order.
inline constexpr int kOperationButtons[] = {kSet, kRead, kSendOnce, kBurnOtp, kReadOtp, kDownload};

// Menu 173
inline constexpr int kMenuCatalogue = 32771;
inline constexpr int kMenuClose = 32772;
inline constexpr int kMenuExport = 32773;
inline constexpr int kMenuAbout = 32774;
inline constexpr int kMenuImport = 32775;
inline constexpr int kMenuCustomBurn = 32777;

// About box 177
inline constexpr int kAboutOk = 1;

}  // namespace kv::logic::id
