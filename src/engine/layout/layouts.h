#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/node.h"

/// Builds trees of nodes from layout files (docs/layouts.md). A new tree goes last under its parent, or under the
/// scene's root when there is none, and wakes once it is complete.
namespace pellor::Layouts {

/// Null for a layout that is missing or faulty; the log names the file, the line and the fault.
Node* Instantiate(std::string_view address, Node* parent);
/// Builds in a later frame, unless the owner has gone by then. Calls back with null on failure, as when the parent has
/// gone.
void InstantiateAsync(Owner owner, std::string address, Node* parent, std::function<void(Node*)> onBuilt);
/// Builds from XML text, which `name` stands for in messages.
Node* InstantiateText(std::string_view name, std::string_view xml, Node* parent);

}  // namespace pellor::Layouts
