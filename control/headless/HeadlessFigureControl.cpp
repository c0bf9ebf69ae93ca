/*
 * Binds the figure control to its control and creates the grip colour it owns.
 */
#include "control/headless/HeadlessFigureControl.h"

KxHeadlessFigureControl::KxHeadlessFigureControl(const KxDocumentControl& control)
    : m_control(control), m_gripColor(new kxCmEntityColor(kGripColorIndex)) {}
