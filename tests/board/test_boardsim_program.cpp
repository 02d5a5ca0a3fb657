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
  int err[2];
  ASSERT_EQ(::pipe(out), 0);
  ASSERT_EQ(::pipe(err), 0);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addclose(&actions, err[0]);
  char program[] = KV_BOARDSIM_PROGRAM;
  char chip[] = "--chip";
  char code[] = "25";
  char log[] = "--log";
  char* argv[] = {program, chip, code, log, nullptr};
  pid_t pid = 0;
  ASSERT_EQ(posix_spawn(&pid, program, &actions, nullptr, argv, environ), 0);
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);
  ::close(err[1]);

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

  // With --log it showed the frames it read and wrote.
  std::string printed;
  char buffer[512];
  for (ssize_t n; (n = ::read(err[0], buffer, sizeof buffer)) > 0;) printed.append(buffer, static_cast<std::size_t>(n));
  ::close(err[0]);
  printed.insert(0, "\n");  // every line starts after a line end
  EXPECT_NE(printed.find("\n> 01 0001\n"), std::string::npos) << printed;
  EXPECT_NE(printed.find("\n> 02 0014=25\n"), std::string::npos) << printed;
  EXPECT_NE(printed.find("\n< 02 0014:00"), std::string::npos) << printed;
}

}  // namespace
}  // namespace kv::testkit
