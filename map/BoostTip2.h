#pragma once
// The locked notice of the level-start dialog ("layer_item_locked.csb"):
// the boosters unlock once level 1 has been won. While it is shown the
// level-start dialog hides ("GameTargetVisbleChange").

#include "app/common/DialogLayer.h"

namespace engine {
class Text;
} // namespace engine

class BoostTip2 : public DialogLayer {
public:
    static constexpr const char* kLayoutName = "layer_item_locked.csb";

    // Null (logged) when the layout lacks a widget the notice needs.
    static engine::RefPtr<BoostTip2> create() { return engine::makeRef<BoostTip2>(); }
    bool init() override;

    void show();
    void hide();
    void loadText();

private:
    engine::Text* m_pText = nullptr;
    engine::Text* m_pCaption = nullptr;
};
