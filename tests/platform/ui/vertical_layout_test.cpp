#include <gtest/gtest.h>

#include "platform/core/game_object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/vertical_layout.h"
#include "support/engine_test.h"

namespace {

using namespace platform;

/// A column of three children 70, 40 and 70 tall, 20 apart.
class VerticalLayoutTest : public testing_support::EngineTest {
protected:
    VerticalLayoutTest() {
        column = &GameObject::Create("Column");
        column->AddComponent<RectTransform>().setSizeDelta({300.0f, 400.0f});
        for (float height : {70.0f, 40.0f, 70.0f}) {
            GameObject& child = GameObject::Create("Child", &column->transform());
            RectTransform& layout = child.AddComponent<RectTransform>();
            layout.setAnchors({0.5f, 0.5f});
            layout.setAnchoredPosition({15.0f, 999.0f});
            layout.setSizeDelta({200.0f, height});
            children.push_back(&child);
        }
        column->AddComponent<VerticalLayout>().spacing = 20.0f;
    }

    float Y(int child) const { return children[static_cast<size_t>(child)]->GetComponent<RectTransform>()->anchoredPosition().y; }

    GameObject* column = nullptr;
    std::vector<GameObject*> children;
};

TEST_F(VerticalLayoutTest, TheShownChildrenStandCentredOneUnderTheOtherAndAHiddenOneLeavesNoGap) {
    EXPECT_FLOAT_EQ(Y(0), 75.0f);
    EXPECT_FLOAT_EQ(Y(1), 0.0f);
    EXPECT_FLOAT_EQ(Y(2), -75.0f);
    EXPECT_FLOAT_EQ(children[0]->GetComponent<RectTransform>()->anchoredPosition().x, 15.0f) << "across, each keeps its place";

    children[1]->SetActive(false);
    RunFrames(1);
    EXPECT_FLOAT_EQ(Y(0), 45.0f);
    EXPECT_FLOAT_EQ(Y(2), -45.0f);

    children[1]->SetActive(true);
    children[0]->SetActive(false);
    RunFrames(1);
    EXPECT_FLOAT_EQ(Y(1), 45.0f);
    EXPECT_FLOAT_EQ(Y(2), -30.0f);
}

} // namespace
