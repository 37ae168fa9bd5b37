// The layer's dialogs as Qt's.
#pragma once

#include "platform/ui/dialogs.h"

namespace platform {

DialogResult RunInQt(const MessageBox& box);
std::vector<std::string> RunInQt(const FileDialog& request);
DialogResult RunInQt(Dialog& model);

}  // namespace platform
