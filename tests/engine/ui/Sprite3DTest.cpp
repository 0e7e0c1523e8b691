/*
 * Loads 3D models from .c3b files and checks their named meshes, which of them are drawn in a
 * given pose, and with what transform and tint. The fixture installs a recording renderer, so a
 * drawing test puts a model in the scene, steps one frame through drawn() and compares the calls.
 * The transforms and tints it then reads share the indices of those calls.
 */
#include "UiTestSupport.h"

#include "engine/ui/Sprite3D.h"

#include <string>

using namespace engine;
using engine::test::RecordingRenderer;
using engine::test::UiTest;

namespace {

class Sprite3DTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // Installed after the base set-up, which resets the Director and runs the scene's first
        // frame, so that frame is not recorded.
        Director::getInstance()->setRenderer(&renderer);
    }
    // The mesh draw calls of one frame.
    std::vector<std::string> drawn() {
        // The renderer clears its lists when a frame begins, so the transforms and tints read
        // afterwards belong to the same frame as the returned calls.
        frames(1);
        return renderer.calls;
    }
    // The Director is given its plain address; UiTest::TearDown takes it away again before the
    // fixture is destroyed.
    RecordingRenderer renderer;
};

TEST_F(Sprite3DTest, TheCardModelHasItsNamedMeshes) {
    RefPtr<Sprite3D> card = Sprite3D::create("card/card1.c3b");
    ASSERT_NE(card, nullptr);
    // Names built by appending: GCC 12 warns falsely (-Wrestrict) about "a" + std::to_string(n).
    const auto numbered = [](std::string stem, int n) { return stem.append(std::to_string(n)); };
    for (int n = 1; n <= 65; ++n) EXPECT_NE(card->getMeshByName(numbered("a", n)), nullptr) << n;
    for (int n = 1; n <= 4; ++n) EXPECT_NE(card->getMeshByName(numbered("back", n)), nullptr) << n;
    // 65 "a" names and 4 "back" names make 69, so there is no room for a mesh under another name.
    EXPECT_EQ(card->getMeshCount(), 69u);
    EXPECT_EQ(card->getMeshByName("a66"), nullptr);
    EXPECT_EQ(card->getMeshByName("a54")->getSide(), Mesh::Side::BACK);   // rive card, shown back up
    EXPECT_EQ(card->getMeshByName("a57")->getSide(), Mesh::Side::FRONT);  // key mark on a face
    EXPECT_EQ(card->getMeshByName("a1")->getSize(), Size(96, 136));

    for (const char* file : {"card_shadow.c3b", "card_shadow2.c3b", "card_shadow3.c3b"}) {
        RefPtr<Sprite3D> model = Sprite3D::create(file);
        ASSERT_NE(model, nullptr) << file;
        EXPECT_EQ(model->getMeshCount(), 1u) << file;
    }
    // The coin has a face on each side and a rim between them.
    RefPtr<Sprite3D> coin = Sprite3D::create("jinbi01.c3b");
    ASSERT_NE(coin, nullptr);
    ASSERT_NE(coin->getMeshByName("coin"), nullptr);
    ASSERT_NE(coin->getMeshByName("coin_back"), nullptr);
    EXPECT_GT(coin->getMeshByName("coin")->getDepth(), coin->getMeshByName("coin_back")->getDepth());
    EXPECT_EQ(coin->getMeshCount(), 7u);
}

TEST_F(Sprite3DTest, ModelsOfOneFileAreIndependent) {
    RefPtr<Sprite3D> a = Sprite3D::create("card/card1.c3b");
    RefPtr<Sprite3D> b = Sprite3D::create("card/card1.c3b");
    // Visibility belongs to one model: if the two shared their mesh objects, "a5" would vanish
    // from both.
    a->getMeshByName("a5")->setVisible(false);
    EXPECT_TRUE(b->getMeshByName("a5")->isVisible());
}

TEST_F(Sprite3DTest, VisibleMeshesOfTheShownSideAreDrawnTinted) {
    RefPtr<Sprite3D> model = Sprite3D::create("models/two.c3b");
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->getMeshCount(), 4u); // the nameless mesh is left out
    EXPECT_TRUE(logged("has no name"));
    model->setPosition3D({100, 200, 50});
    scene->addChild(model.get());

    // Only two of the four meshes are drawn: "rim" starts hidden and the back.png mesh belongs to
    // the other side.
    EXPECT_EQ(drawn(), (std::vector<std::string>{"mesh face.png", "mesh "}));
    // "mark": 20 × 30 centred at (10, 20), depth 0.5, tinted red.
    EXPECT_FLOAT_EQ(renderer.transforms[1].m[12], 100);
    // The translation is the quad's corner, not its centre: y is 200 + 20 − 30 / 2 = 205, and x is
    // 100 + 10 − 20 / 2 = 100.
    EXPECT_FLOAT_EQ(renderer.transforms[1].m[13], 205);
    EXPECT_FLOAT_EQ(renderer.transforms[1].m[14], 50.5f);
    EXPECT_EQ(renderer.tints[1], (Color4B{255, 0, 0, 255}));

    model->setColor({255, 100, 100});
    model->setOpacity(128);
    model->getMeshByName("face")->setVisible(false);
    model->getMeshByName("rim")->setVisible(true);
    EXPECT_EQ(drawn(), (std::vector<std::string>{"mesh ", "mesh rim.png"}));
    // With "face" hidden, "mark" moves to index 0 and index 1 is the rim, which comes out in the
    // model's colour with its opacity as alpha.
    EXPECT_EQ(renderer.tints[1], (Color4B{255, 100, 100, 128}));

    model->setRotation3D({0, 180, 0}); // turned over
    // "mark" drops out with the front side, while the rim is drawn in both poses.
    EXPECT_EQ(drawn(), (std::vector<std::string>{"mesh back.png", "mesh rim.png"}));
    // A half turn about y alone would give cos 180° = −1 here.
    EXPECT_GT(renderer.transforms[0].m[0], 0); // mirrored back: it reads the right way round

    model->getMeshByName("rim")->setTexture("rim2.png");
    model->setVisible(false);
    EXPECT_TRUE(drawn().empty());
}

TEST_F(Sprite3DTest, ThePoseDecidesWhichSideShows) {
    RefPtr<Sprite3D> model = Sprite3D::create("models/two.c3b");
    scene->addChild(model.get());
    struct Case {
        Vec3 rotation;
        bool front;
    };
    // The expected side follows the sign of cos x × cos y: 89° about y is just above zero, 91°
    // just below, and two half turns give −1 × −1 = 1. Turning about z changes nothing.
    for (const Case& c : {Case{{0, 0, 0}, true}, Case{{0, 0, 135}, true}, Case{{0, 89, 0}, true},
                          Case{{0, 91, 0}, false}, Case{{0, 180, 30}, false}, Case{{180, 0, 0}, false},
                          Case{{180, 180, 0}, true}, Case{{0, 360, 0}, true}}) {
        model->setRotation3D(c.rotation);
        EXPECT_EQ(model->isFrontFacing(), c.front) << c.rotation.x << " " << c.rotation.y << " " << c.rotation.z;
    }
}

TEST_F(Sprite3DTest, MissingOrBrokenModelsGiveNullAndALogLine) {
    for (const char* file : {"models/none.c3b", "models/broken.c3b"}) {
        // Only lines logged by this load may satisfy the check below.
        logs.clear();
        EXPECT_EQ(Sprite3D::create(file), nullptr) << file;
        EXPECT_TRUE(logged(file)) << file;
    }
}

} // namespace
