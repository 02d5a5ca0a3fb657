// tarnel: the host program. Creates the application, loads a tool library,
// calls its entry on this (the user-interface) thread and runs the message
// loop until the quit message.
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <iostream>

#include "host/LaunchTarget.h"
#include "platform/Application.h"
#include "platform/ModalLoop.h"
#include "platform/SharedLibrary.h"

namespace {

bool AnyVisibleWindow() {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->isVisible()) return true;
  }
  return false;
}

void Fail(const std::string& detail) { std::cerr << "tarnel: cannot start: " << detail << "\n"; }

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // Only the quit message ends the host; tools hide their windows while they run.
  kv::platform::ConfigureApplication("Tarnel");

  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  const auto target = kv::host::ResolveLaunchTarget(args, kv::platform::LibraryFolder());
  if (!target) {
    std::cerr << "usage: tarnel [<library> <entry>]\n"
                 "  <library>  a path, or a name looked up in "
              << kv::platform::LibraryFolder().string()
              << "\n  <entry>    the exported entry to call (default: " << kv::host::kDefaultLibrary << " "
              << kv::host::kDefaultEntry << ")\n";
    return 2;
  }

  kv::platform::SharedLibrary library;
  if (!library.LoadPath(target->library)) {
    Fail(library.Error());
    return 1;
  }
  const kv::platform::SharedLibrary::Entry entry = library.FindEntry(target->entry);
  if (entry == nullptr) {
    Fail(library.Error());
    return 1;
  }
  // The tool's windows may outlive the call; its code stays loaded until exit.
  library.Release();

  entry();

  if (const auto code = kv::platform::TakeQuit()) return *code;
  if (!AnyVisibleWindow()) return 0;
  // Modeless windows left open: run until the quit message, or until none is
  // left, so that no invisible process stays behind.
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [] {
    if (!AnyVisibleWindow() && kv::platform::ModalDepth() <= 1) kv::platform::PostQuitMessage(0);
  });
  watch.start(500);
  return kv::platform::RunMessageLoop();
}
