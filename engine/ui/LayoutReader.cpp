#include "engine/ui/LayoutReader.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/CSLoader.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/JsonReader.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/PageView.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/SkeletonAnimation.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteFrameCache.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"

#include <algorithm>

namespace engine {

namespace {

// Any string other than "center" or "right", including a misspelt one, gives LEFT without a log
// line; vAlign falls back to TOP in the same way.
Text::HAlign hAlign(const std::string& s) {
    return s == "center" ? Text::HAlign::CENTER : s == "right" ? Text::HAlign::RIGHT : Text::HAlign::LEFT;
}

Text::VAlign vAlign(const std::string& s) {
    return s == "center" ? Text::VAlign::CENTER : s == "bottom" ? Text::VAlign::BOTTOM : Text::VAlign::TOP;
}

// Unrecognised names fall through to VERTICAL, which is also the default createOfType passes in.
ScrollView::Direction scrollDirection(const std::string& s) {
    if (s == "horizontal") return ScrollView::Direction::HORIZONTAL;
    if (s == "both") return ScrollView::Direction::BOTH;
    if (s == "none") return ScrollView::Direction::NONE;
    return ScrollView::Direction::VERTICAL;
}

// Shared by panels, scroll views and page views, since the latter two are Layouts as well. It runs
// before applyCommon, so the panel does not have its size from the file yet.
void applyPanel(Layout& panel, const JsonReader& f) {
    // The colour type is switched to SOLID only when a colour is given; otherwise the panel keeps
    // the type it was created with.
    if (f.has("backgroundColor")) {
        panel.setBackGroundColorType(Layout::BackGroundColorType::SOLID);
        panel.setBackGroundColor(f.getColor3("backgroundColor", Color3B::white()));
    }
    // Clamped before the cast because a uint8_t would wrap: 300 becomes 255 here, where the bare
    // cast would give 44.
    panel.setBackGroundColorOpacity(static_cast<uint8_t>(std::clamp(f.getInt("backgroundOpacity", 255), 0, 255)));
    if (f.has("image")) panel.setBackGroundImage(f.getString("image"));
    // The default is the panel's current setting, not a constant. ScrollView::init turns clipping
    // on, and a fixed false here would switch it off for each view that leaves the field out.
    panel.setClippingEnabled(f.getBool("clipping", panel.isClippingEnabled()));
}

// Font, size and colour default to what the new Text already has, so the class's own defaults stay
// in one place. Alignment, area and string are written in any case, with left, top, an empty size
// and the reader's default string when absent.
void applyText(Text& text, const JsonReader& f) {
    text.setFontName(f.getString("font", text.getFontName()));
    text.setFontSize(f.getFloat("fontSize", text.getFontSize()));
    text.setTextHorizontalAlignment(hAlign(f.getString("hAlign", "left")));
    text.setTextVerticalAlignment(vAlign(f.getString("vAlign", "top")));
    text.setTextColor(f.getColor4("textColor", text.getTextColor()));
    // The outline is a nested object, so it gets a reader of its own, with a context that names
    // both the node and the outline. An empty object is enough to turn on a black outline of size
    // 1.
    if (const nlohmann::json* outline = f.find("outline")) {
        JsonReader o(*outline, f.getContext() + " outline");
        text.enableOutline(o.getColor4("color", {0, 0, 0, 255}), o.getInt("size", 1));
    }
    text.setTextAreaSize(f.getSize("area", {}));
    text.setString(f.getString("text"));
}

} // namespace

// Builds the node and applies only the fields that belong to its type. Null for an unknown type
// makes readNode log and drop the node with its children, so a new type needs a branch here.
RefPtr<Node> LayoutReader::createOfType(const std::string& type, const JsonReader& f) {
    if (type == "node") return Node::create();
    if (type == "sprite") {
        const std::string image = f.getString("image");
        RefPtr<Sprite> sprite = Sprite::create();
        // The image name is tried as a cached sprite frame first and as a texture file second, so
        // a frame wins when both share a name. An empty name that matches no frame leaves the
        // sprite without a picture.
        if (SpriteFrameCache::getInstance()->getSpriteFrameByName(image))
            sprite->setSpriteFrame(image);
        else if (!image.empty())
            sprite->setTexture(image);
        sprite->setFlippedX(f.getBool("flipX", false));
        sprite->setFlippedY(f.getBool("flipY", false));
        return sprite;
    }
    if (type == "imageview") return ImageView::create(f.getString("image"));
    if (type == "button") {
        RefPtr<Button> button =
            Button::create(f.getString("image"), f.getString("pressedImage"), f.getString("disabledImage"));
        // The title fields count only together with "title"; a button without one ignores
        // titleFont, titleFontSize and titleColor.
        if (f.has("title")) {
            button->setTitleFontName(f.getString("titleFont", "Arial"));
            button->setTitleFontSize(f.getFloat("titleFontSize", 24));
            button->setTitleColor(f.getColor3("titleColor", Color3B::white()));
            button->setTitleText(f.getString("title"));
        }
        return button;
    }
    if (type == "text") {
        RefPtr<Text> text = Text::create();
        applyText(*text, f);
        return text;
    }
    if (type == "textatlas") {
        // The size of one character cell in the atlas picture; startChar below names the character
        // the first cell stands for.
        const Size cell = f.getSize("cell", {});
        return TextAtlas::create(f.getString("text"), f.getString("image"), cell.width, cell.height,
                                 f.getString("startChar", "0"));
    }
    if (type == "loadingbar") {
        RefPtr<LoadingBar> bar = LoadingBar::create(f.getString("image"), f.getFloat("percent", 0));
        // Anything but "right" fills from the left.
        bar->setDirection(f.getString("direction", "left") == "right" ? LoadingBar::Direction::RIGHT
                                                                      : LoadingBar::Direction::LEFT);
        return bar;
    }
    if (type == "panel") {
        RefPtr<Layout> panel = Layout::create();
        applyPanel(*panel, f);
        return panel;
    }
    if (type == "scrollview" || type == "pageview") {
        // The two create calls return different RefPtr types, so the page view is converted
        // explicitly to give the conditional one common type.
        RefPtr<ScrollView> view = type == "scrollview" ? ScrollView::create() : RefPtr<ScrollView>(PageView::create());
        applyPanel(*view, f);
        // A page view skips this because PageView::init has set it to horizontal and its page
        // layout depends on that; a "direction" field on one has no effect.
        if (type == "scrollview") view->setDirection(scrollDirection(f.getString("direction", "vertical")));
        view->setScrollBarEnabled(f.getBool("scrollBar", true));
        return view;
    }
    if (type == "particle") return ParticleSystem::create(f.getString("file"));
    if (type == "skeleton") {
        RefPtr<SkeletonAnimation> skeleton =
            SkeletonAnimation::createWithJsonFile(f.getString("json"), f.getString("atlas"));
        skeleton->setTimeScale(f.getFloat("timeScale", 1));
        skeleton->setFlippedX(f.getBool("flipX", false));
        // Starts on track 0 and loops unless told otherwise. Without the field no animation is
        // started here.
        if (f.has("animation")) skeleton->setAnimation(0, f.getString("animation"), f.getBool("loop", true));
        return skeleton;
    }
    if (type == "layout") {
        const std::string file = f.getString("file");
        // An empty node stands in for the nested layout, so this node's own fields and children
        // still apply; returning null would drop the whole subtree.
        if (file.empty()) {
            log("%s: nested layout without a file", f.getContext().c_str());
            return Node::create();
        }
        return CSLoader::createNode(file);
    }
    return nullptr;
}

// Writes the fields that do not depend on how the node was built. Most are guarded by has(), so an
// absent field leaves the value from createOfType alone, such as a loading bar's size taken from
// its picture or the position stored in a nested layout's root.
void LayoutReader::applyCommon(Node& node, const std::string& type, const JsonReader& f) {
    node.setCascadeOpacityEnabled(true);
    node.setCascadeColorEnabled(true);
    if (f.has("name")) node.setName(f.getString("name"));
    if (f.has("tag")) node.setTag(f.getInt("tag", -1));
    // A text measures itself; a size field would fight its metrics.
    if (f.has("size") && type != "text") node.setContentSize(f.getSize("size", {}));
    if (f.has("anchor")) node.setAnchorPoint(f.getVec2("anchor", {}));
    if (f.has("position")) node.setPosition(f.getVec2("position", {}));
    if (f.has("z")) node.setLocalZOrder(f.getInt("z", 0));
    if (f.has("globalZ")) node.setGlobalZOrder(f.getFloat("globalZ", 0));
    // Accepts one number for both axes or a list of two: 2 gives (2, 2) and [2, 0.5] gives (2,
    // 0.5). Anything else is reported and the scale stays as it was.
    if (const nlohmann::json* scale = f.find("scale")) {
        float s[2];
        if (scale->is_number()) // x and y: a layout is flat, its depth scale stays 1
            node.setScale(scale->get<float>(), scale->get<float>());
        else if (JsonReader::readNumbers(*scale, s, 2))
            node.setScale(s[0], s[1]);
        else
            f.warn("scale");
    }
    if (f.has("rotation")) node.setRotation(f.getFloat("rotation", 0));
    // Clamped for the same reason as the panel's background opacity: -1 must end as 0, not wrap to
    // 255.
    if (f.has("opacity")) node.setOpacity(static_cast<uint8_t>(std::clamp(f.getInt("opacity", 255), 0, 255)));
    if (f.has("color")) node.setColor(f.getColor3("color", Color3B::white()));
    node.setVisible(f.getBool("visible", true));
    // Touch fields mean something only on widgets and are passed over on plain nodes. Being
    // guarded, they also leave the touch handling that ScrollView::init enabled in place when
    // absent.
    if (auto* widget = dynamic_cast<Widget*>(&node)) {
        if (f.has("touchEnabled")) widget->setTouchEnabled(f.getBool("touchEnabled", false));
        if (f.has("enabled")) widget->setEnabled(f.getBool("enabled", true));
        if (f.has("swallowTouches")) widget->setSwallowTouches(f.getBool("swallowTouches", true));
    }
    // Sizes that depend on the view's size come after it.
    if (auto* view = dynamic_cast<ScrollView*>(&node); view && type == "scrollview" && f.has("innerSize"))
        view->setInnerContainerSize(f.getSize("innerSize", {}));
    // A page view takes a threshold but no innerSize, since it computes its inner size from the
    // number of pages. A threshold of 0 selects half the view's width.
    if (auto* pages = dynamic_cast<PageView*>(&node))
        pages->setCustomScrollThreshold(f.getFloat("threshold", 0));
}

// Attaches the children in file order. A child that readNode rejects is skipped and its siblings
// are still added.
void LayoutReader::addChildren(Node& node, const std::string& type, const nlohmann::json& children,
                               const std::string& file) {
    if (!children.is_array()) {
        log("%s: \"children\" of \"%s\" is not a list, ignored", file.c_str(), node.getName().c_str());
        return;
    }
    // Only a node declared as "pageview" turns its children into pages; for other types this is
    // null and they are added as ordinary children.
    auto* pages = type == "pageview" ? dynamic_cast<PageView*>(&node) : nullptr;
    for (const auto& item : children) {
        RefPtr<Node> child = readNode(item, file);
        if (!child) continue;
        if (!pages) {
            // The z order is handed over explicitly, so the value applyCommon read from the
            // child's "z" is the one used.
            node.addChild(child.get(), child->getLocalZOrder());
            continue;
        }
        // Every page is a widget; anything else is wrapped in a panel.
        RefPtr<Widget> page = dynamic_cast<Widget*>(child.get());
        if (!page) {
            page = Layout::create();
            // The wrapper gets the view's size, which applyCommon has set by now, so the page
            // covers the whole view. The child keeps its own position inside it.
            page->setContentSize(node.getContentSize());
            page->addChild(child.get(), child->getLocalZOrder());
        }
        pages->addPage(page.get());
    }
}

RefPtr<Node> LayoutReader::readNode(const nlohmann::json& json, const std::string& file) {
    if (!json.is_object()) {
        log("%s: a node is not an object, skipped", file.c_str());
        return nullptr;
    }
    // The first reader serves only to fetch the name, which then goes into the context of the real
    // one, so that messages read like: menu.json node "start".
    JsonReader probe(json, file);
    const std::string name = probe.getString("name");
    const JsonReader fields(json, file + " node \"" + name + "\"");
    // An object without a type becomes a plain node, which is useful for grouping children.
    const std::string type = fields.getString("type", "node");
    RefPtr<Node> node = createOfType(type, fields);
    if (!node) {
        log("%s: node \"%s\" has an unknown type \"%s\", skipped", file.c_str(), name.c_str(), type.c_str());
        return nullptr;
    }
    applyCommon(*node, type, fields);
    if (const nlohmann::json* children = fields.find("children")) addChildren(*node, type, *children, file);
    return node;
}

std::shared_ptr<const TimelineData> LayoutReader::readTimeline(const nlohmann::json& json, const std::string& file) {
    auto data = std::make_shared<TimelineData>();
    const JsonReader timeline(json, file + " timeline");
    int last = 0;
    if (const nlohmann::json* tracks = timeline.find("tracks"); tracks && tracks->is_array()) {
        for (const auto& item : *tracks) {
            const JsonReader t(item, file + " timeline track");
            const std::string property = t.getString("property");
            TimelineData::Track track;
            track.node = t.getString("node");
            if (property == "position") track.property = TimelineData::Property::POSITION;
            else if (property == "scale") track.property = TimelineData::Property::SCALE;
            else if (property == "rotation") track.property = TimelineData::Property::ROTATION;
            else if (property == "opacity") track.property = TimelineData::Property::OPACITY;
            else if (property == "visible") track.property = TimelineData::Property::VISIBLE;
            else {
                log("%s: timeline track of \"%s\" has an unknown property \"%s\", skipped", file.c_str(),
                    track.node.c_str(), property.c_str());
                continue;
            }
            const bool pair = track.property == TimelineData::Property::POSITION ||
                              track.property == TimelineData::Property::SCALE;
            const nlohmann::json* keys = t.find("keys");
            if (!keys || !keys->is_array()) {
                log("%s: timeline track of \"%s\" has no keys, skipped", file.c_str(), track.node.c_str());
                continue;
            }
            for (const auto& k : *keys) {
                // [frame, a] or [frame, a, b]; visibility also as [frame, true/false].
                const bool shaped = k.is_array() && k.size() == (pair ? 3u : 2u) && k[0].is_number();
                const bool valuesOk =
                    shaped && (pair ? k[1].is_number() && k[2].is_number() : k[1].is_number() || k[1].is_boolean());
                if (!valuesOk) {
                    log("%s: bad %s key of \"%s\", skipped", file.c_str(), property.c_str(), track.node.c_str());
                    continue;
                }
                TimelineData::Key key;
                key.frame = JsonReader::toInt(k[0]);
                key.a = k[1].is_boolean() ? (k[1].get<bool>() ? 1.0f : 0.0f) : k[1].get<float>();
                key.b = pair ? k[2].get<float>() : 0;
                last = std::max(last, key.frame);
                track.keys.push_back(key);
            }
            std::stable_sort(track.keys.begin(), track.keys.end(),
                             [](const TimelineData::Key& x, const TimelineData::Key& y) { return x.frame < y.frame; });
            data->tracks.push_back(std::move(track));
        }
    }
    if (const nlohmann::json* events = timeline.find("events"); events && events->is_array()) {
        for (const auto& item : *events) {
            const JsonReader e(item, file + " timeline event");
            if (!item.is_object() || !e.has("frame")) {
                log("%s: timeline event without a frame, skipped", file.c_str());
                continue;
            }
            data->events.push_back({e.getInt("frame", 0), e.getString("name")});
            last = std::max(last, data->events.back().frame);
        }
        std::stable_sort(data->events.begin(), data->events.end(),
                         [](const TimelineData::Event& x, const TimelineData::Event& y) { return x.frame < y.frame; });
    }
    data->duration = timeline.getInt("duration", last);
    return data;
}

} // namespace engine
