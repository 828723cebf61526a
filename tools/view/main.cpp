/*
 * Turns the command line into a Shot, has a Studio take the picture and saves it as a PNG. The
 * subject or recipe is laid down first as JSON and the options are set over it, so the command
 * line wins. Any failure on the way is thrown and ends in main as a message and a status of 1.
 */
#include "Studio.h"
#include "engine/core/Files.h"
#include "engine/core/JsonMapping.h"

namespace vexmoor
{
namespace
{

constexpr std::string_view Usage = R"(usage: vexmoor-view SUBJECT OUT.png [option=value ...]
SUBJECT is the resource path of a template, scene or mesh, a folder ("Weapons/"), or a recipe ("Icons/Gun.picture").
  yaw=215 pitch=18 fov=30 target=x,y,z span=metres   frame the subject (fov=0: no perspective)
  from=x,y,z with yaw= pitch= or target=             stand in the scene as a player does
  size=1280,720 ground=Grass background=#00000000 sun=45,30,0 time=0.2 hide=A,B show=C quality=Medium
)";

// Commas make a list, and each piece that parses as a number becomes one: "1280,720" gives two
// numbers, "Grass" a string. The keys hide and show take lists, so a single name is wrapped as
// well.
Json ParseValue(std::string_view key, std::string_view text)
{
    Json::Array values;
    for (const std::string_view piece : Split(text, ','))
        values.push_back(ParseDouble(piece) ? Json::Parse(piece) : Json(std::string(piece)));
    return values.size() > 1 || key == "hide" || key == "show" ? Json(values) : values.front();
}

/// A recipe's picture is an icon unless it says otherwise, and may build on another recipe.
Json ReadRecipe(const Resources& resources, const std::string& fileName, int depth = 0)
{
    // A recipe that extends itself is caught by depth, not by name, so a chain of more than 8
    // extensions fails in the same way.
    constexpr int DeepestExtension = 8;
    const auto text = resources.ReadFile(fileName);
    if (!text || depth > DeepestExtension)
        throw DataError(fileName + (text ? ": it extends itself" : ": there is no such file"));
    const Json own = Json::Parse(*text, fileName);
    const Json* base = own.Find("extends");
    // The built-in defaults enter only at the end of the chain; each recipe on the way back
    // overrides what it builds on. The "extends" key is left out, as it is no field of a shot.
    Json recipe = base ? ReadRecipe(resources, base->AsString() + ".picture", depth + 1)
                       : Json::Parse(R"({"size": 256, "oversampling": 2, "background": "#00000000"})");
    for (const auto& [key, value] : own.AsObject())
        if (key != "extends")
            recipe.Set(key, value);
    return recipe;
}

// Writes a make rule beside the picture, naming each file read as something it depends on. Spaces
// in names are escaped, since a bare one would separate two files.
void WriteDependencies(const Resources& resources, const std::string& output)
{
    std::string rule = ReplaceAll(output, " ", "\\ ") + ":";
    for (const std::string& file : resources.FilesRead())
        rule += " " + ReplaceAll(file, " ", "\\ ");
    WriteFile(output + ".d", rule + "\n");
}

void View(const std::string& subject, const std::string& output, std::span<char*> options)
{
    std::vector<std::string> roots = Resources::ShippedRoots();
    roots.push_back(ProgramFolder() / "fixtures");
    Resources resources(roots);

    Json recipe = subject.ends_with(".picture") ? ReadRecipe(resources, subject) : Json::Object{{"subject", subject}};
    bool isBuildStep = false;
    // Only the first equals sign splits an option, so a value may contain others.
    for (const std::string_view option : options)
        if (const size_t equals = option.find('='); equals != std::string_view::npos)
            recipe.Set(option.substr(0, equals), ParseValue(option.substr(0, equals), option.substr(equals + 1)));
        else if (option == "--depfile")
            isBuildStep = true;
        else
            throw std::invalid_argument(fmt::format("{}: expected option=value", option));

    Studio studio(resources, FromJson<Shot>(recipe, {.Source = subject, .Library = &resources, .Strict = true}));
    studio.Take().SavePng(output);
    // This has to follow the picture, because taking it reads files that belong in the rule.
    if (isBuildStep)
        WriteDependencies(resources, output);
    else if (!subject.ends_with('/'))
        fmt::print("{} triangles drawn\n", studio.TrianglesDrawn());
}

} // namespace
} // namespace vexmoor

int main(int count, char** arguments)
{
    // The count includes the program's own name, so 3 means a subject and an output. Wrong usage
    // returns 2, to tell it from a failed picture.
    if (count < 3)
    {
        fmt::print(stderr, "{}", vexmoor::Usage);
        return 2;
    }
    try
    {
        vexmoor::View(arguments[1], arguments[2], {arguments + 3, arguments + count});
        return 0;
    }
    catch (const std::exception& error)
    {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
