/*
 * Plays the building phase by touch: bones are grabbed at SPOT, held against the head and let go,
 * and the dinosaur itself is dragged, put down or thrown. The constructor turns five physics
 * signals into words in `events`, so a test can check what was reported and in which order. The
 * world, the touch helpers and the `lifetime` the listeners hang on come from WorldFixture, whose
 * constructor has finished before listening starts.
 */
#include "tests/game/world/WorldFixture.hpp"

namespace test {
namespace {

using testing::ElementsAre;

class Building : public WorldFixture {
protected:
    Building() {
        physics.onBonePickUpDown.add(lifetime,
                                     [this](auto&, bool up) { events.push_back(up ? "bone up" : "bone down"); });
        physics.onDinoPickUpDown.add(lifetime, [this](bool up) { events.push_back(up ? "dino up" : "dino down"); });
        physics.onConstruction.add(lifetime, [this](int) { events.push_back("screwed"); });
        physics.onShowDragArrows.add(lifetime, [this] { events.push_back("arrows"); });
        physics.onDinoThrown.add(lifetime, [this] { events.push_back("thrown"); });
    }

    /// The bone's picture has its origin where the middle of its square shape is.
    void expectBodyUnderPicture(const BonePhysObj& bone) {
        const Point pictureCentre = dino->graphic->transformationMatrix().apply(bone.graphic->position());
        double area = 0;
        Point moment;
        const auto& shapes = dino->body->shapes();
        // The bone's shapes are taken to be the last ones in the dinosaur's body, so call this for
        // the newest bone. Centroids are averaged by area: areas 1 and 3 at x 0 and 4 would give
        // 3.
        for (std::size_t i = shapes.size() - bone.body->shapes().size(); i < shapes.size(); ++i) {
            area += shapes[i].region().area;
            moment += shapes[i].region().centroid * shapes[i].region().area;
        }
        EXPECT_THAT(dino->body->localToWorld(moment / area), IsNear(pictureCentre, 0.01));
        EXPECT_NEAR(area, bone.overlapSize * dino->graphic->scaleX() * dino->graphic->scaleY(), 0.01);
    }

