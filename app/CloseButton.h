#pragma once

#include <string_view>

#include "platform/Icon.h"
#include "platform/OwnerDrawnButton.h"

namespace app {

// A flat icon button. At rest it shows only its icon, centred at the icon's own size, over
// whatever its parent painted beneath it; while the pointer is over it a 1-pixel raised edge;
// while pressed a sunken edge with the icon 1 pixel right and down. It never shows a focus mark.
class CloseButton : public platform::OwnerDrawnButton {
public:
    // The one icon, drawn for every state.
    void setIcon(platform::IconId icon);
    void setTooltipText(std::string_view text);

protected:
    void draw(platform::Painter& painter, const State& state) override;
    void onPointerEnter(bool leftButtonHeld) override;
    void onPointerLeave() override;
    void onFocusLost() override;

private:
    void setHovered(bool hovered);

    platform::Icon m_icon;
    bool m_hovered = false;
};

} // namespace app
