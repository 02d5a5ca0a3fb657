// Header files on disk: only a regular file of header size is read (a pipe or
// a device never blocks or floods the tool), and a write replaces the old file
// only once the new one is complete.
#include <gtest/gtest.h>

#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <pthread.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <vector>

#include "shared/files/AtomicFile.h"
#include "shared/files/HeaderFile.h"
#include "tests/support/AllocationFaults.h"

namespace kv::header {
namespace {

namespace fs = std::filesystem;

class HeaderFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::path(::testing::TempDir()) /
          ("kv-header-files-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  std::string Put(const std::string& name, const std::string& content) const {
    const std::string path = (dir / name).string();
    std::ofstream(path, std::ios::binary) << content;
    return path;
  }
  static std::string Content(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
  }
  std::set<std::string> Names() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename().string());
    return names;
  }

  fs::path dir;
};

TEST_F(HeaderFiles, OnlyARegularFileOfHeaderSizeIsRead) {
  const std::string fifo = (dir / "fifo.h").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);  // no writer: opening it to read would block
  const std::string real = Put("real.h", "{0x00,0x11}\n");
  fs::create_symlink(real, dir / "link.h");
  struct Case {
    std::string path;
    kv::files::HeaderReadStatus status;
  };
  const Case cases[] = {
      {real, kv::files::HeaderReadStatus::kRead},
      {(dir / "link.h").string(), kv::files::HeaderReadStatus::kRead},
      {Put("limit.h", std::string(kv::files::kMaxHeaderFileBytes, 'a')), kv::files::HeaderReadStatus::kRead},
      {Put("large.h", std::string(kv::files::kMaxHeaderFileBytes + 1, 'a')), kv::files::HeaderReadStatus::kRefused},
      {dir.string(), kv::files::HeaderReadStatus::kRefused},
      {fifo, kv::files::HeaderReadStatus::kRefused},
      {"/dev/zero", kv::files::HeaderReadStatus::kRefused},
      {(dir / "missing.h").string(), kv::files::HeaderReadStatus::kCannotOpen},
  };
  for (const Case& c : cases) {
    kv::files::HeaderReadStatus status = kv::files::HeaderReadStatus::kCannotOpen;
    const auto bytes = kv::files::ReadHeaderFile(c.path, &status);
    EXPECT_EQ(status, c.status) << c.path;
    EXPECT_EQ(bytes.has_value(), c.status == kv::files::HeaderReadStatus::kRead) << c.path;
  }
  EXPECT_EQ(kv::files::ReadHeaderFile(real).value_or(""), "{0x00,0x11}\n");
}

TEST_F(HeaderFiles, WriteReplacesTheWholeFileKeepingItsPermissionsAndLinks) {
  const std::string target = Put("rfconfig.h", "old");
  ::chmod(target.c_str(), 0640);
  ASSERT_TRUE(kv::files::WriteHeaderFile(target, "new header").ok);
  EXPECT_EQ(Content(target), "new header");
  EXPECT_EQ(fs::status(target).permissions(), fs::perms(0640));
  EXPECT_EQ(Names(), std::set<std::string>{"rfconfig.h"});  // no temporary file left

  // Through a link the linked file is replaced and the link stays.
  fs::create_symlink("rfconfig.h", dir / "link.h");
  ASSERT_TRUE(kv::files::WriteHeaderFile((dir / "link.h").string(), "via link").ok);
  EXPECT_TRUE(fs::is_symlink(dir / "link.h"));
  EXPECT_EQ(Content(target), "via link");

  const std::string fresh = (dir / "fresh.h").string();
  ASSERT_TRUE(kv::files::WriteHeaderFile(fresh, "").ok);
  EXPECT_TRUE(fs::is_regular_file(fresh));
}

