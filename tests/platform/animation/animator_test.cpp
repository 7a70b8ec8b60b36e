#include "platform/animation/animator.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/render/sprite_renderer.h"
#include "support/engine_test.h"

namespace {

using namespace platform;

/// An object with a sprite renderer and an animator playing tests/fixtures/animations/Walker.json.
class AnimatorTest : public testing_support::EngineTest {
protected:
    AnimatorTest() {
        std::string error;
        controller = AnimatorController::Get("Walker", error);
        // GoogleTest's ASSERT macros cannot be used in a constructor, so a failed load is recorded
        // here and the set-up goes on.
        EXPECT_TRUE(controller) << error;
        GameObject& object = GameObject::Create("Walker");
        renderer = &object.AddComponent<SpriteRenderer>();
        animator = &object.AddComponent<Animator>();
        animator->controller = controller;
    }

    // A missing sprite gives an empty name, so a check fails with a readable message instead of
    // following a null reference.
    std::string Frame() const { return renderer->sprite ? renderer->sprite->name() : std::string(); }

    AnimatorControllerRef controller;
    SpriteRenderer* renderer = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, TransitionsFollowTheParameters) {
    RunFrames(1, 0.02f);
    EXPECT_EQ(animator->currentStateName(), "Idle");
    EXPECT_EQ(Frame(), "frames:0");

    animator->SetBool("Walking", true);
    EXPECT_TRUE(animator->GetBool("Walking"));
    EXPECT_EQ(animator->currentStateName(), "Idle") << "a transition waits for the animator's update";
    RunFrames(1, 0.02f);
    EXPECT_EQ(animator->currentStateName(), "Walk");
    EXPECT_EQ(Frame(), "frames:1");
    RunFrames(6, 0.02f);  // 0.12 s at 10 frames per second: the second frame
    EXPECT_EQ(Frame(), "frames:2");
    // Now 0.12 + 0.10 = 0.22 s have passed. Two frames at 10 per second last 0.2 s, so the loop is
    // back at its first frame.
    RunFrames(5, 0.02f);
    EXPECT_EQ(Frame(), "frames:1") << "a looping state starts over";

    animator->SetBool("Walking", false);
    RunFrames(1, 0.02f);
    EXPECT_EQ(animator->currentStateName(), "Idle");
}

TEST_F(AnimatorTest, AnyStateTransitionsComeFirstAndExitTimesWaitForTheEnd) {
    animator->SetBool("Walking", true);
    RunFrames(2, 0.02f);
    animator->SetBool("Hurt", true);
    RunFrames(1, 0.02f);
    EXPECT_EQ(animator->currentStateName(), "Hurt");
    // The parameter is cleared so that it cannot trigger the state again; the state still plays on
    // until its end.
    animator->SetBool("Hurt", false);
    RunFrames(10, 0.02f);  // 0.2 s of a 0.25 s state
    EXPECT_EQ(animator->currentStateName(), "Hurt");
    EXPECT_EQ(Frame(), "frames:3");
    // Three more steps bring the time to 0.26 s, past the 0.25 s length, and the exit to Idle
    // follows.
    RunFrames(3, 0.02f);
    EXPECT_EQ(animator->currentStateName(), "Idle");
}

TEST_F(AnimatorTest, AnUnknownParameterIsAWarningOncePerName) {
    animator->SetBool("Jumping", true);
    animator->SetBool("Jumping", false);
    EXPECT_FALSE(animator->GetBool("Jumping"));
    animator->SetBool("Flying", true);
    // Four calls use unknown names, three of them with Jumping, but each name is reported once,
    // which makes two warnings.
    EXPECT_EQ(Log::CountOf(LogLevel::Warning), 2u);
    EXPECT_TRUE(Log::Contains("Animator on 'Walker': the controller 'Walker' has no parameter 'Jumping'"));
    EXPECT_TRUE(Log::Contains("has no parameter 'Flying'"));
}

TEST_F(AnimatorTest, PlayJumpsToAState) {
    animator->Play("Walk");
    EXPECT_EQ(animator->currentStateName(), "Walk");
    EXPECT_EQ(Frame(), "frames:1");
    // An unknown state leaves the current one running and is only logged.
    animator->Play("Swim");
    EXPECT_EQ(animator->currentStateName(), "Walk");
    EXPECT_TRUE(Log::Contains("has no state 'Swim'"));
}

TEST_F(AnimatorTest, ABadControllerFileNamesTheFileAndTheEntry) {
    std::string error;
    EXPECT_FALSE(AnimatorController::Get("Broken", error));
    EXPECT_NE(error.find("Broken.json, field 'transitions[0].to': no state is named \"Run\""), std::string::npos) << error;
    EXPECT_FALSE(AnimatorController::Get("Racing", error));
    EXPECT_NE(error.find("Racing.json, field 'states[0].frameRate': must be above 0 and at most 1000 frames per second"), std::string::npos) << error;
    EXPECT_FALSE(AnimatorController::Get("Nothing", error));
    EXPECT_NE(error.find("animation controller 'Nothing' not found"), std::string::npos) << error;
}

TEST_F(AnimatorTest, FramesGoToTheRendererThatTakesTheDestroyedOnesPlace) {
    animator->SetBool("Walking", true);
    RunFrames(1, 0.02f);
    EXPECT_EQ(Frame(), "frames:1");
    GameObject& object = animator->gameObject();
    Destroy(renderer);
    RunFrames(1, 0.02f);
    renderer = &object.AddComponent<SpriteRenderer>();
    RunFrames(6, 0.02f);
    EXPECT_EQ(Frame(), "frames:2") << "the new renderer shows the state's frame";
}

} // namespace
