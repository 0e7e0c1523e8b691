/*
 * Runs the language picker: init binds the layout's widgets and handlers, show opens it on the
 * current language, and the touch handlers do the rest. The choice lives nowhere but in the
 * visibility of the selection marks, so a tap moves a mark and "Done" reads it back through
 * getSelectedIndex. Only "Done" writes I18N::LanguageId; its notification then reaches
 * onChangeLanguage, which redraws the dialog's own title and caption. Both closing buttons end in
 * hide, and removal comes later through requestRemoval. init must have succeeded before show,
 * because the marks are used without a null check.
 */
#include "i18n/LanguageSelect.h"

#include "app/common/LayoutWidget.h"
#include "i18n/LanguageLayerOwner.h"

#include "app/common/Notifications.h"
#include "app/common/Settings.h"
#include "app/common/Sound.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "host/HostBridge.h"
#include "host/MessageCode.h"

#include <algorithm>
#include <string>

namespace {

} // namespace

engine::RefPtr<LanguageSelect> LanguageSelect::create() {
    return engine::makeRef<LanguageSelect>();
}

LanguageSelect::~LanguageSelect() = default;

bool LanguageSelect::init() {
    if (!Layer::init()) return false;
    setName("LanguageSelect");

    // The lookups form a chain from the root through action_node to the widgets, and the done
    // caption is found inside the done button. The pointers kept here are plain ones and own
    // nothing.
    engine::Node* root = loadDialogLayout(kLayoutName);
    engine::Node* actionNode = findLayoutChild<engine::Node>(root, "action_node", kLayoutName);
    m_pBtnClose = findLayoutChild<engine::Button>(actionNode, "btn_close", kLayoutName);
    m_pBtnDone = findLayoutChild<engine::Button>(actionNode, "btn_done", kLayoutName);
    m_pTextTitle = findLayoutChild<engine::Text>(actionNode, "text_title", kLayoutName);
    auto* scrollLanguages = findLayoutChild<engine::ScrollView>(actionNode, "scroll_languages", kLayoutName);
    m_pTextDone = findLayoutChild<engine::Text>(m_pBtnDone, "text", kLayoutName);
    if (!m_pBtnClose || !m_pBtnDone || !m_pTextTitle || !scrollLanguages || !m_pTextDone) return false;

    // Layout names count from 1 while language indexes count from 0, so index 0 is btn_languages1
    // and index 10 is btn_languages11.
    for (int i = 0; i < I18N::kLanguageCount; ++i) {
        const std::string entryName = "btn_languages" + std::to_string(i + 1);
        engine::Node* entry = findLayoutChild<engine::Node>(scrollLanguages, entryName, kLayoutName);
        engine::Button* button = findLayoutChild<engine::Button>(entry, "btn", kLayoutName);
        engine::Node* mark = findLayoutChild<engine::Node>(button, "selectOk", kLayoutName);
        // The mark is the last link of entry, button and mark, so this one test stands for all
        // three. It has to come before setTag, which uses the button.
        if (!mark) return false;
        // The tag carries the language index to onBtnLanguageTouch, which lets one handler serve
        // all the language buttons.
        button->setTag(i);
        button->addTouchEventListener(
            [this](engine::Ref* sender, engine::Widget::TouchEventType type) { onBtnLanguageTouch(sender, type); });
        m_apBtnLanguage[i] = button;
        m_apSelectOk[i] = mark;
    }
    m_pBtnDone->addTouchEventListener(
        [this](engine::Ref* sender, engine::Widget::TouchEventType type) { onBtnDoneTouch(sender, type); });
    m_pBtnClose->addTouchEventListener(
        [this](engine::Ref* sender, engine::Widget::TouchEventType type) { onBtnCloseTouch(sender, type); });

    loadText();
    // Registered last, so an init that returned false has added no observer, and loadText finds
    // its widgets whenever the notification comes.
    engine::NotificationCenter::getInstance()->addObserver(this, Notifications::kLanguageChange,
                                                            [this] { onChangeLanguage(); });
    return true;
}