    std::vector<std::string> events;
};

// Parts are 60 wide, so at {45, 0} the head covers 15 / 60, a quarter of the bone, which is a
// valid fit. At {0, 30} it covers half, and that bone adds mass and a layout entry but no score.
TEST_F(Building, OnlyABoneThatSticksOutFarEnoughAddsWorth) {
    GameData::currentDinoLayout = std::make_shared<DinoLayout>(0, 0, 0);
    const double headMass = dino->body->mass();
    const auto good = screwOn(1, {45, 0});
    expectBodyUnderPicture(*good);
    run(30);
    const auto buried = screwOn(2, {0, 30});

    EXPECT_THAT(events, ElementsAre("bone up", "screwed", "bone up", "screwed"));
    EXPECT_TRUE(good->valid);
    EXPECT_FALSE(buried->valid);
    EXPECT_FALSE(good->isInWorld() || buried->isInWorld());
    EXPECT_EQ(dino->score, 2);
    EXPECT_THAT(dino->validParts(), ElementsAre(&dino->headData, &good->boneData));
    EXPECT_NEAR(dino->body->mass(), 3 * headMass, 1e-6);
    EXPECT_THAT(dino->boneLayer->children(), ElementsAre(buried->graphic, good->graphic, testing::_));

    ASSERT_EQ(GameData::currentDinoLayout->bones.size(), 2U);
    const BoneLayoutPosition& recorded = GameData::currentDinoLayout->bones[0];
    EXPECT_EQ(recorded.id, good->boneData.boneID);
    EXPECT_THAT((Point{recorded.x, recorded.y}), IsNear(dino->headCorner() + Point{45, 0}, 0.5));
}

TEST_F(Building, ABoneThatHasLeftTheDinosaurGoesBackToItsSpot) {
    const auto bone = addBone();
    carry(SPOT, world::HOME + Point{45, 0});
    EXPECT_TRUE(bone->valid && bone->glow->visible());
    touch(gpu::TouchPhase::Moved, world::HOME + Point{200, 0});
    run(30);
    EXPECT_FALSE(bone->valid || bone->glow->visible());
    release();

    EXPECT_THAT(events, ElementsAre("bone up", "bone down", "arrows"));
    EXPECT_EQ(bone->body->position(), SPOT);
    EXPECT_TRUE(dino->bones.empty());
}

TEST_F(Building, ABoneThatOverlappedBeforeItWasTakenCanBeScrewedOn) {
    const Point spot = world::HOME + Point{50, 0};
    keep(physics.createBone(GameData::getDino(0)->bones[0], spot));
    run(5);
    // The finger lands 20 right of the bone's middle, inside its half side of 30. If the bone
    // keeps that distance it spans 20 to 80 and meets the head, which ends at 30; centred on the
    // finger it would start at 40 and miss.
    carry(spot + Point{20, 0}, spot + Point{20, 0});
    release();
    EXPECT_EQ(dino->score, 2);
}

TEST_F(Building, ADinosaurPutDownShortOfTheLineGrowsBackAndGoesHome) {
    const double mass = dino->body->mass();
    carry(world::HOME, {100, 900});
    // Mass follows area: a linear scale of 0.7 leaves 0.7 * 0.7 = 0.49 of it.
    EXPECT_NEAR(dino->body->mass(), mass * 0.49, 1e-6);
    EXPECT_THAT(dino->body->position(), IsNear(Point{100, 900}, 1));
    release();
    run(30);

    EXPECT_THAT(events, ElementsAre("dino up", "dino down"));
    EXPECT_NEAR(dino->body->mass(), mass, 1e-6);
    EXPECT_THAT(dino->body->position(), IsNear(world::HOME, 0.1));
}

TEST_F(Building, ABoneScrewedOntoAShrunkenDinosaurKeepsBodyAndPictureTogether) {
    const auto bone = addBone();
    carry(world::HOME, world::HOME, 1);
    release();
    dino->body->setVelocity({90, 0}); // Too fast to be drawn home.
    carry(SPOT, world::HOME + Point{0, 0}, 12);
    release();
    ASSERT_TRUE(bone->placed);
    // The bone has to be fixed while the dinosaur is still small, or the check after growing back
    // would say nothing about rescaling.
    ASSERT_EQ(dino->scale(), Hand::GRAB_SCALE);
    expectBodyUnderPicture(*bone);

    run(100);
    ASSERT_EQ(dino->scale(), 1);
    expectBodyUnderPicture(*bone);
}

TEST_F(Building, ANewPlayerMustScrewABoneOnBeforeTheFirstThrow) {
    // Replaces the fixture's 2. A bare head is now refused with the arrows, but after one throw
    // even a bare head goes, and physics.reset() does not bring the demand back.
    GameData::gamesFinished = 0;
    carry(world::HOME, {0, 0});
    EXPECT_THAT(events, ElementsAre("arrows"));

    screwOn(0, {45, 0});
    carry(dino->body->position(), {0, 0});
    EXPECT_TRUE(dino->thrown);

    physics.reset();
    addHead(1);
    carry(world::HOME, {0, 0});
    EXPECT_TRUE(dino->thrown);
}

TEST_F(Building, ABoneInHandAtTheThrowIsLetGoFirst) {
    const auto bone = addBone();
    dino->body->setVelocity({0, -2000});
    carry(SPOT, {-200, 1300});
    EXPECT_THAT(events, ElementsAre("bone up", "bone down", "arrows", "thrown"));
    EXPECT_EQ(physics.currentBone(), nullptr);

    // Once the throw is made, a touch no longer moves the bone.
    carry(SPOT, {-200, 1300});
    EXPECT_EQ(bone->body->position(), SPOT);
}

} // namespace
} // namespace test
