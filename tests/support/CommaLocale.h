#pragma once
// Puts the process under a locale that writes numbers with a decimal comma, as
// Qt does when the environment asks for one (LC_ALL=de_DE.UTF-8), and
// restores "C" afterwards.
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace kv::test {

class ScopedCommaLocale {
 public:
  // The machine's own de_DE.UTF-8 when it is generated; else one built with
  // localedef from the package `locales` (scripts/setup-deps.sh installs it)
  // into a folder of this process's own under the build folder, found through
  // LOCPATH, so tests running side by side never write the same files.
  ScopedCommaLocale() {
    if (Take()) return;
    dir_ = std::filesystem::path(KV_TEST_BUILD_DIR) / "locales" / std::to_string(getpid());
    std::error_code error;
    std::filesystem::create_directories(dir_, error);
    const std::string make = "localedef -i de_DE -f UTF-8 '" + (dir_ / kName).string() + "' >/dev/null 2>&1";
    if (std::system(make.c_str()) != 0 && !std::filesystem::exists(dir_ / kName)) {
      reason_ = "no comma locale: de_DE.UTF-8 is not generated and localedef could not build it "
                "(install the package locales: scripts/setup-deps.sh)";
      return;
    }
    setenv("LOCPATH", dir_.c_str(), 1);
    if (!Take()) reason_ = "no comma locale: the de_DE.UTF-8 built by localedef does not load";
  }
  ~ScopedCommaLocale() {
    std::setlocale(LC_ALL, "C");
    if (dir_.empty()) return;
    unsetenv("LOCPATH");
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }
  ScopedCommaLocale(const ScopedCommaLocale&) = delete;
  ScopedCommaLocale& operator=(const ScopedCommaLocale&) = delete;

  // False where no comma locale can be had; reason() says why (the caller skips).
  bool active() const { return reason_.empty(); }
  const std::string& reason() const { return reason_; }

 private:
  static constexpr const char* kName = "de_DE.UTF-8";
  // The locale is taken only when it really writes a decimal comma.
  static bool Take() {
    if (std::setlocale(LC_ALL, kName) == nullptr) return false;
    const std::lconv* conv = std::localeconv();
    if (conv != nullptr && conv->decimal_point != nullptr && std::string(conv->decimal_point) == ",") return true;
    std::setlocale(LC_ALL, "C");
    return false;
  }

  std::filesystem::path dir_;
  std::string reason_;
};

}  // namespace kv::test
