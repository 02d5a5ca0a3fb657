#pragma once
// Small header files built line by line, in the export's columns.
#include <cstdio>
#include <string>

#include "modeltool/core/RegisterImage.h"

namespace kv::header::testing {

inline std::string SummaryLine(const std::string& key, const std::string& value) {
  std::string line = " * " + key;
  line.resize(46, ' ');
  return line + "\t= " + value + "\n";
}

inline std::string Row(int address, const std::string& value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "  {0x%02X,", static_cast<unsigned>(address));
  return buffer + value + "},\n";
}

inline std::string Rows(const core::RegisterImage& image) {
  std::string out = "const unsigned char rf_config[][2] = \n{\n";
  for (std::size_t a = 0; a < image.size(); ++a) {
    char value[16];
    std::snprintf(value, sizeof value, "0x%02X", static_cast<unsigned>(image[a]));
    out += Row(static_cast<int>(a), value);
  }
  return out;
}

inline std::string Tail() { return "}; \n\n#endif\n"; }

// A header of `image` with a Name and the three summary values the import reads.
inline std::string HeaderOf(const core::RegisterImage& image, const std::string& name = "KV431",
                            const std::string& xtal = "26") {
  std::string out = "/**\n";
  if (!name.empty()) out += SummaryLine("Name", name);
  if (!xtal.empty()) out += SummaryLine("XTAL Frequency", xtal + "MHz");
  out += SummaryLine("Data Rate", "10.00Kbps");
  out += SummaryLine("Deviation", "20.00KHz");
  return out + Rows(image) + Tail();
}

}  // namespace kv::header::testing
