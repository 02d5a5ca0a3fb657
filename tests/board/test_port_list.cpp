/*
 * Tests serial port enumeration against a fake sysfs tty directory built under the temp directory.
 * The fake holds USB and ACM adapters and UARTs with and without a device and type. A simulated
 * board's pty serves as a real extra port. Each test points PortListSources at the fake and checks
 * what EnumSerialPorts appends and returns.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "shared/serial/PortList.h"
#include "tools/boardsim/BoardSim.h"

namespace kv::serial {
namespace {

namespace fs = std::filesystem;

class PortListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() / ("kv-ports-" + std::to_string(::getpid()));
    fs::remove_all(root);
    // Adapters, a real UART (type 4), a reserved UART slot (type 0), a UART
    // without a device, and terminals that are no serial ports.
    for (const char* name : {"ttyUSB10", "ttyUSB2", "ttyUSB0", "ttyACM0", "tty0", "console", "ttyS2"}) {
      fs::create_directories(root / name);
    }
    // ttyS0 has a device and type 4, ttyS1 a device but type 0. Each type file holds the number
    // and a newline.
    for (const auto& [name, type] : {std::pair{"ttyS0", "4"}, std::pair{"ttyS1", "0"}}) {
      fs::create_directories(root / name / "device");
      std::ofstream(root / name / "type") << type << "\n";
    }
  }
  void TearDown() override { fs::remove_all(root); }

  PortListSources Sources(const std::string& extra = {}) const {
    PortListSources sources;
    sources.sysfsTtyDir = root.string();
    // Names found in sysfs are reported under /dev, as the expected paths show.
    sources.devDir = "/dev";
    sources.extraPorts = extra;
    // Left off so an extra-ports variable in the test's environment cannot add ports.
    sources.readEnvironment = false;
    return sources;
  }
  fs::path root;
};

TEST_F(PortListTest, ListsAdaptersBeforeRealUartsInNaturalOrder) {
  std::vector<std::string> ports{"kept"};
  // The return counts only the appended ports. "kept" stays first, and ttyS1, ttyS2, tty0 and
  // console are left out.
  EXPECT_EQ(EnumSerialPorts(ports, Sources()), 5);
  EXPECT_EQ(ports, (std::vector<std::string>{"kept", "/dev/ttyUSB0", "/dev/ttyUSB2", "/dev/ttyUSB10",
                                             "/dev/ttyACM0", "/dev/ttyS0"}));
}

TEST_F(PortListTest, AddsExistingExtraPortsOnce) {
  boardsim::BoardSim sim;
  ASSERT_TRUE(sim.Start());
  const std::string pty = sim.PortPath();
  std::vector<std::string> ports;
  // The missing path, the empty entry between "::", the repeated pty and /etc/hostname are not
  // counted, so only the pty is added to the five.
  EXPECT_EQ(EnumSerialPorts(ports, Sources("/dev/kv-missing::" + pty + ":" + pty + ":/etc/hostname")), 6);
  EXPECT_EQ(ports.back(), pty);
}

TEST_F(PortListTest, ExtraPortsComeFromTheEnvironment) {
  boardsim::BoardSim sim;
  ASSERT_TRUE(sim.Start());
  ::setenv(kExtraPortsVariable, sim.PortPath().c_str(), 1);
  PortListSources sources = Sources();
  sources.readEnvironment = true;
  std::vector<std::string> ports;
  EnumSerialPorts(ports, sources);
  ::unsetenv(kExtraPortsVariable);
  EXPECT_EQ(ports.back(), sim.PortPath());
}

TEST_F(PortListTest, UnreadableListGives255AndNothing) {
  PortListSources sources = Sources();
  sources.sysfsTtyDir = (root / "missing").string();
  std::vector<std::string> ports;
  // A sysfs directory that cannot be read gives 255 and appends nothing.
  EXPECT_EQ(EnumSerialPorts(ports, sources), 255);
  EXPECT_TRUE(ports.empty());
}

}  // namespace
}  // namespace kv::serial
