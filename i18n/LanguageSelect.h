#pragma once
// The language dialog: eleven language buttons, each labelled with its
// language's own name, a selection mark, "Done" and a close button.
//
// Built from "layer_languages.csb". Opening plays timeline frames 0 … 65
// and marks the current language; tapping a language only moves the mark.
// "Done" makes the marked language current, stores it under "language",
// posts "languageChange" (every open screen reloads its texts) and closes;
// the close button closes without changing anything. Closing plays frames
// 90 … 110, posts "closeNewGameBtnNode" and, 1/3 s later, asks the parent
// (a LanguageLayerOwner) to remove the dialog; a parent that is no owner
// just loses the dialog. While shown the dialog swallows every touch that
// its buttons do not take; during the closing animation touches pass.

#include "app/common/DialogLayer.h"
#include "engine/ui/Widget.h"
#include "i18n/I18N.h"

#include <array>

namespace engine {
class Button;
class Text;
} // namespace engine

class LanguageSelect : public DialogLayer {
public:
    static constexpr const char* kLayoutName = "layer_languages.csb";
    static constexpr int kOpenStartFrame = 0;
    static constexpr int kOpenEndFrame = 65;
    static constexpr int kCloseStartFrame = 90;
    static constexpr int kCloseEndFrame = 110;
    // The title fits this box (design points) whatever the language.
    static constexpr float kTitleBoxWidth = 320;
    static constexpr float kTitleBoxHeight = 62;

    // Null (and a log line) when the layout lacks one of the widgets the
    // dialog needs.
    static engine::RefPtr<LanguageSelect> create();
    bool init() override;

    // Marks the dialog shown, plays the opening frames and marks the current
    // language (I18N::LanguageId).
    void show();
    // Only while shown: see the class comment.
    void hide();

    // Fonts of the current language, then the title ("Languages") and the
    // done caption ("Done").
    void loadText();

    // The first language whose mark is visible, 0 when none is.
    int getSelectedIndex() const;
    // Shows the mark of language i alone; an i outside 0 … 10 hides all.
    void setSelectedIndex(int i);

    // Button handlers; they act when the touch ends.
    void onBtnLanguageTouch(engine::Ref* sender, engine::Widget::TouchEventType type);
    void onBtnDoneTouch(engine::Ref* sender, engine::Widget::TouchEventType type);
    void onBtnCloseTouch(engine::Ref* sender, engine::Widget::TouchEventType type);
    // Observer of "languageChange".
    void onChangeLanguage();

    // The widgets, for the owners' tests and the driver.
    engine::Button* getLanguageButton(int i) const;
    engine::Button* getDoneButton() const { return m_pBtnDone; }
    engine::Button* getCloseButton() const { return m_pBtnClose; }
    engine::Text* getTitleText() const { return m_pTextTitle; }
    engine::Text* getDoneText() const { return m_pTextDone; }

protected:
    ~LanguageSelect() override;
    // Hands the dialog to its owner, see the class comment.
    void requestRemoval() override;

private:
    engine::Button* m_pBtnClose = nullptr;
    engine::Button* m_pBtnDone = nullptr;
    engine::Text* m_pTextTitle = nullptr;
    engine::Text* m_pTextDone = nullptr;
    std::array<engine::Button*, I18N::kLanguageCount> m_apBtnLanguage{};
    std::array<engine::Node*, I18N::kLanguageCount> m_apSelectOk{};
};