TEST_F(HeaderFiles, WhatCannotBeReplacedIsRefusedBeforeAnythingIsWritten) {
  const std::string fifo = (dir / "fifo.h").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  fs::create_directory(dir / "folder.h");
  for (const std::string& path : {fifo, (dir / "folder.h").string(), std::string("/dev/full"),
                                  (dir / "no-such-folder" / "rfconfig.h").string()}) {
    const kv::files::S_FileResult result = kv::files::WriteHeaderFile(path, "x");
    EXPECT_FALSE(result.ok) << path;
    EXPECT_EQ(result.message, "Open the file failed!") << path;
  }
  EXPECT_EQ(Names(), (std::set<std::string>{"fifo.h", "folder.h"}));
  EXPECT_TRUE(fs::is_fifo(fifo));
}

TEST_F(HeaderFiles, AFileThisUserMayNotWriteIsRefusedAndLeftUntouched) {
  // Read-only by its permission bits; the superuser could write it in place,
  // but the bits say it is not to be overwritten.
  const std::string readOnly = Put("rfconfig.h", "kept");
  ::chmod(readOnly.c_str(), 0444);
  const kv::files::S_FileResult result = kv::files::WriteHeaderFile(readOnly, "new");
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.message, "Open the file failed!");
  EXPECT_EQ(Content(readOnly), "kept");
  EXPECT_EQ(fs::status(readOnly).permissions(), fs::perms(0444));
  EXPECT_EQ(Names(), std::set<std::string>{"rfconfig.h"});
  // Through a link to it, the same.
  fs::create_symlink("rfconfig.h", dir / "link.h");
  EXPECT_FALSE(kv::files::WriteHeaderFile((dir / "link.h").string(), "new").ok);
  EXPECT_EQ(Content(readOnly), "kept");
}

TEST_F(HeaderFiles, AnotherUsersFileInASharedFolderIsRefused) {
  if (::geteuid() != 0) GTEST_SKIP() << "only the superuser can give a file to another user";
  // A folder everyone may write, with the sticky bit (as /tmp), and in it a
  // header of another user that anyone may write: replacing it would give it
  // a new owner, and an in-place write is refused there too.
  const fs::path shared = dir / "shared";
  fs::create_directory(shared);
  ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
  const std::string theirs = (shared / "rfconfig.h").string();
  std::ofstream(theirs) << "theirs";
  constexpr uid_t kOther = 4321;
  ASSERT_EQ(::chown(theirs.c_str(), kOther, kOther), 0);
  ASSERT_EQ(::chmod(theirs.c_str(), 0666), 0);
  const kv::files::S_FileResult result = kv::files::WriteHeaderFile(theirs, "mine");
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.message, "Open the file failed!");
  EXPECT_EQ(Content(theirs), "theirs");
  struct stat after {};
  ASSERT_EQ(::stat(theirs.c_str(), &after), 0);
  EXPECT_EQ(after.st_uid, kOther);
  // A file of this user there, or a new one, is written as ever.
  const std::string mine = (shared / "mine.h").string();
  std::ofstream(mine) << "old";
  EXPECT_TRUE(kv::files::WriteHeaderFile(mine, "new").ok);
  EXPECT_EQ(Content(mine), "new");
  EXPECT_TRUE(kv::files::WriteHeaderFile((shared / "fresh.h").string(), "fresh").ok);
}

// How the writing process treats the file size limit's signal (SIGXFSZ).
enum class SizeSignal { kDefault, kBlocked, kIgnored, kCaught };

std::string SizeSignalName(SizeSignal how) {
  switch (how) {
    case SizeSignal::kDefault: return "default";
    case SizeSignal::kBlocked: return "blocked";
    case SizeSignal::kIgnored: return "ignored";
    case SizeSignal::kCaught: return "caught";
  }
  return "?";
}

void NoteSizeSignal(int) {}

void SetSizeSignal(SizeSignal how) {
  std::signal(SIGXFSZ, how == SizeSignal::kIgnored ? SIG_IGN
                       : how == SizeSignal::kCaught ? NoteSizeSignal
                                                    : SIG_DFL);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, SIGXFSZ);
  ::pthread_sigmask(how == SizeSignal::kBlocked ? SIG_BLOCK : SIG_UNBLOCK, &only, nullptr);
}

