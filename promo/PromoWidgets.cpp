#include "promo/PromoWidgets.h"

#include "promo/NewGameBtnNode.h"
#include "promo/NodeBigMoresGame.h"
#include "promo/NodeMoresGame.h"
#include "promo/NodeSettingMoresGame.h"

void destroyPromoWidgets() {
    NewGameBtnNode::destroyInstance();
    NodeSettingMoresGame::destroyInstance();
    NodeBigMoresGame::destroyInstance();
    NodeMoresGame::destroyInstance();
}
