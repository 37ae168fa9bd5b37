/*
 * Uses the message's value as the string id, with the page name as argument.
 */
#include "model/document/messages.h"

#include "core/util/texts.h"
#include "platform/ui/dialogs.h"

void ShowTitleMessage(TitleMessage message, std::string_view pageName) {
    platform::ShowMessageBox({.text = utilFormatString(static_cast<int>(message), {pageName})});
}
