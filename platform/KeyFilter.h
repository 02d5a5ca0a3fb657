#pragma once
// The application-wide key filter: every key press first passes the dialogs'
// PreTranslateKey from the dialog of the target up to its window; Enter and
// Esc that no dialog consumed become the window's commands 1 and 2. A held
// key's repeats reach only the window its press reached, and press no button
// and give no Enter there.
namespace kv::platform {

// Installs the filter once (needs the application object).
void InstallKeyFilter();

}  // namespace kv::platform
