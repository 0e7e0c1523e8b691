#include "i18n/LanguageSelect.h"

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

// A named child of the expected type, or null with a log line naming it.
template <class T>
T* requireChild(engine::Node* parent, const std::string& name) {
    if (parent == nullptr) return nullptr; // its own parent was reported missing
    T* child = dynamic_cast<T*>(parent->getChildByName(name));
    if (child == nullptr) engine::log("%s: no widget \"%s\"", LanguageSelect::kLayoutName, name.c_str());
    return child;
}

} // namespace

engine::RefPtr<LanguageSelect> LanguageSelect::create() {
    return engine::makeRef<LanguageSelect>();
}

LanguageSelect::~LanguageSelect() = default;

bool LanguageSelect::init() {
    if (!Layer::init()) return false;

    engine::Node* root = loadDialogLayout(kLayoutName);
    engine::Node* actionNode = requireChild<engine::Node>(root, "action_node");
    m_pBtnClose = requireChild<engine::Button>(actionNode, "btn_close");
    m_pBtnDone = requireChild<engine::Button>(actionNode, "btn_done");
    m_pTextTitle = requireChild<engine::Text>(actionNode, "text_title");
    auto* scrollLanguages = requireChild<engine::ScrollView>(actionNode, "scroll_languages");
    m_pTextDone = requireChild<engine::Text>(m_pBtnDone, "text");
    if (!m_pBtnClose || !m_pBtnDone || !m_pTextTitle || !scrollLanguages || !m_pTextDone) return false;

    for (int i = 0; i < I18N::kLanguageCount; ++i) {
        const std::string entryName = "btn_languages" + std::to_string(i + 1);
        engine::Node* entry = requireChild<engine::Node>(scrollLanguages, entryName);
        engine::Button* button = requireChild<engine::Button>(entry, "btn");
        engine::Node* mark = requireChild<engine::Node>(button, "selectOk");
        if (!mark) return false;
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
    engine::NotificationCenter::getInstance()->addObserver(this, Notifications::kLanguageChange,
                                                            [this] { onChangeLanguage(); });
    return true;
}

void LanguageSelect::show() {
    openDialog(kOpenStartFrame, kOpenEndFrame);
    setSelectedIndex(I18N::LanguageId);
}

void LanguageSelect::hide() {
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
    m_pTextTitle->setFontName(I18N::getTitleFont(I18N::LanguageId));
    m_pTextDone->setFontName(I18N::getBodyFont(I18N::LanguageId));

    // The title then fits the dialog's title box, measured on its new text,
    // so its size never depends on the language shown before.
    setTextStringAndScale(m_pTextTitle, 68);
    const engine::Size title = m_pTextTitle->getContentSize();
    if (title.width > 0 && title.height > 0)
        m_pTextTitle->setScale(std::min(kTitleBoxWidth / title.width, kTitleBoxHeight / title.height));
    setTextStringAndScale(m_pTextDone, 69);
}

int LanguageSelect::getSelectedIndex() const {
    for (int i = 0; i < I18N::kLanguageCount; ++i)
        if (m_apSelectOk[i]->isVisible()) return i;
    return 0;
}

void LanguageSelect::setSelectedIndex(int i) {
    for (engine::Node* mark : m_apSelectOk) mark->setVisible(false);
    if (I18N::isValidLanguage(i)) m_apSelectOk[i]->setVisible(true);
}

void LanguageSelect::onBtnLanguageTouch(engine::Ref* sender, engine::Widget::TouchEventType type) {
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
    I18N::LanguageId = getSelectedIndex();
    setDefaultInt("language", I18N::LanguageId);
    engine::NotificationCenter::getInstance()->postNotification(Notifications::kLanguageChange);
    hide();
}

void LanguageSelect::onBtnCloseTouch(engine::Ref* /*sender*/, engine::Widget::TouchEventType type) {
    if (type != engine::Widget::TouchEventType::ENDED) return;
    playSoundEffect("Button");
    hide();
}

void LanguageSelect::onChangeLanguage() {
    loadText();
}

engine::Button* LanguageSelect::getLanguageButton(int i) const {
    return I18N::isValidLanguage(i) ? m_apBtnLanguage[i] : nullptr;
}
