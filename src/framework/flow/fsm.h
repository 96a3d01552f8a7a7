#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "framework/core/kestrum_component.h"
#include "framework/data/value_store.h"
#include "framework/game_manager.h"

/// State machines, whose states are classes.
namespace pellor {

class Fsm;

class FsmState {
 public:
  virtual ~FsmState() = default;

 protected:
  virtual void OnEnter() {}
  virtual void OnUpdate(float elapseSeconds, float realElapseSeconds) = 0;
  virtual void OnLeave() {}

  Fsm* fsm = nullptr;
  /// Owns the work of one stay in this state.
  Scope visit;

 private:
  friend class Fsm;
};

/// A state is made when it is first entered, and lasts as long as the machine. States share the machine's named values.
class Fsm : public ValueStore {
 public:
  /// Leaves the current state and enters the new one before it returns.
  template <class State>
  void ChangeState() {
    std::unique_ptr<FsmState>& state = states[TypeName<State>()];
    if (!state) state = std::make_unique<State>();
    Enter(TypeName<State>(), *state);
  }
  /// Empty until the first state is entered.
  std::string_view CurrentStateName() const { return currentName; }

  void Update(float elapseSeconds, float realElapseSeconds);
  void Stop();

 private:
  void Enter(std::string_view name, FsmState& state);

  std::map<std::string_view, std::unique_ptr<FsmState>> states;
  FsmState* current = nullptr;
  std::string_view currentName;
};

/// Holds the game's state machines by name. Whoever asks for one updates it.
class FsmComponent final : public KestrumComponent {
 public:
  Fsm& GetFsm(const std::string& name) { return machines[name]; }

 private:
  std::map<std::string, Fsm> machines;
};

/// Runs the machine whose states are the procedures: the flow from launch to the map and into levels. It has the last
/// turn of the frame, so a procedure sees what the frame's events and forms have done.
class ProcedureComponent final : public KestrumModule {
 public:
  template <class Procedure>
  void StartProcedure() {
    Machine().ChangeState<Procedure>();
  }
  std::string_view CurrentProcedureName() const { return Machine().CurrentStateName(); }

  int Priority() const override { return -2; }
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override {
    Machine().Update(elapseSeconds, realElapseSeconds);
  }
  void Shutdown() override { Machine().Stop(); }

 private:
  static Fsm& Machine() { return GameManager::Fsm->GetFsm("Procedure"); }
};

}  // namespace pellor
