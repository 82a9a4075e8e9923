#pragma once

namespace ulvo {

// A page that answers the narrow frame's back action itself, instead of the frame leaving any
// live room and popping it (the class screen asks first whether to leave the class).
class BackActionHandler {
public:
    virtual ~BackActionHandler() = default;
    // True when the page took the back action; false lets the frame go on as usual.
    virtual bool handleBackAction() = 0;

protected:
    BackActionHandler() = default;
    BackActionHandler(const BackActionHandler&) = default;
    BackActionHandler& operator=(const BackActionHandler&) = default;
};

} // namespace ulvo
