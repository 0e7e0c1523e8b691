#pragma once
// The purchase-successful popup: the planet gift pack's boosters and lives
// have arrived. The shop holds it above its pages.
//
// Built from "layer_purchase_successful.csb" ("action_node" with "btn_ok",
// "img_life", "img_gold" — hidden at build — and the caption "text_title"),
// its timeline paused at frame 0. show() plays frames 0 … 65; "btn_ok"
// ("Button") closes it with frames 190 … 210. Modal while shown.

#include "app/common/DialogLayer.h"
#include "engine/ui/Widget.h"

namespace engine {
class Button;
class Text;
} // namespace engine

class PurchaseSuccessfulLayer : public DialogLayer {
public:
    static constexpr const char* kLayoutName = "layer_purchase_successful.csb";
    static constexpr int kOpenEndFrame = 65;
    static constexpr int kCloseStartFrame = 190;
    static constexpr int kCloseEndFrame = 210;
    static constexpr int kTextTitle = 105; // "Purchase Successful!"
    static constexpr int kTextOk = 103;    // "OK"

    // Null (logged) when the layout lacks a widget the popup needs.
    static engine::RefPtr<PurchaseSuccessfulLayer> create() { return engine::makeRef<PurchaseSuccessfulLayer>(); }
    bool init() override;

    void show();
    // Only while shown.
    void hide();
    // The title and the button's caption in the current language; at build
    // and on "languageChange".
    void loadText();

    void onBtnOkTouch(engine::Ref* sender, engine::Widget::TouchEventType type);

    engine::Button* getOkButton() const { return m_pBtnOk; }
    engine::Node* getGoldImage() const { return m_pImgGold; }

private:
    engine::Button* m_pBtnOk = nullptr;
    engine::Node* m_pImgGold = nullptr;
    engine::Text* m_pTextTitle = nullptr;
    engine::Text* m_pTextOk = nullptr;
};
