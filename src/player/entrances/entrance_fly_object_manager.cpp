/*
 * Keeps a queue of deliveries and plays it as one step of the map's process. Starting a show
 * schedules each queued event 0.3 s after the one before, and each start takes an icon from the
 * pool and places it under its entrance. When the icon lands it goes back to the pool and the
 * event's `endAction` runs, which has to lead to `EndEntranceFlyEvent`. `Update` compares those
 * reports with the queue's size and closes the step.
 */
#include "player/entrances/entrance_fly_object_manager.h"

#include "engine/core/log.h"
#include "framework/flow/process_component.h"
#include "framework/resources/object_pool_component.h"
#include "framework/sound/sound_extension.h"

namespace pellor {
namespace {

constexpr char kPoolName[] = "EntranceFlyObjectPool";
constexpr float kStartInterval = 0.3f;

}  // namespace

EntranceFlyObjectManager& EntranceFlyObjectManager::Instance() {
  // A `Ref`, so that a new manager is made if the old one has died with its node.
  static Ref<EntranceFlyObjectManager> instance;
  if (!instance) {
    instance = GameManager::Root()->CreateChild("EntranceFlyObjectManager")->AddComponent<EntranceFlyObjectManager>();
  }
  return *instance;
}

void EntranceFlyObjectManager::RegisterEntranceFlyEvent(Owner owner, EntranceFlyObjectEvent event) {
  if (isShowingFlyObjectsAnim) return Schedule({std::move(owner), std::move(event)});
  // Inserting before the first lower priority keeps the list descending and equal priorities in
  // order of arrival. With 5, 3, 3 queued, a 4 goes after the 5, and another 3 goes last.
  const auto place =
      std::ranges::find_if(flyEvents, [&](const Registration& other) { return other.event.priority < event.priority; });
  flyEvents.insert(place, {std::move(owner), std::move(event)});
}

void EntranceFlyObjectManager::Init() {
  isShowingFlyObjectsAnim = false;
  flyCount = 0;
}

void EntranceFlyObjectManager::ShowEntranceFlyObjectsAnim() {
  if (flyEvents.empty()) return EndStep();
  isShowingFlyObjectsAnim = true;
  // A finish reported while no show ran must not end this one early.
  flyCount = finishedFlyCount = 0;
  for (const Registration& registration : flyEvents) Schedule(registration);
}

void EntranceFlyObjectManager::Schedule(const Registration& registration) {
  // The count is raised after use, so the starts fall at 0, 0.3 and 0.6 s.
  Delay(starts, flyCount++ * kStartInterval, [this, registration] { EntranceFlyObjectAnim(registration); });
}

void EntranceFlyObjectManager::EntranceFlyObjectAnim(const Registration& registration) {
  const EntranceFlyObjectEvent& event = registration.event;
  Node* object = nullptr;
  if (registration.owner.Alive() && event.targetEntance) {
    // The icon stands at its entrance's origin, and only its body is placed: both points are in the entrance's own
    // space, and placing the icon at the start as well would count the start twice.
    object = GameManager::ObjectPool->SpawnNow("NormalEntranceFlyObject", kPoolName, event.targetEntance.Get());
  }
  if (!object) {
    Log::Error("Fly Event is invalid");
    // An event that cannot be shown still counts as finished, or the step would wait for it
    // forever.
    return EndEntranceFlyEvent();
  }

  const Ref icon = object->GetComponent<NormalEntranceFlyObject>();
  flyObjects.push_back(icon);
  // The icon doubles what it is given: for a doubled 6 it gets 3, shows "+3" and then "+6".
  icon->OnInit(event.spriteKey, event.isDouble ? event.objectNum / 2 : event.objectNum);
  // The registration is captured by value, as the landing comes long after this call has returned.
  icon->onAllAnimComplete = [this, icon, registration] {
    // Leaves the list first, because `Update` counts a dead icon still listed there as a finish,
    // and this event reports its own.
    std::erase(flyObjects, icon);
    SoundExtension::PlayAudio(SoundType::SFX_itemget);
    Recycle(icon.Get());
    // With the owner gone `endAction` is skipped, so its report is made here.
    if (!registration.owner.Alive()) return EndEntranceFlyEvent();
    Invoke(registration.event.endAction);
  };
  Invoke(event.startAction);
  if (event.isDouble) {
    icon->ShowFlyToTargetAnim(event.startPos, event.endPos, nullptr, *icon->doubleTag);
  } else {
    icon->ShowFlyToTargetAnim(event.startPos, event.endPos);
  }
}

void EntranceFlyObjectManager::Recycle(NormalEntranceFlyObject* icon) {
  if (!icon) return;
  icon->OnRelease();
  GameManager::ObjectPool->Unspawn(kPoolName, icon->GetNode());
}

void EntranceFlyObjectManager::Update() {
  // An icon dies with its entrance, which will then never report back.
  finishedFlyCount += std::erase_if(flyObjects, [](const auto& icon) { return !icon; });
  if (isShowingFlyObjectsAnim && finishedFlyCount >= Count()) EndStep();
}

void EntranceFlyObjectManager::Clear() {
  // Pending starts are cancelled before the icons are recycled, so none can add another icon after
  // the step has ended.
  starts.Cancel();
  for (const Ref<NormalEntranceFlyObject>& icon : std::exchange(flyObjects, {})) Recycle(icon.Get());
  EndStep();
}

void EntranceFlyObjectManager::EndStep() {
  finishedFlyCount = 0;
  flyEvents.clear();
  isShowingFlyObjectsAnim = false;
  // Comes last, so that anything the end of the step sets off finds an empty queue and no show
  // running.
  GameManager::Process->EndProcess(ProcessType::EntranceFlyObjects);
}

}  // namespace pellor
