/*
 * Plays fly objects that belong to entrance nodes as one step of the process queue, and checks the
 * order they start in and that the step lets go of the queue. A test registers its events first
 * and then calls RunStep; each event's end callback reports back to the manager, and a process
 * count of 0 shows that the step is over.
 */
#include "framework/flow/process_component.h"
#include "player/entrances/entrance_fly_object_manager.h"
#include "support/rewards_fixture.h"

namespace pellor {
namespace {

using namespace testing;

class EntranceFlightsTest : public RewardsTest, public Object {
 protected:
  static EntranceFlyObjectManager& Flights() { return EntranceFlyObjectManager::Instance(); }

  Node* Register(int amount, int priority, bool isDouble = false) {
    Node* entrance = Node::Root()->CreateChild("Entrance");
    // The amount serves as the event's name in started, so the tests give each event a different
    // one.
    const auto start = [this, amount] { started.push_back(amount); };
    const auto end = [] { Flights().EndEntranceFlyEvent(); };
    Flights().RegisterEntranceFlyEvent(
        this, {"TotalItemAtlas[Star]", amount, priority, {250, 0}, {0, 0}, entrance, start, end, isDouble});
    return entrance;
  }
  void RunStep() {
    GameManager::Process->Register(this, ProcessType::EntranceFlyObjects, 1,
                                   [] { Flights().ShowEntranceFlyObjectsAnim(); });
    GameManager::Process->ExecuteProcess();
  }

  std::vector<int> started;
};

TEST_F(EntranceFlightsTest, PlayByPriorityAndEndTheStepTogether) {
  const Node* single = Register(1, 21);
  const Node* several = Register(5, 30);
  Register(8, 21, true);
  RunStep();
  RunSeconds(0.4f);
  // Priority 30 goes before 21. The double event of 8 shares priority 21 but has not started by
  // now.
  EXPECT_THAT(started, ElementsAre(5, 1));
  EXPECT_THAT(Texts(*several->GetComponentInChildren<EntranceFlyObject>()), ElementsAre("+5"));
  EXPECT_THAT(Texts(*single->GetComponentInChildren<EntranceFlyObject>()), IsEmpty());
  RunSeconds(1);
  EXPECT_EQ(GameManager::Process->Count(), 1);
  RunSeconds(2);
  EXPECT_EQ(GameManager::Process->Count(), 0);
  EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(EntranceFlightsTest, AnEntranceThatVanishesDoesNotHoldUpTheMap) {
  ExpectError("Fly Event is invalid");
  Node* midFlight = Register(1, 1);
  // This entrance is gone before the step starts and causes the one logged error. The other
  // vanishes in mid-flight, which logs nothing, and the step ends all the same.
  Register(2, 1)->Destroy();
  RunStep();
  RunSeconds(0.5f);
  midFlight->Destroy();
  RunFrames(3);
  EXPECT_THAT(log.errors, ElementsAre(HasSubstr("Fly Event is invalid")));
  EXPECT_EQ(GameManager::Process->Count(), 0);
}

}  // namespace
}  // namespace pellor
