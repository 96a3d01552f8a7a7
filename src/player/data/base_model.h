#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/object.h"
#include "engine/core/singleton.h"
#include "player/data/record_format.h"

namespace pellor {

/// The side of a model that deals with the preference store.
class LocalModel : public Object {
 public:
  const std::string& PrefName() const { return prefName; }
  virtual std::string Serialize() const = 0;

  /// Rewrites the whole record and flushes.
  void SaveToLocal() const { SetString(prefName, Serialize()); }
  /// Deletes the stored record. The one in memory stays.
  void ClearData() const { DeleteKey(prefName); }

 protected:
  explicit LocalModel(std::string_view recordName) : prefName("Player." + std::string(recordName)) {}

  /// Sets a member of the record and saves.
  template <class T>
  void Store(T& member, std::type_identity_t<T> value) {
    member = std::move(value);
    SaveToLocal();
  }
  /// The same, but only when the value differs; says whether it did.
  template <class T>
  bool Change(T& member, std::type_identity_t<T> value) {
    if (member == value) return false;
    Store(member, std::move(value));
    return true;
  }

  /// Logs the faults and keeps the text under a key of its own, where the next save does not overwrite it. A record
  /// `restored` from the last good copy is saved in its place.
  void SetAside(std::string_view text, const RecordFormat::Faults& faults,
                const std::optional<std::string>& restored = {}) const;
  /// The stored text as the last good copy of the store holds it.
  std::optional<std::string> TextInCopy() const;

  /// Single values under keys of their own. Every setter flushes.
  static bool HasKey(std::string_view name);
  static void DeleteKey(std::string_view name);
  static std::string GetString(std::string_view name, std::string_view defaultValue = {});
  static void SetString(std::string_view name, std::string_view value);
  static bool GetBool(std::string_view name, bool defaultValue);
  static void SetBool(std::string_view name, bool value);
  static int GetInt(std::string_view name, int defaultValue);
  static void SetInt(std::string_view name, int value);
  static float GetFloat(std::string_view name, float defaultValue);
  static void SetFloat(std::string_view name, float value);
  static DateTime GetDateTime(std::string_view name);
  static void SetDateTime(std::string_view name, DateTime value);

 private:
  std::string prefName;
};

/// A singleton over one saved record, a struct with `SAVED_MEMBERS`. The record is read on first use from the key
/// "Player." plus its type's name. Whoever changes `Data` calls `SaveToLocal`.
template <class Model, class Record, class Storage = LocalModel>
class BaseModel : public Storage {
 public:
  static Model& Instance() { return Singleton<Model>(); }

  /// The record as stored; `Data` stays as it is. A text that does not read gives way to the last good copy's, when
  /// that reads, rather than to the defaults: a level, a paid reward or a league seat is not forgotten.
  Record GetLocalModel() const {
    const std::string text = Storage::GetString(this->PrefName());
    RecordFormat::Faults faults;
    Record record = RecordFormat::Deserialize<Record>(text, faults);
    if (faults.empty()) return record;
    if (std::optional<std::string> copied = this->TextInCopy(); copied && *copied != text) {
      RecordFormat::Faults copyFaults;
      Record restored = RecordFormat::Deserialize<Record>(*copied, copyFaults);
      if (copyFaults.empty()) {
        this->SetAside(text, faults, copied);
        return restored;
      }
    }
    this->SetAside(text, faults);
    return record;
  }
  std::string Serialize() const override { return RecordFormat::Serialize(Data); }
  Record Deserialize(std::string_view content) const {
    RecordFormat::Faults faults;
    Record record = RecordFormat::Deserialize<Record>(content, faults);
    if (!faults.empty()) this->SetAside(content, faults);
    return record;
  }
  Record& EditorData() { return Data; }

  Record Data;

 protected:
  BaseModel() : Storage(TypeName<Record>()), Data(GetLocalModel()) {}
};

}  // namespace pellor
