#pragma once
// A scroll view: content size and offset (the bounds' origin).
#include "platform/uikit/View.hpp"

namespace platform {

class ScrollView : public View {
public:
    using View::View;
    Size contentSize() const { return contentSize_; }
    virtual void setContentSize(Size size) { contentSize_ = size; }
    Point contentOffset() const { return bounds().origin; }
    virtual void setContentOffset(Point offset) { setBoundsOrigin(offset); }
    EdgeInsets contentInset;
    bool isScrollEnabled = true;

private:
    Size contentSize_;
};

} // namespace platform