// Whether the signal's mask and disposition are still those SetSizeSignal gave.
bool SizeSignalAsSet(SizeSignal how) {
  sigset_t mask;
  struct sigaction action {};
  ::pthread_sigmask(SIG_BLOCK, nullptr, &mask);
  ::sigaction(SIGXFSZ, nullptr, &action);
  const auto handler = how == SizeSignal::kIgnored ? SIG_IGN : how == SizeSignal::kCaught ? NoteSizeSignal : SIG_DFL;
  return (sigismember(&mask, SIGXFSZ) == 1) == (how == SizeSignal::kBlocked) && action.sa_handler == handler;
}

// A write that meets the file size limit ends with "Write the file failed!"
// whatever the process does with the limit's signal; the old file stays whole,
// the process lives on, its signal settings are as they were, and no signal
// is left behind to end it later.
TEST_F(HeaderFiles, FailedWriteLeavesTheOldFileWhole) {
  const std::string target = Put("rfconfig.h", "old header");
  for (const SizeSignal how : {SizeSignal::kDefault, SizeSignal::kBlocked, SizeSignal::kIgnored,
                               SizeSignal::kCaught}) {
    SCOPED_TRACE(SizeSignalName(how));
    // The disk fills up after 4 KB (a file size limit stands in for it); run
    // in a child so the limit stays there.
    const auto writeOnAFullDisk = [&] {
      SetSizeSignal(how);
      rlimit limit{};
      limit.rlim_cur = limit.rlim_max = 4096;
      ::setrlimit(RLIMIT_FSIZE, &limit);
      const kv::files::S_FileResult result = kv::files::WriteHeaderFile(target, std::string(100000, 'x'));
      const bool kept = !result.ok && result.message == "Write the file failed!" &&
                        Content(target) == "old header" && Names() == std::set<std::string>{"rfconfig.h"};
      const bool settingsKept = SizeSignalAsSet(how);
      // A signal the write left pending would end the child here.
      SetSizeSignal(SizeSignal::kDefault);
      std::_Exit(kept && settingsKept ? 0 : 1);
    };
    EXPECT_EXIT(writeOnAFullDisk(), ::testing::ExitedWithCode(0), "");
  }
}

// A writer other than the superuser, run in a child process: another user
// (nobody) in one more group, with a file size limit when given (a disk that
// fills up). Its answer: 0 written, 1 "Open the file failed!", 2 "Write the
// file failed!", 3 anything else, 6 an exception; -1 when it did not end by
// itself (a signal ended it).
constexpr uid_t kWriter = 65534;
constexpr gid_t kWriterGroup = 65534;
constexpr gid_t kSharedGroup = 4322;  // the writer's second group
constexpr uid_t kOwner = 4321;        // another user
constexpr gid_t kOtherGroup = 4323;   // a group the writer is not in

int Answer(const kv::files::S_FileResult& result) {
  if (result.ok) return 0;
  if (result.message == "Open the file failed!") return 1;
  return result.message == "Write the file failed!" ? 2 : 3;
}

