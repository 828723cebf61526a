#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vexmoor
{

/// None when it is no readable file.
std::optional<std::string> ReadFile(const std::filesystem::path& file);
/// Replaces the file in one step, making its folders first. Throws when it cannot.
void WriteFile(const std::filesystem::path& file, std::string_view bytes);
/// The folder that holds the running program.
std::filesystem::path ProgramFolder();

} // namespace vexmoor
