// What the player has earned, as saved after each frame: a sudden death must find on disk the last line written here.
#include <cstdio>

#include "drive/commands.h"
#include "engine/core/log.h"
#include "platform/platform.h"
#include "platform/storage/preferences.h"
#include "player/records/item_model.h"
#include "player/records/level_model.h"

namespace pellor {
namespace {

/// The stored text as `pref` answers it.
std::string SavedText(const LocalModel& model) {
  const Preferences& preferences = Preferences::Instance();
  const std::string& key = model.PrefName();
  return (preferences.HasKey(key) ? Json(preferences.GetString(key)) : Json()).dump();
}

/// Runs after each frame's commit, and asks to run after the next.
class Journal {
 public:
  void operator()() {
    std::string line;
    for (const LocalModel* model : {static_cast<const LocalModel*>(&LevelModel::Instance()),
                                    static_cast<const LocalModel*>(&ItemModel::Instance())}) {
      const std::string saved = SavedText(*model);
      if (saved != "null" && Json(model->Serialize()).dump() != saved) {
        Log::Error("{0} shows what is not saved", model->PrefName());
      }
      line += ' ' + saved;
    }
    // In one write, so that a kill leaves no half line.
    if (line != last) std::fputs(("saved" + line + '\n').c_str(), stderr);
    last = std::move(line);
    Platform::Instance().AfterCommit(*this);
  }

 private:
  std::string last;
};

}  // namespace

DRIVE_COMMAND(journal) { Platform::Instance().AfterCommit(Journal()); }

}  // namespace pellor
