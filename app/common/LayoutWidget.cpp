/*
 * Works on a label through its base class by trying a cast to each of the two text classes; a null
 * label fails both casts, so writing does nothing and reading gives an empty string.
 */
#include "app/common/LayoutWidget.h"

#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"

void setLabelString(engine::Node* label, const std::string& text) {
    if (auto* plain = dynamic_cast<engine::Text*>(label))
        plain->setString(text);
    else if (auto* atlas = dynamic_cast<engine::TextAtlas*>(label))
        atlas->setString(text);
}

std::string getLabelString(const engine::Node* label) {
    if (auto* plain = dynamic_cast<const engine::Text*>(label)) return plain->getString();
    if (auto* atlas = dynamic_cast<const engine::TextAtlas*>(label)) return atlas->getString();
    return {};
}
