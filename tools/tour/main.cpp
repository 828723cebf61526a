// vexmoor-tour: walks through the game as a player would and saves a picture of every scene and window that it
// reaches. It ends with a non-zero status when any stop of the walk found something wrong, a line each on the
// standard error.

#include "Tour.h"

#include "engine/core/Strings.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <iostream>

namespace vexmoor
{
namespace
{

Vector2 ParseScreenSize(const std::string& text)
{
    const auto sides = Split(text, 'x');
    const auto side = [&](size_t index) {
        const auto pixels = sides.size() == 2 ? ParseInt(sides[index]) : std::nullopt;
        if (!pixels || *pixels < 240 || *pixels > 8192)
            throw CLI::ValidationError("--size", fmt::format("'{}' is not WxH, each from 240 to 8192", text));
        return static_cast<float>(*pixels);
    };
    return {side(0), side(1)};
}

int Run(const TourOptions& options)
{
    std::filesystem::create_directories(options.Folder);
    Tour tour(options);
    TourTitleAndHub(tour);
    TourDeathmatch(tour);
    TourSurvival(tour);
    TourTraining(tour);
    TourServiceWindow(tour);
    TourLobby(tour);
    std::cout << fmt::format("{} pictures in {}", tour.Shots(), options.Folder.string());
    if (tour.Faults() > 0)
        std::cout << fmt::format("; {} faults", tour.Faults());
    std::cout << "\n";
    return tour.Faults() == 0 ? 0 : 1;
}

} // namespace
} // namespace vexmoor

int main(int argc, char** argv)
{
    using namespace vexmoor;
    TourOptions options;
    std::string folder;
    CLI::App app("Walks through the game by touches and saves a PNG of every scene and window.", "vexmoor-tour");
    app.add_option("DIR", folder, "Where the pictures go")->required();
    std::string language = "en";
    app.add_option("--language", language, "en or ru (en)")->check(CLI::IsMember({"en", "ru"}));
    app.add_option_function<std::string>(
           "--size", [&](const std::string& text) { options.ScreenSize = ParseScreenSize(text); },
           "The screen, WxH (1280x720)")
        ->type_name("WxH");
    CLI11_PARSE(app, argc, argv);
    options.Folder = std::filesystem::absolute(folder);
    options.Language = language == "ru" ? ELanguage::Russian : ELanguage::English;
    try
    {
        return Run(options);
    }
    catch (const std::exception& error)
    {
        std::cerr << "vexmoor-tour: " << error.what() << "\n";
        return 1;
    }
}
