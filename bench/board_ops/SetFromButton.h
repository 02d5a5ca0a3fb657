#pragma once
// The SET press of the main dialog, from the click to the buttons restored,
// against a board on the given port (a GUI build only).
#include <functional>
#include <string>

namespace kv::bench {

// Connects a main dialog to port through its COM group, then hands
// measure a function that presses SET and returns once the buttons are
// back. False when the dialog could not connect.
bool WithSetFromButton(const std::string& port,
                       const std::function<void(const std::function<void()>&)>& measure);

}  // namespace kv::bench
