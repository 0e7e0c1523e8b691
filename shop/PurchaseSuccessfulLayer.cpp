/*
 * Shows the popup that confirms a purchase and closes it on OK. It only displays: nothing is
 * granted or stored here. The init method prepares the widgets and leaves the popup hidden, show
 * opens it, and the button handler is what calls hide within this class.
 */
#include "shop/PurchaseSuccessfulLayer.h"

#include "app/common/LayoutWidget.h"
#include "app/common/Notifications.h"
#include "app/common/Sound.h"
#include "engine/core/NotificationCenter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "i18n/I18N.h"

bool PurchaseSuccessfulLayer::init() {
    if (!Layer::init()) return false;
    setName("PurchaseSuccessfulLayer");
    engine::Node* root = loadDialogLayout(kLayoutName);
    engine::Node* actionNode = findLayoutChild<engine::Node>(root, "action_node", kLayoutName);
    m_pBtnOk = findLayoutWidget<engine::Button>(actionNode, "btn_ok", kLayoutName);
    m_pImgGold = findLayoutWidget<engine::Node>(actionNode, "img_gold", kLayoutName);
    // Kept only in a local, because nothing changes this picture later; it is looked up so that a
    // layout without it is refused below.
    engine::Node* life = findLayoutWidget<engine::Node>(actionNode, "img_life", kLayoutName);
    m_pTextTitle = findLayoutWidget<engine::Text>(actionNode, "text_title", kLayoutName);
    m_pTextOk = findLayoutWidget<engine::Text>(m_pBtnOk, "text", kLayoutName);
    if (!m_pBtnOk || !m_pImgGold || !life || !m_pTextTitle || !m_pTextOk) return false;
    m_pImgGold->setVisible(false);
    m_pBtnOk->addTouchEventListener(
        [this](engine::Ref* sender, engine::Widget::TouchEventType type) { onBtnOkTouch(sender, type); });

    // Needs both labels, so it follows the check above; the observer then repeats it for each
    // language change.
    loadText();
    engine::NotificationCenter::getInstance()->addObserver(this, Notifications::kLanguageChange,
                                                            [this] { loadText(); });
    setVisible(false); // until it opens
    return true;
}

void PurchaseSuccessfulLayer::show() { openDialog(0, kOpenEndFrame); }

void PurchaseSuccessfulLayer::hide() { closeDialog(kCloseStartFrame, kCloseEndFrame, false); }

void PurchaseSuccessfulLayer::loadText() {
    m_pTextTitle->setFontName(I18N::getTitleFont(I18N::LanguageId));
    m_pTextOk->setFontName(I18N::getBodyFont(I18N::LanguageId));
    setTextStringAndScale(m_pTextTitle, kTextTitle);
    setTextStringAndScale(m_pTextOk, kTextOk);
}

void PurchaseSuccessfulLayer::onBtnOkTouch(engine::Ref* /*sender*/, engine::Widget::TouchEventType type) {
    // A press, move or cancel does nothing; only a touch that ends on the shown popup closes it.
    if (type != engine::Widget::TouchEventType::ENDED || !isShown()) return;
    playSoundEffect("Button");
    hide();
}
