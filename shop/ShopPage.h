#pragma once
// One page of the shop (boosters or coins): its layout and timeline, modal
// while open. The shop fills and drives it; the page only opens and closes.
// Its node name is "ShopLayer:" + the page's name, so that each page reports
// as the shop's in the lists of open dialogs.

#include "app/common/DialogLayer.h"

#include <string>

class ShopPage : public DialogLayer {
public:
    // Loads `layout` under a page named "ShopLayer:" + `name`; null (logged)
    // when the layout has no "action_node".
    static engine::RefPtr<ShopPage> create(const char* layout, const std::string& name);
    bool init(const char* layout, const std::string& name);

    // The layout's "action_node", which holds the page's widgets.
    engine::Node* getActionNode() const { return m_pActionNode; }
    const char* getLayoutName() const { return m_pLayout; }

    // Marks the page open and plays `startFrame` … `endFrame`.
    void open(int startFrame, int endFrame) { openDialog(startFrame, endFrame); }
    // Only while open (false otherwise): clears the mark and plays the range;
    // the shop posts what follows.
    bool close(int startFrame, int endFrame) { return closeDialog(startFrame, endFrame, false); }

private:
    const char* m_pLayout = "";
    engine::Node* m_pActionNode = nullptr;
};
