// Visible windows: parent, bounds, visibility and enabled state, reparenting, and
// children that stop existing with their parent. On Windows these are real
// windows (under Wine they need an X display: run under xvfb-run).
#include "platform/Window.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <stdexcept>

#include "platform/MessageWindow.h"

namespace lumora::platform {

// Beside Bounds, where the assertions' argument-dependent lookup finds them.
bool operator==(const Bounds& a, const Bounds& b) {
  // Field by field; the tests compare read-back bounds against Bounds{} for windows that no longer
  // exist.
  return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height;
}

// Lets gtest print both sides of a failed Bounds comparison.
std::ostream& operator<<(std::ostream& out, const Bounds& b) {
  return out << "{" << b.left << ", " << b.top << ", " << b.width << ", " << b.height << "}";
}

namespace {

class WindowTest : public testing::Test {
 protected:
  // The top-level window has parent 0 and starts hidden; if it cannot be made, GTEST_SKIP in SetUp
  // skips the test body, so no body runs with a null top_.
  void SetUp() override {
    try {
      top_ = std::make_unique<Window>(0, Bounds{10, 10, 640, 480}, "Lumora test", false);
    } catch (const std::runtime_error& e) {
      GTEST_SKIP() << "no top-level window (Wine needs an X display): " << e.what();
    }
  }

  std::unique_ptr<Window> top_;
};

TEST_F(WindowTest, ANewWindowKeepsWhatItWasMadeWith) {
  const Window child(top_->Id(), Bounds{5, 6, 100, 80}, "child", true);
  EXPECT_TRUE(WindowExists(top_->Id()));
  EXPECT_EQ(WindowParent(top_->Id()), 0u);
  EXPECT_EQ(WindowParent(child.Id()), top_->Id());
  EXPECT_EQ(WindowBounds(child.Id()), (Bounds{5, 6, 100, 80}));
  EXPECT_TRUE(IsWindowEnabled(child.Id()));
  EXPECT_NE(child.Id(), top_->Id());
}

TEST_F(WindowTest, AChildIsVisibleOnlyWhenItsAncestorsAre) {
  // Both are made visible, yet each reads as hidden while an ancestor is hidden: showing top_
  // shows the grandchild, and hiding child hides it again while top_ stays shown.
  const Window child(top_->Id(), Bounds{0, 0, 50, 50}, "", true);
  const Window grandchild(child.Id(), Bounds{0, 0, 10, 10}, "", true);
  EXPECT_FALSE(IsWindowVisible(top_->Id()));
  EXPECT_FALSE(IsWindowVisible(grandchild.Id()));
  EXPECT_TRUE(ShowWindow(top_->Id(), true));
  EXPECT_TRUE(IsWindowVisible(grandchild.Id()));
  EXPECT_TRUE(ShowWindow(child.Id(), false));
  EXPECT_FALSE(IsWindowVisible(grandchild.Id()));
  EXPECT_TRUE(IsWindowVisible(top_->Id()));
}

TEST_F(WindowTest, ChangesReadBack) {
  const Window child(top_->Id(), Bounds{0, 0, 50, 50}, "", false);
  const struct {
    Bounds set;
    Bounds read;
  } moves[] = {
      {{-3, 7, 200, 1}, {-3, 7, 200, 1}},
      {{4, 5, -6, -7}, {4, 5, 0, 0}},  // no negative sizes
  };
  // A negative position is kept, as is a height of 1, but a negative width or height reads back as
  // 0.
  for (const auto& move : moves) {
    EXPECT_TRUE(SetWindowBounds(child.Id(), move.set));
    EXPECT_EQ(WindowBounds(child.Id()), move.read);
  }
  EXPECT_TRUE(EnableWindow(child.Id(), false));
  EXPECT_FALSE(IsWindowEnabled(child.Id()));
  EXPECT_TRUE(EnableWindow(child.Id(), true));
  EXPECT_TRUE(IsWindowEnabled(child.Id()));
}

TEST_F(WindowTest, ReparentingMovesAChildAndRefusesCycles) {
  const Window first(top_->Id(), Bounds{0, 0, 300, 300}, "", true);
  const Window second(top_->Id(), Bounds{300, 0, 300, 300}, "", true);
  const Window child(first.Id(), Bounds{10, 20, 30, 40}, "", true);
  // The child keeps its bounds values across the move; after that, making second a child of its
  // own descendant or of itself must fail and leave its parent as it was.
  EXPECT_TRUE(SetWindowParent(child.Id(), second.Id()));
  EXPECT_EQ(WindowParent(child.Id()), second.Id());
  EXPECT_EQ(WindowBounds(child.Id()), (Bounds{10, 20, 30, 40}));
  EXPECT_FALSE(SetWindowParent(second.Id(), child.Id()));  // into its own child
  EXPECT_FALSE(SetWindowParent(second.Id(), second.Id()));
  EXPECT_EQ(WindowParent(second.Id()), top_->Id());
}

TEST_F(WindowTest, DestroyingAWindowEndsItsDescendants) {
  auto child = std::make_unique<Window>(top_->Id(), Bounds{0, 0, 50, 50}, "", true);
  const Window grandchild(child->Id(), Bounds{0, 0, 10, 10}, "", true);
  const Window sibling(top_->Id(), Bounds{50, 0, 50, 50}, "", true);
  const WindowId childId = child->Id();
  // Resetting child destroys its window and the grandchild's, though the grandchild object lives
  // on; both ids then answer like missing windows.
  child.reset();
  for (const WindowId gone : {childId, grandchild.Id()}) {
    EXPECT_FALSE(WindowExists(gone));
    EXPECT_EQ(WindowParent(gone), 0u);
    EXPECT_EQ(WindowBounds(gone), Bounds{});
  }
  // grandchild and sibling are destroyed at the end of the scope, after their windows are gone, so
  // Window's destructor must cope with a window that no longer exists.
  EXPECT_TRUE(WindowExists(sibling.Id()));
  top_.reset();  // destroys sibling's window under its still living object
  EXPECT_FALSE(WindowExists(sibling.Id()));
}

TEST(WindowFunctionsTest, AMissingWindowAnswersFalseAndZero) {
  // A MessageWindow with a null callback, destroyed at the block's end, leaves an id that once
  // named a window; that id and id 0 must both get false or zero from every function below.
  WindowId gone = 0;
  {
    const MessageWindow window(nullptr);
    gone = window.Id();
  }
  for (const WindowId missing : {WindowId{0}, gone}) {
    SCOPED_TRACE(missing);
    EXPECT_FALSE(WindowExists(missing));
    EXPECT_EQ(WindowParent(missing), 0u);
    EXPECT_FALSE(SetWindowParent(missing, 0));
    EXPECT_EQ(WindowBounds(missing), Bounds{});
    EXPECT_FALSE(SetWindowBounds(missing, Bounds{1, 2, 3, 4}));
    EXPECT_FALSE(ShowWindow(missing, true));
    EXPECT_FALSE(IsWindowVisible(missing));
    EXPECT_FALSE(EnableWindow(missing, true));
    EXPECT_FALSE(IsWindowEnabled(missing));
  }
}

TEST(WindowFunctionsTest, AChildOfAMissingParentIsRefused) {
  WindowId gone = 0;
  {
    const MessageWindow window(nullptr);
    gone = window.Id();
  }
  // Making a child under a parent that no longer exists throws rather than creating a window.
  EXPECT_THROW(Window(gone, Bounds{}, "", false), std::runtime_error);
}

}  // namespace
}  // namespace lumora::platform
