#pragma once

#include <filesystem>

#include "engine/render/texture.h"

/// Pictures on disk. Both functions throw, naming the file and the fault, and may run on any thread.
namespace pellor {

/// QOI or PNG.
Bitmap ReadPicture(const std::filesystem::path& file);
void WritePng(const Bitmap& bitmap, const std::filesystem::path& file);

}  // namespace pellor
