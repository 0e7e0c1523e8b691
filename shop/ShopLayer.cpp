#include "shop/ShopLayer.h"

#include "app/common/Notifications.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "host/HostBridge.h"
#include "host/MessageCode.h"

bool ShopLayer::init() {
    if (!Layer::init()) return false;
    engine::NotificationCenter::getInstance()->addObserver(this, Notifications::kShowGoldShop,
                                                            [this] { onShowGoldShop(); });
    return true;
}

void ShopLayer::show(int page) {
    sendMesseageToAndroid(kMsgPlacement2Hide);
    sendMesseageToAndroid(kMsgPlacement1Hide);
    sendMesseageToAndroid(kMsgPlacement3Show);
    m_nShownPage = page;
    engine::log("shop: page %d", page);
    engine::NotificationCenter::getInstance()->postNotification(Notifications::kGameTargetVisbleChange);
}

void ShopLayer::onShowGoldShop() {
    show(kCoinsPage);
    engine::NotificationCenter::getInstance()->postNotification(Notifications::kCloseNewGameBtnNode);
}
