// Who keeps what alive while a title plays.
//
// An action may leave its page, erase its object or replace the title while it runs, and any message box
// lets timers in. So the play window's lists only decide what is *playing*; what *exists* is decided by
// shares, and they all point one way:
//
//     effect -> feedback -> play node -> shown page -> document
//
// A function that can run a script, a link or a dialog takes its page and node as shares, by value, and
// loops over copies of the lists. Nothing is ever freed under it; it only has to ask afterwards whether
// its page or node is still playing. The window itself puts off closing until no handler runs.
#pragma once

#include <memory>

class EffectNODE;
class FeedbackSCRIPT;
class MciNODE;
class PlayNODE;
class PlayPAGE;
class VelmoraDoc;

using SharedTitle = std::shared_ptr<VelmoraDoc>;
using SharedPage = std::shared_ptr<PlayPAGE>;
using SharedNode = std::shared_ptr<PlayNODE>;
using SharedMedia = std::shared_ptr<MciNODE>;
// Shares in the node or page that the feedback is part of.
using SharedFeedback = std::shared_ptr<const FeedbackSCRIPT>;
using SharedEffect = std::shared_ptr<EffectNODE>;
