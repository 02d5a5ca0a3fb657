#pragma once
// Puts the process under a locale that writes numbers with a decimal comma, as
// Qt does when the environment asks for one, and restores "C" afterwards.
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace kv::test {

class ScopedCommaLocale {
 public:
  // The locale is built with localedef into a folder of this process's own, so
  // tests running side by side never write the same files.
  ScopedCommaLocale() {
    dir_ = std::filesystem::temp_directory_path() / ("kv_comma_locale_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir_);
    const std::string make = "localedef -i de_DE -f UTF-8 '" + (dir_ / "de_DE.UTF-8").string() +
                             "' >/dev/null 2>&1";
    if (std::system(make.c_str()) != 0 && !std::filesystem::exists(dir_ / "de_DE.UTF-8")) return;
    setenv("LOCPATH", dir_.c_str(), 1);
    active_ = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
  }
  ~ScopedCommaLocale() {
    std::setlocale(LC_ALL, "C");
    unsetenv("LOCPATH");
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }
  ScopedCommaLocale(const ScopedCommaLocale&) = delete;
  ScopedCommaLocale& operator=(const ScopedCommaLocale&) = delete;

  // False where no comma locale can be built (the caller skips).
  bool active() const { return active_; }

 private:
  std::filesystem::path dir_;
  bool active_ = false;
};

}  // namespace kv::test
