#pragma once
// Control ids, texts and messages of the KV610 burn dialog (template 163).
#include <string_view>

#include "platform/Types.h"

namespace kv::kv610::burn_id {

inline constexpr int kTemplate = 163;
inline constexpr int kPort = 1144;
inline constexpr int kConnect = 1026;
inline constexpr int kRateList = 1157;
inline constexpr int kRead = 1158;
inline constexpr int kBurn = 1159;
inline constexpr int kFrequency = 1062;
inline constexpr int kXtal = 1160;
inline constexpr int kFrequencyLabel = 1161;
inline constexpr int kXtalLabel = 1162;
inline constexpr int kCellEdit = 1163;

// The probe's result, to the dialog that connected: 3 or 4 a KV610 device,
// 0 the link was closed, anything else no KV610 device.
inline constexpr unsigned WM_PROBE_RESULT = platform::kWmUser + 1001;

// The command of the KV610 main dialog that opens the burn dialog; no menu
// item, button or accelerator carries it.
inline constexpr int kOpenBurnCommand = 32778;

}  // namespace kv::kv610::burn_id

namespace kv::kv610::burn_text {

inline constexpr std::string_view kCaption = "KV610 BURN";
inline constexpr std::string_view kConnect = "Connect";
inline constexpr std::string_view kConnecting = "Connecting";
inline constexpr std::string_view kDisconnect = "Disconnect";

inline constexpr std::string_view kNote = "提示";
inline constexpr std::string_view kError = "错误";
inline constexpr std::string_view kSelectPort = "请选择串口号!";
inline constexpr std::string_view kNoKv610Device = "请连接KV610发射器或者接收器";
inline constexpr std::string_view kPortRemoved = "串口已被移除，请插入串口再试一次!";
inline constexpr std::string_view kNoReply = "接受数据失败，请确保已连接设备！";
inline constexpr std::string_view kReadFailed = "查询失败，请重试！";
inline constexpr std::string_view kWriteFailed = "设置失败，请重试！";
// "打开串口失败[" + name + "]!"
inline constexpr std::string_view kOpenFailedHead = "打开串口失败[";
inline constexpr std::string_view kOpenFailedTail = "]!";

}  // namespace kv::kv610::burn_text
