#pragma once
// The application object, made once for the whole test program.
#include <QApplication>

namespace kv::ui::pages::test {

inline bool EnsureApplication() {
  if (QCoreApplication::instance() == nullptr) {
    static int argc = 1;
    static char name[] = "kv-pages-test";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);  // lives for the rest of the program
  }
  return true;
}

}  // namespace kv::ui::pages::test
