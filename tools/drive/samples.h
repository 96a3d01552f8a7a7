#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "drive/driver.h"

/// Opens any form or reward panel over the home screen. A form that needs nothing is simply shown; one that needs user
/// data or a certain state has a sample, in the file of its feature under samples/.
namespace pellor {

bool RegisterSample(std::string_view form, void (*open)(Driver& driver));

/// Every name that `ShowSample` takes, in order.
std::vector<std::string> SampleNames();
/// Returns once the form is visible. Any other layout is built on top of everything.
void ShowSample(Driver& driver, const std::string& name);
/// Opens the home screen's panel again, as a return home does, so that the entrances on it read the state just set.
void ReopenHomePanel(Driver& driver);

}  // namespace pellor

/// Defines how to open a form, in a body that has `driver`.
#define DRIVE_SAMPLE(Form)                                                                  \
  static void Sample_##Form(Driver&);                                                       \
  [[maybe_unused]] static const bool kSample_##Form = RegisterSample(#Form, Sample_##Form); \
  static void Sample_##Form([[maybe_unused]] Driver& driver)
