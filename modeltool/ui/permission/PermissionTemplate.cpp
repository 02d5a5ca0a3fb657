/*
 * Builds the register view's template: a 452 x 262 window with a minimise box, captioned with the
 * model name. It holds the report table, a hidden in-place editor, the CRC label, and a COM group
 * with the port list, Connect, the mode list and the operation buttons.
 */
#include "PermissionTemplate.h"

#include "PermissionIds.h"

namespace kv::ui {

namespace {

using K = platform::ControlKind;
namespace pid = permission_id;

// Wraps MakeControl and adds drop-list items, which only the mode list passes.
platform::ControlTemplate Row(int controlId, K kind, std::string text, int x, int y, int w, int h,
                              std::uint32_t styles = platform::style::kNone,
                              std::vector<std::string> items = {}) {
  platform::ControlTemplate row = platform::MakeControl(controlId, kind, std::move(text), x, y, w, h, styles);
  row.items = std::move(items);
  return row;
}

}  // namespace

platform::DialogTemplate PermissionTemplate(const std::string& modelName) {
  using namespace platform::style;
  platform::DialogTemplate t;
  t.id = pid::kTemplate;
  t.caption = modelName;
  t.cx = 452;
  t.cy = 262;
  t.minimizeBox = true;
  // Set, Burn OTP and Download share x 253, and Read and Read OTP share x 316, so ShowModeButtons
  // decides which button of each stack shows. The order of the mode items fixes the indexes
  // kModeBurn and kModeOffline.
  t.controls = {
      Row(pid::kTable, K::ReportList, "", 7, 7, 438, 206),
      Row(pid::kEditor, K::Edit, "", 0, 0, 40, 12, kHidden),
      Row(-1, K::Label, "* 双击可更改寄存器值", 7, 217, 160, 9),
      Row(pid::kCrc, K::Label, "CRC: ", 330, 217, 110, 9),
      Row(-1, K::GroupBox, "", 7, 229, 438, 28),
      Row(-1, K::Label, "COM", 13, 241, 18, 9),
      Row(pid::kPort, K::ComboList, "", 33, 239, 92, 80),
      Row(pid::kConnect, K::PushButton, "Connect", 129, 238, 50, 14),
      Row(pid::kMode, K::ComboList, "", 189, 239, 56, 60, kNone, {"Online", "Burn", "Offline"}),
      Row(pid::kSet, K::PushButton, "SET", 253, 238, 58, 14),
      Row(pid::kBurnOtp, K::PushButton, "BURN OTP", 253, 238, 58, 14),
      Row(pid::kDownload, K::PushButton, "DOWNLOAD", 253, 238, 58, 14),
      Row(pid::kRead, K::PushButton, "READ", 316, 238, 58, 14),
      Row(pid::kReadOtp, K::PushButton, "READ OTP", 316, 238, 58, 14),
      Row(pid::kSendOnce, K::PushButton, "SEND ONCE", 379, 238, 58, 14),
  };
  return t;
}

}  // namespace kv::ui
