// The skeletal animations of the running scene: what each plays and draws,
// and a command that puts a figure on the scene to look at it.

#include "app/common/LoadSkeleton.h"
#include "driver/core/CommandInterpreter.h"
#include "driver/core/DriverSession.h"
#include "engine/core/Director.h"
#include "engine/ui/SkeletonAnimation.h"

#include <cmath>

namespace {

using json = nlohmann::ordered_json;

// Walks the tree depth first and adds a figure before its descendants, so the list follows the
// child order of the tree and not the order of drawing. Hidden figures are listed too, with
// "visible" false.
void collectSkeletons(engine::Node* node, json& out) {
    if (auto* skeleton = dynamic_cast<engine::SkeletonAnimation*>(node)) {
        json animations = json::array();
        // One name per track, so the position in the array is the track number.
        for (int track = 0; track < skeleton->getTrackCount(); ++track)
            animations.push_back(skeleton->getCurrentAnimationName(track));
        engine::SkeletonData* data = skeleton->getSkeletonData();
        // A figure without data still gets an entry, with an empty file name in place of a null
        // dereference.
        out.push_back({{"file", data ? data->getJsonFile() : ""},
                       {"animations", animations},
                       {"attachments", skeleton->getDrawnAttachments()},
                       {"visible", skeleton->isVisibleInTree()}});
    }
    // The walk goes on below a skeleton as well, so a figure hung under another figure gets its
    // own entry.
    for (const auto& child : node->getChildren()) collectSkeletons(child.get(), out);
}

const CommandRegistration skeletonsCommand(
    "skeletons", "skeletons", 0, 0, [](DriverSession& s, const CommandArgs&) -> CommandResult {
        if (auto error = requireLaunched(s)) return error;
        json list = json::array();
        // Without a running scene the answer is an empty list, not an error.
        if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene()) collectSkeletons(scene, list);
        return json{{"skeletons", list}};
    });

// Animation names may hold spaces ("mole up"): the words after SCALE.
const CommandRegistration showSkeletonCommand(
    "show-skeleton", "show-skeleton FILE.json X Y SCALE ANIMATION...", 5, 16,
    [](DriverSession& s, const CommandArgs& a) -> CommandResult {
        if (auto error = requireLaunched(s)) return error;
        const size_t slash = a[0].find_last_of('/');
        const size_t dot = a[0].rfind(".json");
        // The last ".json" has to end the word: in "a.json.bak" it starts at 1, and 1 + 5 is not
        // the length 10, so the name is refused. This also puts any slash before the dot, which
        // keeps the lengths computed below from going negative.
        if (dot == std::string::npos || dot + 5 != a[0].size())
            return commandError("show-skeleton: FILE must name a .json file");
        auto x = CommandInterpreter::parseNumber(a[1]);
        auto y = CommandInterpreter::parseNumber(a[2]);
        auto scale = CommandInterpreter::parseNumber(a[3]);
        if (!x || !y || !scale || *scale == 0) return commandError("show-skeleton: X, Y and SCALE are numbers, SCALE not 0");
        std::string animation = a[4];
        // The interpreter has already split the line at blanks, so the words are joined again with
        // one space each. The limit of 16 arguments leaves room for 12 words of animation name.
        for (size_t i = 5; i < a.size(); ++i) animation += " " + a[i];
        const std::string folder = slash == std::string::npos ? "" : a[0].substr(0, slash + 1);
        // For "anim/mole.json" the slash is at 4 and the dot at 9: folder is "anim/", name is the
        // 4 characters from 5, "mole", and the atlas is looked for as "mole.atlas" in the same
        // folder.
        const std::string name = a[0].substr(folder.size(), dot - folder.size());
        engine::SkeletonData* data = LoadSkeleton::getInstance()->GetSkeletonData(folder, name + ".json", name + ".atlas");
        if (!data) return commandError("show-skeleton: " + a[0] + " cannot be read");
        // Checked before a node is made, so a mistyped name leaves the scene as it was.
        if (!data->hasAnimation(animation)) return commandError("show-skeleton: no animation \"" + animation + "\"");
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        if (!scene) return commandError("show-skeleton: no scene runs");
        engine::RefPtr<engine::SkeletonAnimation> figure = engine::SkeletonAnimation::createWithData(data);
        figure->setPosition(static_cast<float>(*x), static_cast<float>(*y));
        figure->setScale(static_cast<float>(std::abs(*scale)));
        // The sign of SCALE carries the mirroring and its size the scale: -0.5 gives a figure at
        // 0.5 flipped in X.
        figure->setFlippedX(*scale < 0);
        figure->setAnimation(0, animation, true);
        // The figure stays in the scene after the command; a second call adds another one beside
        // it and does not replace the first.
        scene->addChild(figure, 1000);
        s.runFrames(1);
        return std::nullopt;
    });

} // namespace
