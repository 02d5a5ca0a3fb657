// The simulated board as a separate program, the way someone trying the
// tool without hardware runs it.
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "BoardTestKit.h"
#include "modeltool/protocol/Operations.h"

extern char** environ;

namespace kv::testkit {
namespace {

TEST(BoardSimProgram, PrintsItsPortAndAnswersTheProbe) {
  int out[2];
  ASSERT_EQ(::pipe(out), 0);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  char program[] = KV_BOARDSIM_PROGRAM;
  char chip[] = "--chip";
  char code[] = "25";
  char* argv[] = {program, chip, code, nullptr};
  pid_t pid = 0;
  ASSERT_EQ(posix_spawn(&pid, program, &actions, nullptr, argv, environ), 0);
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);

  FILE* lines = ::fdopen(out[0], "r");
  char path[256] = {};
  ASSERT_NE(std::fgets(path, sizeof path, lines), nullptr);
  std::string port(path);
  if (!port.empty() && port.back() == '\n') port.pop_back();

  serial::CSerialLink link(FastTimings());
  ASSERT_TRUE(link.ConnectPort(port));
  core::ModelProfile profile;
  profile.chipCode = 0x25;
  EXPECT_EQ(protocol::ProbeBurner(link, profile), protocol::kProbeBoardFound);
  link.DisconnectPort();

  ::kill(pid, SIGTERM);
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  std::fclose(lines);
}

}  // namespace
}  // namespace kv::testkit
