#pragma once
// Looking up the widgets of a result screen's layout by name.

#include "engine/core/Log.h"
#include "engine/core/Node.h"

#include <string>

namespace engine {
class Text;
}

// The descendant of that name (depth-first, `parent` included) with the
// expected type, or null with a log line naming the layout and the widget.
template <class T>
T* findLayoutWidget(engine::Node* parent, const std::string& name, const char* layout) {
    T* widget = parent ? dynamic_cast<T*>(parent->findDescendant(name)) : nullptr;
    if (widget == nullptr) engine::log("%s: no widget \"%s\"", layout, name.c_str());
    return widget;
}

// Shows `text` on a text label or a number label (from a glyph sheet);
// other nodes are left alone.
void setLabelString(engine::Node* label, const std::string& text);
