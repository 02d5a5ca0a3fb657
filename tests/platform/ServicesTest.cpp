// Message boxes and file dialogs answered by tests, library loading, code
// page 936 text and number formatting.
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <elf.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <thread>

#include "Fixture.h"
#include "platform/FileDialog.h"
#include "platform/ModalLoop.h"
#include "platform/MessageBox.h"
#include "platform/NumberText.h"
#include "platform/SharedLibrary.h"

namespace kv::platform::test {
namespace {

TEST_F(PlatformTest, MessageBoxesAreAnsweredAndRecorded) {
  // Queues one answer, which the exit question uses up, so the YesNo box after it finds none.
  driver.AnswerBox(kIdCancel);
  MessageBoxRequest exitQuestion;
  exitQuestion.text = "Are you sure to exit?";
  exitQuestion.caption = "Warning";
  exitQuestion.buttons = BoxButtons::OkCancel;
  exitQuestion.icon = BoxIcon::Warning;
  exitQuestion.systemModal = true;
  EXPECT_EQ(ShowMessageBox(exitQuestion), kIdCancel);
  // Without a queued answer the first button is taken and counted.
  EXPECT_EQ(ShowMessageBox("One Time Programmable, do you want to continue?", "Warning", BoxButtons::YesNo,
                           BoxIcon::Warning),
            kIdYes);
  // Only the YesNo box counts: the exit question used the queued answer, and the caption-less box
  // is shown after this check.
  EXPECT_EQ(driver.UnansweredBoxes(), 1);
  MessageBoxRequest noCaption;
  noCaption.text = "DLL加载失败";
  // Only text is set; the record below shows DefaultCaption() as its caption.
  ShowMessageBox(noCaption);
  ASSERT_EQ(driver.Boxes().size(), 3u);
  const MessageBoxRecord& first = driver.Boxes()[0];
  EXPECT_EQ(first.text, "Are you sure to exit?");
  EXPECT_EQ(first.caption, "Warning");
  EXPECT_EQ(first.buttons, BoxButtons::OkCancel);
  EXPECT_EQ(first.icon, BoxIcon::Warning);
  EXPECT_TRUE(first.systemModal);
  EXPECT_EQ(driver.LastBox()->text, "DLL加载失败");
  EXPECT_EQ(driver.LastBox()->caption, DefaultCaption());
}

TEST_F(PlatformTest, MessageBoxFromAWorkerWaitsForTheAnswer) {
  driver.AnswerBox(kIdNo);
  std::atomic<int> answer{0};
  // ShowMessageBox blocks the worker until the UI thread has answered, while WaitFor keeps this
  // thread's events running; the wait relies on kIdNo not being 0, the value answer starts from.
  std::thread worker([&] { answer = ShowMessageBox("Can not find RF Burner!", "Warning", BoxButtons::YesNo); });
  ASSERT_TRUE(TestDriver::WaitFor([&] { return answer.load() != 0; }));
  worker.join();
  EXPECT_EQ(answer.load(), kIdNo);
  EXPECT_EQ(driver.LastBox()->text, "Can not find RF Burner!");
}

TEST_F(PlatformTest, BoxOwnerIsTheWindowUnderTheCursorElseTheActiveOne) {
  Dialog a(SampleTemplate());
  Dialog b(SampleTemplate());
  a.setGeometry(0, 0, 300, 200);
  b.setGeometry(400, 0, 300, 200);
  a.show();
  b.show();
  TestDriver::Pump();
  // The dialogs sit side by side, a at x 0 and b at x 400, both 300 wide, so the cursor is over
  // one of them at a time.
  driver.MoveMouseTo(b);
  ShowMessageBox("x", "Warning");
  EXPECT_EQ(driver.LastBox()->owner.data(), &b);
  driver.MoveMouseTo(a);
  ShowMessageBox("x", "Warning");
  EXPECT_EQ(driver.LastBox()->owner.data(), &a);
  // Nothing under the cursor: the active window.
  driver.MoveMouseTo(QPoint(2000, 2000));
  // The check compares with QApplication::activeWindow() rather than &b, so it holds for whichever
  // window the platform made active.
  QApplication::setActiveWindow(&b);
  TestDriver::Pump();
  ShowMessageBox("x", "Warning");
  EXPECT_EQ(driver.LastBox()->owner.data(), QApplication::activeWindow());
  // A given owner and no owner.
  MessageBoxRequest given;
  given.ownerChoice = BoxOwner::Given;
  given.owner = &a;
  ShowMessageBox(given);
  EXPECT_EQ(driver.LastBox()->owner.data(), &a);
  MessageBoxRequest none;
  none.ownerChoice = BoxOwner::None;
  ShowMessageBox(none);
  EXPECT_EQ(driver.LastBox()->owner.data(), nullptr);
  a.hide();
  b.hide();
}

TEST_F(PlatformTest, FileDialogsAreAnsweredAndRecorded) {
  driver.AnswerFile(std::string("/tmp/rfconfig.h"));
  FileDialogRequest save;
  save.mode = FileDialogMode::Save;
  save.defaultName = "rfconfig.h";
  save.filter = "H(*.h)|*.h|TXT(*.txt)|*.txt|ALLSUPORTFILE(*.*)|*.*||";
  EXPECT_EQ(ShowFileDialog(save), std::optional<std::string>("/tmp/rfconfig.h"));
  EXPECT_EQ(ShowFileDialog(save), std::nullopt);  // no answer queued: cancelled
  // The cancelled call is recorded as well, with its request fields such as defaultName.
  ASSERT_EQ(driver.FileDialogs().size(), 2u);
  EXPECT_EQ(driver.FileDialogs()[0].defaultName, "rfconfig.h");
  // The six fields before the closing || give three pairs: H(*.h) with *.h, TXT(*.txt) with *.txt,
  // and ALLSUPORTFILE(*.*) with *.*.
  const auto pairs = ParseFileFilter(save.filter);
  ASSERT_EQ(pairs.size(), 3u);
  EXPECT_EQ(pairs[0], (std::pair<std::string, std::string>{"H(*.h)", "*.h"}));
  EXPECT_EQ(pairs[2].second, "*.*");
  EXPECT_TRUE(ParseFileFilter("").empty());
  // A name with no pattern after it gives no pair, rather than a pair with an empty pattern.
  EXPECT_EQ(ParseFileFilter("Only(*.h)").size(), 0u);  // a name without pattern
}

TEST_F(PlatformTest, RealBoxesAndFileDialogsRunModallyAndEndByQuit) {
  // Without answerers the real windows come up; act on them inside their run.
  SetMessageBoxAnswerer(nullptr);
  SetFileDialogAnswerer(nullptr);
  std::string shownText;
  // Each WhenModal hook runs inside the next modal run and is handed that run's window, here the
  // real QMessageBox.
  driver.WhenModal([&](QWidget& w) {
    auto* box = qobject_cast<QMessageBox*>(&w);
    ASSERT_NE(box, nullptr);
    shownText = box->text().toStdString();
    // Clicking Cancel ends the box's run, and ShowMessageBox returns that as kIdCancel.
    box->button(QMessageBox::Cancel)->click();
  });
  EXPECT_EQ(ShowMessageBox("Are you sure to exit?", "Warning", BoxButtons::OkCancel, BoxIcon::Warning, true),
            kIdCancel);
  EXPECT_EQ(shownText, "Are you sure to exit?");
  driver.WhenModal([&](QWidget&) { PostQuitMessage(0); });
  EXPECT_EQ(ShowMessageBox("x", "Warning", BoxButtons::YesNo), kIdNo);  // the quit closes it as No
  // The quit that closed the box stays pending; TakeQuit removes it and returns its code 0, so it
  // cannot end the file dialogs' runs below.
  EXPECT_EQ(TakeQuit(), 0);
  const std::string path = (std::filesystem::temp_directory_path() / "kv_platform_out.h").string();
  driver.WhenModal([&](QWidget& w) {
    auto* dialog = qobject_cast<QFileDialog*>(&w);
    ASSERT_NE(dialog, nullptr);
    // Selecting the path and accepting ends the run with that path, though the request gave no
    // default name.
    dialog->selectFile(QString::fromStdString(path));
    static_cast<QDialog*>(dialog)->accept();
  });
  FileDialogRequest save;
  save.mode = FileDialogMode::Save;
  save.filter = "H(*.h)|*.h||";
  EXPECT_EQ(ShowFileDialog(save), std::optional<std::string>(path));
  driver.WhenModal([&](QWidget& w) { qobject_cast<QFileDialog*>(&w)->reject(); });
  EXPECT_EQ(ShowFileDialog(save), std::nullopt);
  // The real dialog lists each filter text once, as the tool gives it.
  QStringList shownFilters;
  driver.WhenModal([&](QWidget& w) {
    auto* dialog = qobject_cast<QFileDialog*>(&w);
    shownFilters = dialog->nameFilters();
    dialog->reject();
  });
  FileDialogRequest open;
  open.filter = "Describe File(*.h)|*.h|TXT(*.txt)|*.txt|All|*.*|Both(*.h)|*.h;*.txt||";
  EXPECT_EQ(ShowFileDialog(open), std::nullopt);
  // Names that already end in their pattern in parentheses are kept as given; All gets (*.*)
  // appended, and Both(*.h) gets (*.h *.txt), the ; in its pattern becoming a space.
  EXPECT_EQ(shownFilters, (QStringList{"Describe File(*.h)", "TXT(*.txt)", "All (*.*)",
                                       "Both(*.h) (*.h *.txt)"}));
}

TEST(SharedLibrary, LoadsFromAFolderByPlainNameAndFindsTheEntry) {
  SharedLibrary lib;
  // KV_TEST_LIBRARY_DIR is a macro naming the folder that holds the test libraries; Load joins it
  // with the plain file name.
  ASSERT_TRUE(lib.Load(KV_TEST_LIBRARY_DIR, "kv_test_entry.so")) << lib.Error();
  SharedLibrary::Entry entry = lib.FindEntry("TestEntry");
  ASSERT_NE(entry, nullptr);
  // Find returns the address of any exported symbol, here the counter, while FindEntry returns one
  // as a callable entry; both come from the one loaded copy, so the call below shows in *calls.
  auto* calls = static_cast<int*>(lib.Find("kv_test_entry_calls"));
  ASSERT_NE(calls, nullptr);
  entry();
  EXPECT_EQ(*calls, 1);
  // A missing symbol gives nullptr and leaves its name in Error().
  EXPECT_EQ(lib.FindEntry("ShowDlg_Catalogue"), nullptr);
  EXPECT_NE(lib.Error().find("ShowDlg_Catalogue"), std::string::npos);
}

TEST(SharedLibrary, RefusesAnythingButAPlainNameInAnAbsoluteFolder) {
  struct Case {
    const char* folder;
    const char* name;
  } cases[] = {
      {KV_TEST_LIBRARY_DIR, "../testlib/kv_test_entry.so"},
      {KV_TEST_LIBRARY_DIR, ""},
      {KV_TEST_LIBRARY_DIR, ".."},
      {"testlib", "kv_test_entry.so"},  // relative: the current directory
      {KV_TEST_LIBRARY_DIR, "missing.so"},
  };
  // A fresh SharedLibrary per case; each refusal must leave it unloaded, with a message, and
  // without entries.
  for (const auto& c : cases) {
    SharedLibrary lib;
    EXPECT_FALSE(lib.Load(c.folder, c.name)) << c.folder << " " << c.name;
    EXPECT_FALSE(lib.IsLoaded());
    EXPECT_FALSE(lib.Error().empty());
    EXPECT_EQ(lib.FindEntry("TestEntry"), nullptr);
  }
  EXPECT_FALSE(SharedLibrary().LoadPath("kv_test_entry.so"));
}

// A copy of the test library cut to n bytes (or changed by edit), in a
// folder of its own.
std::filesystem::path CopyOfTestLibrary(const std::string& name, std::optional<std::uintmax_t> n,
                                        const std::function<void(std::string&)>& edit = {}) {
  namespace fs = std::filesystem;
  // Named by process id; the test that uses it removes the whole folder at its end.
  const fs::path folder = fs::temp_directory_path() / ("kv-cut-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  std::ifstream in(fs::path(KV_TEST_LIBRARY_DIR) / "kv_test_entry.so", std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // With n below the size, resize cuts the bytes; an n of 0 leaves an empty file.
  if (n) bytes.resize(static_cast<std::size_t>(*n));
  if (edit) edit(bytes);
  const fs::path file = folder / name;
  // The temporary stream is flushed and closed at the end of this statement, so the file is
  // complete before its path is returned.
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
  return file;
}

TEST(SharedLibrary, RefusesALibraryCutShortOrForAnotherMachineBeforeLoadingIt) {
  namespace fs = std::filesystem;
  const std::uintmax_t size = fs::file_size(fs::path(KV_TEST_LIBRARY_DIR) / "kv_test_entry.so");
  // An interrupted copy: cut inside the header, after it, through the
  // segments, and just before the end (the section headers are last).
  for (const std::uintmax_t n : {std::uintmax_t{0}, std::uintmax_t{10}, std::uintmax_t{64}, size / 100, size / 10,
                                 size / 2, size * 9 / 10, size - 1}) {
    // For a 16000-byte library the cuts are 0, 10, 64, 160, 1600, 8000, 14400 and 15999 bytes; 64
    // is the size of an ELF64 header, so that cut ends right after it.
    const fs::path cut = CopyOfTestLibrary("cut-" + std::to_string(n) + ".so", n);
    SharedLibrary lib;
    EXPECT_FALSE(lib.LoadPath(cut)) << n << " of " << size << " bytes";
    EXPECT_FALSE(lib.IsLoaded());
    EXPECT_NE(lib.Error().find(cut.string()), std::string::npos) << lib.Error();
  }
  // Byte 18 is the low byte of e_machine in a little-endian file; XOR with 0x7F turns it into
  // another machine number and leaves the rest alone.
  const auto machine = [](std::string& bytes) { bytes[18] = static_cast<char>(bytes[18] ^ 0x7F); };
  // Byte 16 is the low byte of e_type; ET_EXEC marks the copy as an executable rather than a
  // shared object.
  const auto executable = [](std::string& bytes) { bytes[16] = ET_EXEC; };
  for (const auto& [name, edit] : {std::pair{"machine.so", std::function<void(std::string&)>(machine)},
                                   std::pair{"exec.so", std::function<void(std::string&)>(executable)}}) {
    SharedLibrary lib;
    EXPECT_FALSE(lib.LoadPath(CopyOfTestLibrary(name, std::nullopt, edit))) << name;
  }
  // The whole copy loads.
  SharedLibrary whole;
  // An unedited copy in the same folder loads, so the refusals above come from the cuts and edits
  // alone.
  ASSERT_TRUE(whole.LoadPath(CopyOfTestLibrary("whole.so", std::nullopt))) << whole.Error();
  EXPECT_NE(whole.FindEntry("TestEntry"), nullptr);
  whole.Unload();
  fs::remove_all(fs::temp_directory_path() / ("kv-cut-" + std::to_string(::getpid())));
}

TEST(SharedLibrary, OnlyARegularFileIsOpenedAndNothingWaitsOnIt) {
  // A pipe without a writer would block an ordinary open for ever; a folder
  // or a device is no library either. Each is refused as a missing file is,
  // directly and through a link.
  namespace fs = std::filesystem;
  const fs::path folder = fs::temp_directory_path() / ("kv-special-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  // If Load opened this pipe without first checking its type, the test would hang here instead of
  // failing.
  ASSERT_EQ(::mkfifo((folder / "fifo.so").c_str(), 0600), 0);
  fs::create_directory(folder / "folder.so");
  for (const char* target : {"fifo.so", "folder.so", "/dev/null", "/dev/zero"}) {
    // Relative targets resolve inside folder, while the devices are absolute; the links are named
    // link-fifo.so, link-folder.so, link-null and link-zero.
    fs::create_symlink(target, folder / ("link-" + fs::path(target).filename().string()));
  }
  for (const char* name : {"fifo.so", "folder.so", "link-fifo.so", "link-folder.so", "link-null", "link-zero",
                           "missing.so"}) {
    SharedLibrary lib;
    EXPECT_FALSE(lib.Load(folder, name)) << name;
    EXPECT_FALSE(lib.IsLoaded()) << name;
    // All seven, the links and the missing file alike, get the same message.
    EXPECT_NE(lib.Error().find("cannot open the library"), std::string::npos) << lib.Error();
  }
  EXPECT_FALSE(SharedLibrary().LoadPath("/dev/null"));
  // The refused loads left the pipe in place and still a pipe.
  EXPECT_TRUE(fs::is_fifo(folder / "fifo.so"));
  fs::remove_all(folder);
}

TEST(SharedLibrary, LoadsTheFileThatWasCheckedNotOneSwappedInSince) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::temp_directory_path() / ("kv-swap-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  const fs::path path = folder / "KV431.so";
  fs::copy_file(fs::path(KV_TEST_LIBRARY_DIR) / "kv_test_entry.so", path);
  // Open checks the file and keeps it open, so Load(checked) loads through that open file, not
  // through the name.
  const LibraryFile checked = LibraryFile::Open(path);
  ASSERT_TRUE(checked.IsChecked()) << checked.Error();
  // Another library takes the name between the check and the load.
  fs::copy_file(fs::path(KV_TEST_LIBRARY_DIR) / "kv_test_dialog_entry.so", folder / "other.so");
  // rename puts the other library under the checked name; the checked file stays open, now without
  // that name.
  fs::rename(folder / "other.so", path);
  SharedLibrary lib;
  ASSERT_TRUE(lib.Load(checked)) << lib.Error();
  EXPECT_NE(lib.FindEntry("TestEntry"), nullptr);
  // ShowDlg_Test belongs to the library swapped in, so its absence shows that the checked one was
  // loaded.
  EXPECT_EQ(lib.FindEntry("ShowDlg_Test"), nullptr);
  // Its folder is still found from its code, though the loader knows it by
  // its descriptor.
  EXPECT_EQ(ModuleDirectory(lib.Find("TestEntry")), fs::canonical(folder));
  fs::remove_all(folder);
}

TEST(SharedLibrary, EachLibraryIsItsOwnThoughTheDescriptorNumberComesAgain) {
  // The first library stays loaded after its descriptor is closed; the next
  // file opened gets the same number, and must not be taken for the first.
  SharedLibrary first;
  ASSERT_TRUE(first.Load(KV_TEST_LIBRARY_DIR, "kv_test_entry.so")) << first.Error();
  SharedLibrary second;
  ASSERT_TRUE(second.Load(KV_TEST_LIBRARY_DIR, "kv_test_dialog_entry.so")) << second.Error();
  EXPECT_NE(second.FindEntry("ShowDlg_Test"), nullptr) << second.Error();
  EXPECT_EQ(second.FindEntry("TestEntry"), nullptr);
  SharedLibrary again;
  ASSERT_TRUE(again.Load(KV_TEST_LIBRARY_DIR, "kv_test_entry.so")) << again.Error();
  // first is still loaded, so loading the same file again yields the same address for TestEntry.
  EXPECT_EQ(again.Find("TestEntry"), first.Find("TestEntry"));  // the same library, counted twice
}

TEST(SharedLibrary, FoldersBesideTheProgram) {
  EXPECT_FALSE(ExecutableDirectory().empty());
  EXPECT_EQ(LibraryFolder(), ExecutableDirectory() / "lib");
  // LibraryFileName appends .so and keeps the dots already in the name, as KV610_V2.0 shows.
  EXPECT_EQ(LibraryFileName("KV610_V2.0"), "KV610_V2.0.so");
  EXPECT_FALSE(ModuleDirectory(reinterpret_cast<const void*>(&LibraryFolder)).empty());
}

TEST(NumberText, FormatsLikePrintfWithoutTheLocale) {
  EXPECT_EQ(FormatFixed(0.4, 2), "0.40");
  EXPECT_EQ(FormatFixed(3.2, 2), "3.20");
  EXPECT_EQ(FormatFixed(433.92, 2), "433.92");
  EXPECT_EQ(FormatFixed(2.675, 2), "2.67");  // the binary value is below the half
  // A negative value that rounds to zero keeps its minus sign.
  EXPECT_EQ(FormatFixed(-0.001, 2), "-0.00");
  EXPECT_EQ(FormatFixed(1.0 / 0.0, 2), "inf");
  EXPECT_EQ(FormatHex(0x5A, 2), "5A");
  EXPECT_EQ(FormatHex(0xBEEF, 4), "BEEF");
  EXPECT_EQ(FormatHex(7, 4), "0007");
  // The width is a minimum: 7 pads to four digits, while 0xFFFFFFFF keeps all eight though 1 is
  // asked.
  EXPECT_EQ(FormatHex(0xFFFFFFFFu, 1), "FFFFFFFF");
  EXPECT_EQ(FormatInt(-12), "-12");
}

}  // namespace
}  // namespace kv::platform::test
