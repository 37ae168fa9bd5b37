// The ids of the player's texts in the UI resource library.
#pragma once

namespace player_text {

constexpr int kPage = 142;
constexpr int kCloseCaption = 8576;
constexpr int kGlobalFunction = 9025;
constexpr int kObject = 9072;
constexpr int kObjectCondition = 9073;
constexpr int kSoundCondition = 9074;
constexpr int kActionProgram = 9075;
constexpr int kCannotFlashVideo = 9076;
constexpr int kScriptErrorCaption = 16129;
constexpr int kScriptError = 16130;  // takes the place, the line and the reason
constexpr int kCompilingGlobalScript = 16131;
constexpr int kRunningGlobalScript = 16132;

}  // namespace player_text
