#include "host/Player.h"

#include "mel/Script.h"
#include "mel/Session.h"

#include <unistd.h>

#include <cstdio>

namespace host {
namespace {

class ProgressLine {
public:
    ProgressLine() = default;
    ProgressLine(const ProgressLine&) = delete;
    ~ProgressLine() { rewrite(""); }

    void show(double frame, double last) const
    {
        rewrite("Frame " + mel::Value(frame).toString() + " of " + mel::Value(last).toString());
    }

private:
    /// Leaves the cursor at the start, so that a script's own output writes over the line.
    void rewrite(const std::string& text) const
    {
        if (m_isTerminal)
            std::fprintf(stderr, "\033[K%s\r", text.c_str());
    }

    bool m_isTerminal = isatty(STDERR_FILENO) != 0;
};

} // namespace

void playRange(FrameWriter& writer)
{
    const mel::Playback playback = mel::session().playback;
    const double first = playback.first.as(MTime::uiUnit());
    const double last = playback.last.as(MTime::uiUnit());
    // A step such as 0.1 must not lose the last frame to rounding.
    const double slack = playback.step * 1e-6;

    const ProgressLine progress;
    for (double steps = 0; first + steps * playback.step <= last + slack; ++steps) {
        const double frame = first + steps * playback.step;
        progress.show(frame, last);
        mel::call("currentTime", {frame});
        mel::call("refresh");
        writer.write(frame);
    }
}

void showCurrentFrame(FrameWriter& writer)
{
    mel::call("refresh");
    writer.write(mel::call("currentTime", {"-query"}).toFloat());
}

} // namespace host
