#pragma once
// Control ids of the register view (template 144).
namespace kv::ui::permission_id {

inline constexpr int kTemplate = 144;
inline constexpr int kTable = 1072;
inline constexpr int kEditor = 1081;
inline constexpr int kMode = 1080;
inline constexpr int kSet = 1073;
inline constexpr int kRead = 1074;
inline constexpr int kSendOnce = 1078;
inline constexpr int kBurnOtp = 1083;
inline constexpr int kReadOtp = 1084;
inline constexpr int kDownload = 1085;
inline constexpr int kPort = 1079;
inline constexpr int kConnect = 1058;
inline constexpr int kCrc = 1172;

// Timers of the view.
inline constexpr int kSettingsCrcTimer = 0;  // CRC of the main dialog's settings, every 100 ms
inline constexpr int kValuesCrcTimer = 1;    // CRC of the table's values

}  // namespace kv::ui::permission_id
