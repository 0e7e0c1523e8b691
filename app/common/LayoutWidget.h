#pragma once
// Looking up a layout's widgets by name. A missing or mistyped widget is
// logged once with the layout's name and answers null; callers skip what
// they could not find.

#include "engine/core/Log.h"
#include "engine/core/Node.h"

#include <string>

// The descendant of that name (depth-first, `parent` included) with the
// expected type, or null with a log line naming the layout and the widget.
// A null parent (itself reported missing) answers null without a line.
template <class T>
T* findLayoutWidget(engine::Node* parent, const std::string& name, const char* layout) {
    if (parent == nullptr) return nullptr;
    T* widget = dynamic_cast<T*>(parent->findDescendant(name));
    if (widget == nullptr) engine::log("%s: no widget \"%s\"", layout, name.c_str());
    return widget;
}

// As findLayoutWidget, among the direct children of `parent` only.
template <class T>
T* findLayoutChild(engine::Node* parent, const std::string& name, const char* layout) {
    if (parent == nullptr) return nullptr;
    T* widget = dynamic_cast<T*>(parent->getChildByName(name));
    if (widget == nullptr) engine::log("%s: no widget \"%s\"", layout, name.c_str());
    return widget;
}

// As findLayoutWidget (findLayoutChild when `childOnly`), but never null for
// a non-null parent: a widget the layout lacks (logged) is stood in for by a
// fresh, empty one of that type added to `parent`. For screens that must
// exist whatever their layout holds: built from a missing or broken layout
// they work on and show nothing.
template <class T>
T* findLayoutWidgetOrBlank(engine::Node* parent, const std::string& name, const char* layout, bool childOnly = false) {
    T* widget = childOnly ? findLayoutChild<T>(parent, name, layout) : findLayoutWidget<T>(parent, name, layout);
    if (widget != nullptr || parent == nullptr) return widget;
    engine::RefPtr<T> blank = T::create();
    parent->addChild(blank);
    return blank.get();
}

// Shows `text` on a text label or a number label (from a glyph sheet);
// other nodes are left alone.
void setLabelString(engine::Node* label, const std::string& text);
// The text of a text label or a number label; empty for other nodes.
std::string getLabelString(const engine::Node* label);
