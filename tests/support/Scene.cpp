/*
 * Runs MEL in the host's session and turns the results into plain C++ values, Maya handles or
 * exceptions. The typed queries pass a whole script through `evaluate`, while calls such as `get`,
 * `set` and `goTo` hand a command its arguments directly, with no script to quote them in. The
 * session outlives any one Scene, so it is reset at both ends of a Scene's life. State holds the
 * workspace and the two stream captures, and its lifetime encloses both resets.
 */
#include "support/Scene.h"

#include "graph/Plugins.h"
#include "mel/Lookup.h"
#include "mel/Objects.h"
#include "mel/Script.h"
#include "mel/Session.h"
#include "mel/modules/Modules.h"
#include "support/CapturedStream.h"

#include <maya/MFnMesh.h>
#include <maya/MPointArray.h>

#include <cstdlib>
#include <fstream>
#include <iostream>

namespace support {

namespace fs = std::filesystem;
namespace language = host::mel;

namespace {

constexpr std::size_t QuotedScriptLength = 200;

fs::path makeTemporaryFolder()
{
    // mkdtemp writes the name it chose over the X's, so the pattern has to be a writable string.
    std::string pattern = fs::temp_directory_path() / "scene-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("Cannot make the folder " + pattern);
    return fs::canonical(pattern);
}

// Adds the start of the script to the error, at most 200 characters of it, so that a failure can
// be traced to one of a test's many scripts.
language::Value evaluate(const std::string& script)
{
    try {
        return language::execute(script);
    } catch (const language::Error& error) {
        throw std::runtime_error(error.describe() + "\nin: " + script.substr(0, QuotedScriptLength));
    }
}

} // namespace

// The folder comes first, so a failure to make it throws before either stream is captured.
struct Scene::State {
    fs::path workspace = makeTemporaryFolder();
    CapturedStream output{stdout, std::cout};
    CapturedStream errors{stderr, std::cerr};
};

Scene::Scene() : m_state(std::make_unique<State>())
{
    language::resetSession();
    language::openWorkspace(m_state->workspace);
}

Scene::~Scene()
{
    // This has to come while the streams are still captured and the workspace still exists, so
    // that what is printed during the reset can be shown with the rest.
    language::resetSession();
    // The count is above 0 when an exception is unwinding the scene, and the output may then help
    // to explain it.
    if (std::uncaught_exceptions() > 0 || std::getenv("SHOW_OUTPUT"))
        showOutputAtEnd();
    // With an error code to fill, a folder that can't be removed doesn't throw out of the
    // destructor.
    std::error_code ignored;
    fs::remove_all(m_state->workspace, ignored);
}

void Scene::loadPlugin(const std::string& engine)
{
    loadModule(buildFolder() / "plug-ins" / engine / "talvex.so");
}

void Scene::loadModule(const fs::path& file)
{
    language::loadModule(file);
}

void Scene::mel(const std::string& script)
{
    evaluate(script);
}

void Scene::sourceExample(const std::string& name)
{
    try {
        language::runFile(repository() / "examples" / (name + ".mel"));
    } catch (const language::Error& error) {
        throw std::runtime_error(error.describe());
    }
}

// A script that runs through is itself the failure here, and throws.
std::string Scene::melError(const std::string& script)
{
    try {
        language::execute(script);
    } catch (const language::Error& error) {
        return error.what();
    }
    throw std::runtime_error("No error in: " + script.substr(0, QuotedScriptLength));
}

int Scene::integer(const std::string& script)
{
    return language::integerFrom(evaluate(script));
}

double Scene::number(const std::string& script)
{
    return language::numberFrom(evaluate(script));
}

std::string Scene::text(const std::string& script)
{
    const language::Value result = evaluate(script);
    // An array of one is unwrapped first, so a command that returns {"wall"} reads the same as one
    // that returns "wall".
    return (result.isArray() && result.size() == 1 ? result.element(0) : result).toString();
}

MVector Scene::vector(const std::string& script)
{
    const std::vector<double> result = numbers(script);
    if (result.size() != 3)
        throw std::runtime_error("No three numbers from: " + script);
    return {result[0], result[1], result[2]};
}

std::vector<int> Scene::integers(const std::string& script)
{
    return evaluate(script).toInts();
}

std::vector<double> Scene::numbers(const std::string& script)
{
    return evaluate(script).toFloats();
}

std::vector<std::string> Scene::texts(const std::string& script)
{
    return evaluate(script).toStrings();
}

double Scene::get(const std::string& plugName)
{
    return language::numberFrom(language::call("getAttr", {plugName}));
}

void Scene::set(const std::string& plugName, double value)
{
    language::call("setAttr", {plugName, value});
}

bool Scene::exists(const std::string& name)
{
    return language::call("objExists", {name}).toBool();
}

std::string Scene::sourceOf(const std::string& plugName)
{
    const host::Plug source = language::lookUpPlug(plugName).source();
    return source ? source.name() : "";
}

void Scene::goTo(double frame)
{
    language::call("currentTime", {frame});
    language::call("refresh");
}

void Scene::play(int first, int last)
{
    // No frame is skipped, which matters to a simulation that builds on the frame before. Nothing
    // happens when `first` is above `last`.
    for (int frame = first; frame <= last; ++frame)
        goTo(frame);
}

MObject Scene::node(const std::string& name)
{
    return language::nodeNamed(name);
}

MDagPath Scene::path(const std::string& name)
{
    return language::pathNamed(name);
}

MPlug Scene::plug(const std::string& name)
{
    return language::plugNamed(name);
}

MObject Scene::data(const std::string& plugName)
{
    return host::toMObject(language::lookUpPlug(plugName).instance().value().data());
}

std::vector<MPoint> Scene::meshPoints(const std::string& name)
{
    MPointArray points;
    // A dot marks a plug, whose mesh data has no place in the hierarchy and so no world space. A
    // bare name is looked up as a shape.
    if (name.find('.') == std::string::npos)
        MFnMesh(language::shapeNamed(name)).getPoints(points, MSpace::kWorld);
    else
        MFnMesh(data(name)).getPoints(points);
    return itemsOf(points);
}

MPxData* Scene::rawPluginData(const std::string& plugName)
{
    // The content belongs to the data object, so callers must not delete it. `pluginData` casts it
    // without a check and relies on the caller to name the right class.
    const auto* held = host::objectAs<host::PluginData>(data(plugName));
    return held ? &held->content() : nullptr;
}

const fs::path& Scene::workspace() const
{
    return m_state->workspace;
}

std::string Scene::readFile(const fs::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

fs::path Scene::writeFile(const std::string& name, const std::string& content) const
{
    const fs::path file = workspace() / name;
    fs::create_directories(file.parent_path());
    if (!(std::ofstream(file, std::ios::binary) << content))
        throw std::runtime_error("Cannot write " + file.string());
    return file;
}

std::string Scene::takeOutput()
{
    return m_state->output.take();
}

std::string Scene::takeErrors()
{
    return m_state->errors.take();
}

void Scene::showOutputAtEnd()
{
    m_state->output.showAtEnd();
    m_state->errors.showAtEnd();
}

} // namespace support
