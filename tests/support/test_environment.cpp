#include "support/test_environment.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "engine/engine.h"

namespace pellor {

std::filesystem::path SourceDirectory() { return EngineOptions::DefaultAssetDirectory().parent_path().parent_path(); }

TemporaryDirectory::TemporaryDirectory() {
  std::string pattern = std::filesystem::temp_directory_path() / "pellor-XXXXXX";
  if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make " + pattern);
  path = pattern;
}

TemporaryDirectory::~TemporaryDirectory() {
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

std::filesystem::path TemporaryDirectory::Write(const std::filesystem::path& name, std::string_view content) const {
  std::filesystem::create_directories((path / name).parent_path());
  std::ofstream(path / name, std::ios::binary) << content;
  return path / name;
}

LogCapture::LogCapture() {
  Log::SetPrintLevel(LogLevel::Warning);
  Log::OnLine().Add(this, [this](LogLevel level, const std::string& line) {
    lines.push_back(line);
    if (level >= LogLevel::Error) errors.push_back(line);
  });
}

bool LogCapture::Contains(std::string_view part) const {
  return std::ranges::any_of(lines, [&](const std::string& line) { return line.find(part) != std::string::npos; });
}

}  // namespace pellor
