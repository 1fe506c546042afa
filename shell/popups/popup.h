#pragma once

#include "platform/display/clip.h"

namespace pellorin {

/// Hides a popup, and has its close button hide it again.
inline Clip& closable(Clip& popup, std::string_view closeButton = "btnClose") {
    popup.hide();
    popup.child(closeButton).onClick([&popup] { popup.hide(); });
    return popup;
}

} // namespace pellorin
