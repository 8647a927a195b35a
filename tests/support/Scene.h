#pragma once

#include <maya/MDagPath.h>
#include <maya/MObject.h>
#include <maya/MPlug.h>
#include <maya/MPoint.h>
#include <maya/MVector.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class MPxData;

namespace support {

/// A fresh scene in a temporary workspace, for tests and benchmarks. One exists at a time.
/// Whatever goes wrong, a MEL error above all, is thrown as a std::exception that says why.
class Scene {
public:
    Scene();
    ~Scene();

    /// Loads the plug-in as built for an engine, "bullet" or "physx", until the scene ends.
    void loadPlugin(const std::string& engine = "bullet");
    void loadModule(const std::filesystem::path& file);

    void mel(const std::string& script);
    /// Runs examples/<name>.mel, which builds its scene without playing it.
    void sourceExample(const std::string& name);
    /// Runs a script that must fail, and gives the reason.
    std::string melError(const std::string& script);

    // The result of a script's last command or expression.
    int integer(const std::string& script);
    double number(const std::string& script);
    std::string text(const std::string& script);
    MVector vector(const std::string& script);
    std::vector<int> integers(const std::string& script);
    std::vector<double> numbers(const std::string& script);
    std::vector<std::string> texts(const std::string& script);

    /// `getAttr` and `setAttr` of a number.
    double get(const std::string& plugName);
    void set(const std::string& plugName, double value);
    bool exists(const std::string& name);
    /// The plug that feeds this one, as "node.attribute", or nothing.
    std::string sourceOf(const std::string& plugName);

    /// `currentTime`, then `refresh`.
    void goTo(double frame);
    /// Visits each frame from `first` to `last`, both included.
    void play(int first, int last);

    MObject node(const std::string& name);
    MDagPath path(const std::string& name);
    MPlug plug(const std::string& name);
    /// Evaluates a plug that holds data: a mesh, a surface, an array.
    MObject data(const std::string& plugName);
    /// Of a mesh shape or its transform, in world space; of a mesh plug ("node.attribute"), as they stand.
    std::vector<MPoint> meshPoints(const std::string& name);

    /// Evaluates a plug that holds a plug-in's data; null if it holds none.
    template <typename Data>
    Data* pluginData(const std::string& plugName)
    {
        return static_cast<Data*>(rawPluginData(plugName));
    }

    const std::filesystem::path& workspace() const;
    /// Writes a file into the workspace, with its folders, and gives its full path.
    std::filesystem::path writeFile(const std::string& name, const std::string& content) const;
    /// All of a file, byte for byte; empty when there is none.
    static std::string readFile(const std::filesystem::path& file);
    static std::filesystem::path repository();
    static std::filesystem::path buildFolder();

    /// What went to standard output, or standard error, since the scene began or the last such call.
    std::string takeOutput();
    std::string takeErrors();

protected:
    /// Both streams are held back while the scene lives, and dropped unless this is called or SHOW_OUTPUT is set.
    void showOutputAtEnd();

private:
    MPxData* rawPluginData(const std::string& plugName);

    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace support
