#pragma once
// Widgets of the result screens' layouts: lookup (app/common) and labels.

#include "app/common/LayoutWidget.h"
#include "engine/core/Node.h"

#include <string>

namespace engine {
class Text;
}

// Shows `text` on a text label or a number label (from a glyph sheet);
// other nodes are left alone.
void setLabelString(engine::Node* label, const std::string& text);
