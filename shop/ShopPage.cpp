/*
 * Builds a hidden shop page from a layout and fails when the node for its widgets is missing.
 */
#include "shop/ShopPage.h"

#include "app/common/LayoutWidget.h"

engine::RefPtr<ShopPage> ShopPage::create(const char* layout, const std::string& name) {
    return engine::makeRef<ShopPage>(layout, name);
}

bool ShopPage::init(const char* layout, const std::string& name) {
    if (!Layer::init()) return false;
    setName("ShopLayer:" + name);
    // Keeps the pointer, not a copy, so the string must outlive the page.
    m_pLayout = layout;
    engine::Node* root = loadDialogLayout(layout);
    m_pActionNode = findLayoutChild<engine::Node>(root, "action_node", layout);
    setVisible(false); // until it opens
    return m_pActionNode != nullptr;
}
