#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "drive/driver.h"

/// The driver's command language. Each command registers itself, so a feature's commands live in a file of their own.
namespace pellor {

/// The words after a command's name, taken from the left. A missing or malformed one throws.
class CommandArguments {
 public:
  explicit CommandArguments(std::string_view text);

  bool Empty() const { return rest.empty(); }
  bool NumberIsNext() const;
  std::string Word();
  float Number();
  Vec2 Point();
  /// All that is left, spaces included.
  std::string Rest();

 private:
  std::string_view rest;
};

/// Adds its results to `answer`, or throws.
using Command = void (*)(Driver& driver, CommandArguments& arguments, Json& answer);

bool RegisterCommand(std::string_view name, Command command);
const Command& FindCommand(std::string_view name);

}  // namespace pellor

/// Defines a command, whose body has `driver`, `arguments` and `answer`.
#define DRIVE_COMMAND(name)                                                                                 \
  static void Command_##name(Driver&, CommandArguments&, Json&);                                            \
  [[maybe_unused]] static const bool kCommand_##name = RegisterCommand(#name, Command_##name);              \
  static void Command_##name([[maybe_unused]] Driver& driver, [[maybe_unused]] CommandArguments& arguments, \
                             [[maybe_unused]] Json& answer)
