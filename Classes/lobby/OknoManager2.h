// One of the three VIP windows ("okno"): the overview, the benefits table and the explanation page. Their buttons
// replace one by another.
#pragma once

#include "foundation/ModalLayer.h"

namespace slots {

class OknoManager2 : public ModalLayer {
public:
    /// Adds an empty window to the root layer; one of the three builders follows.
    static OknoManager2& create();

    void createStatus();
    void createStatusBenefits();
    void createStatusFAQ();

private:
    using Builder = void (OknoManager2::*)();

    /// Builds what the three have in common, and returns the frame's box.
    Rect createFrame();
    void addNavigation(Vec2 at, const ButtonArt& art, Callback onTap);

    void closeStatus();
    void closeStatusGL() { replaceBy(&OknoManager2::createStatusBenefits); }
    void closeStatusBenefitsBack() { replaceBy(&OknoManager2::createStatus); }
    void closeStatusBenefitsFAQ() { replaceBy(&OknoManager2::createStatusFAQ); }
    void closeStatusFaQBack() { replaceBy(&OknoManager2::createStatusBenefits); }
    void replaceBy(Builder next);
};

} // namespace slots
