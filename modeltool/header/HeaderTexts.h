#pragma once
// Texts of the windows that choose header files and start a Custom Burn, so
// those windows only show them.
#include <string_view>

namespace kv::header {

// Export: the save dialog.
inline constexpr std::string_view kExportDefaultName = "rfconfig";
inline constexpr std::string_view kExportDefaultExtension = "*.h";
inline constexpr std::string_view kExportFilter = "Describe File(*.h)|*.h|All Files(*.*)|*.*||";

// Import and Custom Burn: the open dialog.
inline constexpr std::string_view kHeaderOpenFilter =
    "H(*.h)|*.h|TXT(*.txt)|*.txt|ALLSUPORTFILE(*.*)|*.*||";

// The "Wrong File,..." box of the import carries this language id.
inline constexpr int kWrongModelLanguageId = 0x0C09;

// Custom Burn dialog (template 176).
inline constexpr std::string_view kCustomBurnCaption = "Upload";
inline constexpr std::string_view kCustomBurnPathHint = "Please Upload the File...";
inline constexpr std::string_view kCustomBurnUploadButton = "Upload *.h File";
inline constexpr std::string_view kCustomBurnButton = "BURN";
inline constexpr std::string_view kCustomBurnBusyButton = "Burning";

}  // namespace kv::header