int WriteAs(bool superuser, const std::string& path, const std::string& bytes, rlim_t fileLimit = RLIM_INFINITY) {
  const pid_t child = ::fork();
  if (child == 0) {
    rlimit limit{fileLimit, fileLimit};
    if (fileLimit != RLIM_INFINITY && ::setrlimit(RLIMIT_FSIZE, &limit) != 0) std::_Exit(4);
    if (!superuser) {
      const gid_t groups[] = {kWriterGroup, kSharedGroup};
      if (::setgroups(2, groups) != 0 || ::setresgid(kWriterGroup, kWriterGroup, kWriterGroup) != 0 ||
          ::setresuid(kWriter, kWriter, kWriter) != 0) {
        std::_Exit(5);
      }
    }
    // What escaped the writer would end the tool; it must not run on here
    // as a copy of the test.
    try {
      std::_Exit(Answer(kv::files::WriteHeaderFile(path, bytes)));
    } catch (...) {
      std::_Exit(6);
    }
  }
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

struct Identity {
  uid_t uid;
  gid_t gid;
  mode_t mode;
  ino_t inode;
  nlink_t links;
};

Identity IdentityOf(const std::string& path) {
  struct stat st {};
  EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
  return {st.st_uid, st.st_gid, static_cast<mode_t>(st.st_mode & 07777), st.st_ino, st.st_nlink};
}

// An export over an existing file leaves it the file it was: its owner,
// group, permission bits and every name. A plain file of the writer's own
// is still replaced whole by a rename (a new inode); where a new file could
// not be the old one's equal, the file is written in place.
TEST_F(HeaderFiles, AnExportKeepsTheTargetsOwnerGroupModeAndLinks) {
  if (::geteuid() != 0) GTEST_SKIP() << "files of other users and groups need the superuser to make them";
  ASSERT_EQ(::chmod(dir.c_str(), 0777), 0);  // the writer may make its temporary file here
  struct Case {
    const char* what;
    bool superuser;  // the writer; else nobody, also in kSharedGroup
    uid_t uid;
    gid_t gid;
    mode_t mode;
    bool hardLink;
    bool replaced;  // a new inode (rename) rather than the old one written
  };
  const Case cases[] = {
      {"own plain file", true, 0, 0, 0640, false, true},
      {"another user's file, the superuser writing", true, kOwner, kOtherGroup, 0646, false, true},
      {"hard-linked file", true, 0, 0, 0644, true, false},
      {"writer's own file, group and set-group-id kept", false, kWriter, kSharedGroup, 02660, false, true},
      {"another user's file the group may write", false, kOwner, kSharedGroup, 0664, false, false},
      {"writer's own file of a group it is not in", false, kWriter, kOtherGroup, 0646, false, false},
      {"hard-linked file of the writer", false, kWriter, kWriterGroup, 0644, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir / "t");
    fs::create_directory(dir / "t");
    ASSERT_EQ(::chmod((dir / "t").c_str(), 0777), 0);
    const std::string target = (dir / "t" / "rfconfig.h").string();
    std::ofstream(target) << "old header";
    ASSERT_EQ(::chown(target.c_str(), c.uid, c.gid), 0);
    ASSERT_EQ(::chmod(target.c_str(), c.mode), 0);
    const std::string other = (dir / "t" / "other-name.h").string();
    if (c.hardLink) fs::create_hard_link(target, other);
    const Identity before = IdentityOf(target);

    ASSERT_EQ(WriteAs(c.superuser, target, "new header"), 0);
    const Identity after = IdentityOf(target);
    EXPECT_EQ(Content(target), "new header");
    if (c.hardLink) {
      EXPECT_EQ(Content(other), "new header");
    }
    EXPECT_EQ(after.uid, c.uid);
    EXPECT_EQ(after.gid, c.gid);
    EXPECT_EQ(after.mode, c.mode);
    EXPECT_EQ(after.links, before.links);
    EXPECT_EQ(after.inode != before.inode, c.replaced);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "t"), fs::directory_iterator()), c.hardLink ? 2 : 1);
  }
}

