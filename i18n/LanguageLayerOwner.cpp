/*
 * Opens and closes a scene's language dialog, with m_pLanguageLayer marking whether one is open.
 */
#include "i18n/LanguageLayerOwner.h"

#include "i18n/LanguageSelect.h"

#include <utility>

LanguageLayerOwner::~LanguageLayerOwner() = default;

void LanguageLayerOwner::showLanguageLayer() {
    if (m_pLanguageLayer) return;
    engine::Node* parent = getLanguageLayerParent();
    if (parent == nullptr) return;
    engine::RefPtr<LanguageSelect> dialog = LanguageSelect::create();
    if (!dialog) return;
    parent->addChild(dialog, getLanguageLayerZOrder());
    m_pLanguageLayer = dialog;
    dialog->show();
    onLanguageLayerShown();
}

void LanguageLayerOwner::removeLanguageLayer() {
    if (!m_pLanguageLayer) return;
    // The local reference keeps the dialog alive until this function ends, even when the dialog
    // itself asked for its removal.
    engine::RefPtr<LanguageSelect> dialog = std::move(m_pLanguageLayer);
    dialog->removeFromParent();
    onLanguageLayerRemoved();
}
