// The simulated board as a separate program, the way someone trying the
// tool without hardware runs it.
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "BoardTestKit.h"
#include "modeltool/protocol/Operations.h"

// Passed to posix_spawn so that the simulator runs with the test's own environment.
extern char** environ;

namespace kv::testkit {
namespace {

// Starts kv-boardsim with args, hands its port to use, stops it with SIGTERM
// and returns what it printed on stderr (each line after a line end).
std::string RunProgram(std::vector<std::string> args, const std::function<void(const std::string& port)>& use) {
  // out carries the program's stdout, whose first line is its port path; err carries its stderr,
  // where the log goes. The child gets the write ends, this process keeps the read ends.
  int out[2];
  int err[2];
  EXPECT_EQ(::pipe(out), 0);
  EXPECT_EQ(::pipe(err), 0);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addclose(&actions, err[0]);
  // The program path becomes argv[0] and is also the file that posix_spawn runs.
  args.insert(args.begin(), KV_BOARDSIM_PROGRAM);
  std::vector<char*> argv;
  // The pointers stay valid because args is not changed again and lives until the spawn is done;
  // argv ends with nullptr as exec requires.
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  EXPECT_EQ(posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ), 0);
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);
  ::close(err[1]);

  FILE* lines = ::fdopen(out[0], "r");
  char path[256] = {};
  // Blocks until the program prints its port path, so use runs only once the simulator is up; the
  // path may be up to 255 characters.
  EXPECT_NE(std::fgets(path, sizeof path, lines), nullptr);
  std::string port(path);
  if (!port.empty() && port.back() == '\n') port.pop_back();
  use(port);

  ::kill(pid, SIGTERM);
  int status = 0;
  EXPECT_EQ(::waitpid(pid, &status, 0), pid);
  // The check passes only if the program ends normally with status 0 after SIGTERM; a process
  // killed by the signal fails WIFEXITED.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  std::fclose(lines);

  // Starts with a line end so that every line, the first included, follows one and a test can
  // search for a whole line as "\n...\n".
  std::string printed = "\n";
  char buffer[512];
  // Ends at end of file, which comes once the exited child's write end is closed, because this
  // process closed its own copy after the spawn.
  for (ssize_t n; (n = ::read(err[0], buffer, sizeof buffer)) > 0;) printed.append(buffer, static_cast<std::size_t>(n));
  ::close(err[0]);
  return printed;
}

TEST(BoardSimProgram, PrintsItsPortAndAnswersTheProbe) {
  const std::string printed = RunProgram({"--chip", "25", "--log"}, [](const std::string& port) {
    serial::CSerialLink link(FastTimings());
    ASSERT_TRUE(link.ConnectPort(port));
    core::ModelProfile profile;
    // This chip code matches the --chip 25 the program was started with; the log below shows it as
    // "02 0014=25".
    profile.chipCode = 0x25;
    EXPECT_EQ(protocol::ProbeBurner(link, profile), protocol::kProbeBoardFound);
    link.DisconnectPort();
  });

  // With --log it showed the frames it read and wrote.
  EXPECT_NE(printed.find("\n> 01 0001\n"), std::string::npos) << printed;
  EXPECT_NE(printed.find("\n> 02 0014=25\n"), std::string::npos) << printed;
  // Matched without a line end, so whatever follows the status on that line is accepted.
  EXPECT_NE(printed.find("\n< 02 0014:00"), std::string::npos) << printed;
}

TEST(BoardSimProgram, LogsTheFramesOfAKv610DeviceToo) {
  const std::string printed = RunProgram({"--kv610", "receiver", "--log"}, [](const std::string& port) {
    serial::CSerialLink link(FastTimings());
    ASSERT_TRUE(link.ConnectPort(port));
    core::ModelProfile profile;
    (void)protocol::ProbeBurner(link, profile);
    link.DisconnectPort();
  });

  EXPECT_NE(printed.find("\n> 01 0001\n"), std::string::npos) << printed;
  // The probe reply of this device carries status 00 and the data byte 04.
  EXPECT_NE(printed.find("\n< 01 0001:00=04\n"), std::string::npos) << printed;
}

}  // namespace
}  // namespace kv::testkit