TEST_F(HeaderFiles, AFailedWriteInPlacePutsTheOldContentBackByteForByte) {
  if (::geteuid() != 0) GTEST_SKIP() << "files of other users and groups need the superuser to make them";
  ASSERT_EQ(::chmod(dir.c_str(), 0777), 0);
  // Bytes of every kind.
  std::string old = "old header\r\n";
  for (int i = 0; i < 300; ++i) old += static_cast<char>(i);
  const std::string target = Put("rfconfig.h", old);
  ASSERT_EQ(::chown(target.c_str(), kOwner, kSharedGroup), 0);
  ASSERT_EQ(::chmod(target.c_str(), 0666), 0);  // the superuser writes it as anyone may
  fs::create_hard_link(target, dir / "other-name.h");
  const Identity before = IdentityOf(target);
  // The disk fills up after 4 KB (a file size limit stands in for it), in
  // the middle of the new text, for the superuser and for another user.
  for (const bool superuser : {true, false}) {
    EXPECT_EQ(WriteAs(superuser, target, std::string(100000, 'x'), 4096), 2) << superuser;
    EXPECT_EQ(Content(target), old);
    EXPECT_EQ(Content((dir / "other-name.h").string()), old);
    const Identity after = IdentityOf(target);
    EXPECT_EQ(after.inode, before.inode);
    EXPECT_EQ(after.uid, kOwner);
    EXPECT_EQ(after.gid, kSharedGroup);
    EXPECT_EQ(after.mode, mode_t{0666});
    EXPECT_EQ(Names(), (std::set<std::string>{"other-name.h", "rfconfig.h"}));
  }
  // Another user's file the writer may write but not read cannot be kept,
  // so it is not written.
  ASSERT_EQ(::chmod(target.c_str(), 0620), 0);
  EXPECT_EQ(WriteAs(false, target, "new"), 1);
  EXPECT_EQ(Content(target), old);
}

// A file written in place has its old content kept in memory until the new
// one is safely on disk; a target larger than any header is no header and is
// refused before anything is read or written, whatever its size.
TEST_F(HeaderFiles, ATargetTooLargeForAHeaderIsRefusedAndLeftUntouched) {
  struct Case {
    const char* what;
    std::uintmax_t size;
    bool sparse;  // holes only, so no disk is used
    int answer;   // of WriteAs
  };
  const Case cases[] = {
      {"largest header read", kv::files::kMaxHeaderFileBytes, false, 0},
      {"one byte more", kv::files::kMaxHeaderFileBytes + 1, false, 1},
      {"64 GB", std::uintmax_t{64} << 30, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir / "t");
    fs::create_directory(dir / "t");
    const std::string target = (dir / "t" / "rfconfig.h").string();
    const std::string other = (dir / "t" / "other-name.h").string();
    std::string old;
    if (c.sparse) {
      std::ofstream(target) << "";
      std::error_code error;
      fs::resize_file(target, c.size, error);
      if (error) {
        GTEST_SKIP() << "no sparse file of " << c.size << " bytes here: " << error.message();
      }
    } else {
      for (std::uintmax_t i = 0; i < c.size; ++i) old += static_cast<char>('a' + i % 23);
      std::ofstream(target, std::ios::binary) << old;
    }
    ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
    fs::create_hard_link(target, other);  // written in place, its old content kept
    const Identity before = IdentityOf(target);

    // In a child: a tool that ran out of memory would end there, not here.
    EXPECT_EQ(WriteAs(true, target, "new header"), c.answer);
    const Identity after = IdentityOf(target);
    EXPECT_EQ(after.inode, before.inode);
    EXPECT_EQ(after.uid, before.uid);
    EXPECT_EQ(after.gid, before.gid);
    EXPECT_EQ(after.mode, before.mode);
    EXPECT_EQ(after.links, before.links);
    if (c.answer == 0) {
      EXPECT_EQ(Content(target), "new header");
      EXPECT_EQ(Content(other), "new header");
    } else if (c.sparse) {
      EXPECT_EQ(fs::file_size(target), c.size);
      std::ifstream in(other, std::ios::binary);
      std::string start(64, 'x');
      in.read(start.data(), 64);
      EXPECT_EQ(start, std::string(64, '\0'));
    } else {
      EXPECT_TRUE(Content(target) == old);  // not printed: a megabyte
      EXPECT_TRUE(Content(other) == old);
    }
  }
}

