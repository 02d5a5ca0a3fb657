#pragma once
// The one file-dialog service (open and save). Tests install an answerer.
#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Export.h"

namespace kv::platform {

enum class FileDialogMode { Open, Save };

struct FileDialogRequest {
  FileDialogMode mode = FileDialogMode::Open;
  // Filter in the "Name(*.h)|*.h|All(*.*)|*.*||" form: name and pattern pairs.
  std::string filter;
  std::string defaultName;       // initial file name ("rfconfig.h"), may be empty
  std::string defaultExtension;  // added to a typed name without one ("h"), may be empty
  std::string title;             // empty: the standard title
  QPointer<QWidget> owner;
};

// The chosen path (UTF-8), or nothing when cancelled.
using FileDialogAnswerer = std::function<std::optional<std::string>(const FileDialogRequest&)>;

KV_PLATFORM_API std::optional<std::string> ShowFileDialog(const FileDialogRequest& request);
KV_PLATFORM_API void SetFileDialogAnswerer(FileDialogAnswerer answerer);

// The filter's (name, pattern) pairs; a malformed tail is ignored.
KV_PLATFORM_API std::vector<std::pair<std::string, std::string>> ParseFileFilter(
    std::string_view filter);
// The entries of the dialog's filter list: each name as it stands when it
// already ends with its patterns in parentheses ("H(*.h)"), else the name
// followed by them ("All (*.*)").
KV_PLATFORM_API std::vector<std::string> NameFilters(std::string_view filter);

}  // namespace kv::platform
