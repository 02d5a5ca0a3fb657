// Names of parameterised test cases.
//
// Every INSTANTIATE_TEST_SUITE_P gives a name generator, so a case is named by
// what it tests (EveryModel/ModelTable.Name/KV431) instead of its index or the
// parameter's bytes: the names stay the same from build to build, `ctest -R`
// finds them, and two runs can be compared. scripts/check-test-names.sh
// fails on a case without one.
//
//   INSTANTIATE_TEST_SUITE_P(EveryRow, Suite, ::testing::ValuesIn(kRows),
//                            test::NamedBy([](const Row& r) { return r.name; }));
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace kv::test {

// GoogleTest allows letters, digits and '_' in a name: anything else becomes '_'.
inline std::string CaseName(std::string_view text) {
  std::string name(text);
  for (char& c : name) {
    const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    if (!allowed) c = '_';
  }
  return name;
}

// A name generator from a function of the parameter that returns its text.
template <class NameOfParam>
auto NamedBy(NameOfParam nameOf) {
  return [nameOf](const auto& info) { return CaseName(nameOf(info.param)); };
}

}  // namespace kv::test
