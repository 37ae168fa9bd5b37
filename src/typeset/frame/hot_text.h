// What a span of a frame's text does when it is clicked. The span is marked in the text, with this id.
#pragma once

#include "model/actions/feedback.h"

class HotTXT : public ScriptBASE {
public:
    static constexpr ClassCode kClassCode = ClassCode::HotText;
    const PropertyTable& GetPropTable() const override;

    int32_t id = -1;
    // Where the author's tool last saw the span. The marks in the text are what counts.
    int32_t paraId = -1;
    int32_t txtFrom = -1;
    int32_t txtTo = -1;
    int32_t reserved = 0;
    std::unique_ptr<FeedbackSCRIPT> feedback;
};
