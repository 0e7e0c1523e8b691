#pragma once
// What a scene that can open the language dialog provides: the title, the
// map and the table implement it, and the settings panel calls it on the
// scene that holds it.
//
// The owner keeps at most one dialog: showLanguageLayer() does nothing
// while one is open, and the dialog, once its closing animation has run,
// asks its parent owner to removeLanguageLayer().

#include "engine/core/Ref.h"

namespace engine {
class Node;
}

class LanguageSelect;

class LanguageLayerOwner {
public:
    virtual ~LanguageLayerOwner();

    // Unless a dialog is open: builds one, adds it to getLanguageLayerParent()
    // at getLanguageLayerZOrder(), keeps it, shows it, then calls
    // onLanguageLayerShown(). Nothing when the dialog cannot be built (its
    // layout is missing or incomplete; logged).
    void showLanguageLayer();
    // With a dialog open: detaches it from its parent, forgets it, then calls
    // onLanguageLayerRemoved(). Nothing otherwise.
    void removeLanguageLayer();
    // The open dialog, null when none.
    LanguageSelect* getLanguageLayer() const { return m_pLanguageLayer.get(); }

protected:
    // The node the dialog joins: the owner's own layer.
    virtual engine::Node* getLanguageLayerParent() = 0;
    // Its z order there (title 10, map 5, table 7).
    virtual int getLanguageLayerZOrder() const = 0;
    // After the dialog is shown; the scenes show their promotion button here.
    virtual void onLanguageLayerShown() {}
    // After the dialog is removed; the table closes its promotion button here.
    virtual void onLanguageLayerRemoved() {}

private:
    engine::RefPtr<LanguageSelect> m_pLanguageLayer;
};
