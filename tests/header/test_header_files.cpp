// Header files on disk: only a regular file of header size is read (a pipe or
// a device never blocks or floods the tool), and a write replaces the old file
// only once the new one is complete.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "shared/files/AtomicFile.h"
#include "shared/files/HeaderFile.h"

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

TEST_F(HeaderFiles, FailedWriteLeavesTheOldFileWhole) {
  const std::string target = Put("rfconfig.h", "old header");
  // The disk fills up after 4 KB (a file size limit stands in for it); run in
  // a child so the limit stays there.
  const auto writeOnAFullDisk = [&] {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    limit.rlim_cur = limit.rlim_max = 4096;
    ::setrlimit(RLIMIT_FSIZE, &limit);
    const kv::files::S_FileResult result = kv::files::WriteHeaderFile(target, std::string(100000, 'x'));
    const bool kept = !result.ok && result.message == "Write the file failed!" &&
                      Content(target) == "old header" && Names() == std::set<std::string>{"rfconfig.h"};
    std::_Exit(kept ? 0 : 1);
  };
  EXPECT_EXIT(writeOnAFullDisk(),
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace kv::header