// A header of this user's own that they may write stays writable where they
// may not make a new file (a folder of another user's): it is written in
// place, its old content kept and put back on a failure.
TEST_F(HeaderFiles, AUsersOwnFileInAFolderTheyMayNotWriteIsWrittenInPlace) {
  // The superuser may write any folder: the writer is then another user.
  const bool superuser = ::geteuid() == 0;
  const fs::path folder = dir / "theirs";
  fs::create_directory(folder);
  const std::string target = (folder / "rfconfig.h").string();
  const std::string old = "old header\r\n";
  std::ofstream(target, std::ios::binary) << old;
  if (superuser) {
    ASSERT_EQ(::chown(target.c_str(), kWriter, kWriterGroup), 0);
  }
  ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
  ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);  // no new name may be made here
  const Identity before = IdentityOf(target);
  const auto names = [&] {
    std::set<std::string> found;
    for (const auto& entry : fs::directory_iterator(folder)) found.insert(entry.path().filename().string());
    return found;
  };

  // The disk fills up after 4 KB in the middle of the new text: the old text
  // comes back.
  EXPECT_EQ(WriteAs(!superuser, target, std::string(100000, 'x'), 4096), 2);
  EXPECT_EQ(Content(target), old);
  EXPECT_EQ(WriteAs(!superuser, target, "new header"), 0);
  EXPECT_EQ(Content(target), "new header");
  const Identity after = IdentityOf(target);
  EXPECT_EQ(after.inode, before.inode);
  EXPECT_EQ(after.uid, before.uid);
  EXPECT_EQ(after.gid, before.gid);
  EXPECT_EQ(after.mode, mode_t{0640});
  EXPECT_EQ(names(), std::set<std::string>{"rfconfig.h"});
  // A new file cannot be made there.
  EXPECT_EQ(WriteAs(!superuser, (folder / "fresh.h").string(), "fresh"), 1);
  EXPECT_EQ(names(), std::set<std::string>{"rfconfig.h"});
  ASSERT_EQ(::chmod(folder.c_str(), 0755), 0);
}

// Memory that runs out at any allocation on the way from the header text to
// the file is a message: the file keeps its old content or gets the whole
// new one, both its names alike, and no temporary file is left.
TEST_F(HeaderFiles, RunningOutOfMemoryOnTheWayToTheFileIsAMessageAndLosesNothing) {
  // "中", so there is a conversion; on disk in code page 936 with CR LF.
  const std::string text = std::string(3000, 'x') + "\n\xE4\xB8\xAD\n";
  const std::string written = std::string(3000, 'x') + "\r\n\xD6\xD0\r\n";
  for (const bool hardLinked : {false, true}) {  // replaced by a rename, or written in place
    SCOPED_TRACE(hardLinked ? "written in place" : "renamed over");
    fs::remove_all(dir / "t");
    fs::create_directory(dir / "t");
    const std::string target = (dir / "t" / "rfconfig.h").string();
    const std::string other = (dir / "t" / "other-name.h").string();
    std::ofstream(target, std::ios::binary) << "old header";
    if (hardLinked) fs::create_hard_link(target, other);
    const auto names = [&] {
      std::set<std::string> found;
      for (const auto& entry : fs::directory_iterator(dir / "t")) found.insert(entry.path().filename().string());
      return found;
    };
    const std::set<std::string> before = names();
    for (std::size_t n = 1;; ++n) {
      SCOPED_TRACE("allocation " + std::to_string(n));
      kv::test::FailNthAllocation(n);
      const kv::files::S_FileResult result = kv::files::WriteConfigHeader(target, text);
      const bool failed = kv::test::StopFailingAllocations();
      EXPECT_EQ(names(), before);
      if (!failed) {  // every allocation has had its turn
        EXPECT_TRUE(result.ok);
        EXPECT_TRUE(Content(target) == written);
        if (hardLinked) {
          EXPECT_EQ(Content(other), Content(target));
        }
        break;
      }
      EXPECT_FALSE(result.ok);
      EXPECT_TRUE(result.message == "Write the file failed!" || result.message == "Open the file failed!")
          << result.message;
      EXPECT_EQ(Content(target), "old header");
      if (hardLinked) {
        EXPECT_EQ(Content(other), "old header");
      }
      ASSERT_LT(n, 1000u);
    }
  }
}

}  // namespace
}  // namespace kv::header
