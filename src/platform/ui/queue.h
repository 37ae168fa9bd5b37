// What the queue's files share. The message queue takes input from the input queue, which finds the
// window for an event only then, since handling the event before it may have moved the capture.
#pragma once

#include <optional>

#include "platform/ui/message.h"

namespace platform {

// Beyond this many waiting messages, or input events, new ones are dropped.
constexpr size_t kQueueLimit = 10000;

enum class Removal : bool { Keep, Remove };

std::optional<Message> NextInputMessage(const MessageFilter& filter, Removal removal);

void ResetInput();
void ResetMessages();

// While one exists, a dialog has the mouse and the keyboard.
class ModalScope {
public:
    ModalScope();
    ~ModalScope();
    ModalScope(const ModalScope&) = delete;
    ModalScope& operator=(const ModalScope&) = delete;
};

}  // namespace platform
