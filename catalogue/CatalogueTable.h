#pragma once
// The catalogue's fixed tables: the eight supported models as listed, and what
// each row starts. The row index is the only key; nothing is looked up by the
// part number text. No Qt here.
#include <array>
#include <string_view>

namespace kv::catalogue {

inline constexpr int kCatalogueRows = 8;
inline constexpr int kCatalogueColumns = 6;

using CatalogueRow = std::array<std::string_view, kCatalogueColumns>;

// Part number, function, band, modulation, data rate, package; display order.
inline constexpr std::array<CatalogueRow, kCatalogueRows> CatalogueTable{{
    {"KV610", "TRx", "200-960MHz", "(G)FSK/OOK", "0.1-300Kbps", "QFN20(4x4)"},
    {"KV427", "Tx", "200-960MHz", "(G)FSK/OOK", "0.5-300Kbps", "E-SOP8"},
    {"KV429", "Tx", "200-960MHz", "OOK", "0.5-40Kbps", "E-SOP8"},
    {"KV431E", "Tx+Encoder", "200-960MHz", "(G)FSK/OOK", "0.5-300Kbps", "E-SOP8"},
    {"KV433E", "Tx+Encoder", "200-960MHz", "OOK", "0.5-40Kbps", "E-SOP8"},
    {"KV431", "Tx+Encoder", "200-960MHz", "(G)FSK/OOK", "0.5-300Kbps", "SOP16"},
    {"KV433", "Tx+Encoder", "200-960MHz", "OOK", "0.5-40Kbps", "SOP16"},
    {"KV431P", "Tx", "200-960MHz", "(G)FSK/OOK", "0.5-300Kbps", "SOT23-6L"},
}};

// Column headings, each with one leading blank.
inline constexpr CatalogueRow kCatalogueHeadings{" Part Number", " Function", " Band",
                                                 " Modulation", " Data Rate", " Package"};

// What a row starts: row 0 the KV610 tool of this library (library empty),
// rows 1-7 a model library, by base name in the tools' library folder, and
// its exported entry.
struct ModelLaunch {
  std::string_view model;
  std::string_view library;
  std::string_view entry;
};

inline constexpr std::array<ModelLaunch, kCatalogueRows> ModelLaunchTable{{
    {"KV610", "", ""},
    {"KV427", "KV427", "ShowDlg_427"},
    {"KV429", "KV429", "ShowDlg_429"},
    {"KV431E", "KV431E", "ShowDlg_431E"},
    {"KV433E", "KV433E", "ShowDlg_433E"},
    {"KV431", "KV431", "ShowDlg_431"},
    {"KV433", "KV433", "ShowDlg_433"},
    {"KV431P", "KV431P", "ShowDlg_431P"},
}};

// Width of each of the six columns for a client width in pixels: the six
// together take about the list's share of the dialog (644 -> 100).
constexpr int CatalogueColumnWidth(int clientWidth) { return clientWidth * 100 / 644; }

}  // namespace kv::catalogue