void LanguageSelect::show() {
    openDialog(kOpenStartFrame, kOpenEndFrame);
    // Marking again on each opening drops a mark that was moved earlier and then abandoned with
    // the close button.
    setSelectedIndex(I18N::LanguageId);
}

void LanguageSelect::hide() {
    // Removal is scheduled only when closeDialog reports true, so a call it turns down does not
    // ask for a removal.
    if (closeDialog(kCloseStartFrame, kCloseEndFrame)) scheduleRemoval();
}

void LanguageSelect::requestRemoval() {
    // The owner is the scene layer that opened the dialog, whichever scene
    // gameType names; all three reach it through the same interface.
    if (auto* owner = dynamic_cast<LanguageLayerOwner*>(getParent())) {
        owner->removeLanguageLayer();
    } else {
        DialogLayer::requestRemoval();
    }
}

void LanguageSelect::loadText() {
    // Fonts are set before the strings because the title is measured below and its size depends on
    // the font.
    m_pTextTitle->setFontName(I18N::getTitleFont(I18N::LanguageId));
    m_pTextDone->setFontName(I18N::getBodyFont(I18N::LanguageId));

    // The title then fits the dialog's title box, measured on its new text,
    // so its size never depends on the language shown before.
    setTextStringAndScale(m_pTextTitle, 68);
    const engine::Size title = m_pTextTitle->getContentSize();
    // The smaller ratio keeps both sides inside the 320 by 62 box: a title of 400 by 40 gives
    // min(0.8, 1.55) = 0.8. A small title grows, so 160 by 31 is scaled by 2. A zero width or
    // height would divide by zero, so the scale is then left as it is.
    if (title.width > 0 && title.height > 0)
        m_pTextTitle->setScale(std::min(kTitleBoxWidth / title.width, kTitleBoxHeight / title.height));
    setTextStringAndScale(m_pTextDone, 69);
}

int LanguageSelect::getSelectedIndex() const {
    for (int i = 0; i < I18N::kLanguageCount; ++i)
        if (m_apSelectOk[i]->isVisible()) return i;
    // With no mark visible, "Done" therefore picks language 0.
    return 0;
}

void LanguageSelect::setSelectedIndex(int i) {
    // All marks are cleared first, which keeps at most one visible; getSelectedIndex would
    // otherwise report the lowest one.
    for (engine::Node* mark : m_apSelectOk) mark->setVisible(false);
    if (I18N::isValidLanguage(i)) m_apSelectOk[i]->setVisible(true);
}

void LanguageSelect::onBtnLanguageTouch(engine::Ref* sender, engine::Widget::TouchEventType type) {
    // Other touch phases are ignored, so one tap moves the mark and plays the sound once.
    if (type != engine::Widget::TouchEventType::ENDED) return;
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (button == nullptr) return;
    sendMesseageToAndroid(kMsgPlacement2Hide);
    playSoundEffect("Button");
    setSelectedIndex(button->getTag());
}

void LanguageSelect::onBtnDoneTouch(engine::Ref* /*sender*/, engine::Widget::TouchEventType type) {
    if (type != engine::Widget::TouchEventType::ENDED) return;
    playSoundEffect("Button");
    // LanguageId must change before the notification is posted, since loadText reads it for the
    // fonts. Posting first could redraw the texts for the old language.
    I18N::LanguageId = getSelectedIndex();
    setDefaultInt("language", I18N::LanguageId);
    engine::NotificationCenter::getInstance()->postNotification(Notifications::kLanguageChange);
    hide();
}

void LanguageSelect::onBtnCloseTouch(engine::Ref* /*sender*/, engine::Widget::TouchEventType type) {
    if (type != engine::Widget::TouchEventType::ENDED) return;
    playSoundEffect("Button");
    // LanguageId is not touched here, so a moved mark has no effect once the dialog closes.
    hide();
}

void LanguageSelect::onChangeLanguage() {
    loadText();
}

engine::Button* LanguageSelect::getLanguageButton(int i) const {
    // The range check comes before the array access. Before init has filled the array, a valid
    // index gives null as well.
    return I18N::isValidLanguage(i) ? m_apBtnLanguage[i] : nullptr;
}
