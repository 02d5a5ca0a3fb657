#pragma once
// The catalogue's fixed table: the supported models as listed, and what each
// row starts. The row index is the only key; nothing is looked up by the part
// number text. No Qt here.
#include <array>
#include <string_view>

namespace kv::catalogue {

inline constexpr int kCatalogueColumns = 6;

using CatalogueRow = std::array<std::string_view, kCatalogueColumns>;

// One row of the catalogue: what it shows and what it starts.
struct CatalogueEntry {
  // Part number, function, band, modulation, data rate, package.
  CatalogueRow columns;
  // The model library it starts, by base name in the tools' library folder,
  // and that library's exported entry; both empty for the KV610 tool of this
  // library.
  std::string_view library;
  std::string_view entry;
};

// The rows in display order. A model gets its row here; the row count, and
// so what is out of range, follows from this table alone.
inline constexpr auto kCatalogue = std::to_array<CatalogueEntry>({
    {{"KV610", "TRx", "200-960MHz", "(G)FSK/OOK", "0.1-300Kbps", "QFN20(4x4)"}, "", ""},
    {{"KV427", "Tx", "200-960MHz", "(G)FSK/OOK", "0.5-300Kbps", "E-SOP8"}, "KV427", "ShowDlg_427"},
    {{"KV429", "Tx", "200-960MHz", "OOK", "0.5-40Kbps", "E-SOP8"}, "KV429", "ShowDlg_429"},
    {{"KV431E", "Tx+Encoder", "200-960MHz", "(G)FSK/OOK", "0.5-300Kbps", "E-SOP8"}, "KV431E", "ShowDlg_431E"},
    {{"KV433E", "Tx+Encoder", "200-960MHz", "OOK", "0.5-40Kbps", "E-SOP8"}, "KV433E", "ShowDlg_433E"},
    {{"KV431", "Tx+Encoder", "200-960MHz", "(G)FSK/OOK", "0.5-300Kbps", "SOP16"}, "KV431", "ShowDlg_431"},
    {{"KV433", "Tx+Encoder", "200-960MHz", "OOK", "0.5-40Kbps", "SOP16"}, "KV433", "ShowDlg_433"},
    {{"KV431P", "Tx", "200-960MHz", "(G)FSK/OOK", "0.5-300Kbps", "SOT23-6L"}, "KV431P", "ShowDlg_431P"},
});

inline constexpr int kCatalogueRows = static_cast<int>(kCatalogue.size());

// The part number a row shows (its first column).
constexpr std::string_view PartNumber(const CatalogueEntry& row) { return row.columns[0]; }

// Column headings, each with one leading blank.
inline constexpr CatalogueRow kCatalogueHeadings{" Part Number", " Function", " Band",
                                                 " Modulation", " Data Rate", " Package"};

// Width of each of the six columns for a client width in pixels: the six
// together take about the list's share of the dialog (644 -> 100).
constexpr int CatalogueColumnWidth(int clientWidth) { return clientWidth * 100 / 644; }

}  // namespace kv::catalogue
