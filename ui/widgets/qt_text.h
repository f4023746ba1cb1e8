#pragma once

#include <QString>
#include <string>

namespace quillon::ui {

// The engine speaks UTF-8 std::string; the widgets speak QString.
inline QString qt(const std::string& text) { return QString::fromStdString(text); }

}  // namespace quillon::ui
