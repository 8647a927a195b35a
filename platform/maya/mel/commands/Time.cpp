/*
 * Keeps the playback range, step and current time, and measures elapsed time for scripts.
 * RangeEnds ties each flag to its member of Playback, and both the query and the edit walk that
 * table, whose order is also the order the times must keep. Frames are read and returned in the
 * interface's time unit.
 */
#include "graph/Scene.h"
#include "mel/Command.h"
#include "mel/Session.h"

#include <chrono>
#include <cmath>

namespace host::mel {
namespace {

struct RangeEnd {
    std::string_view flag;
    MTime Playback::*time;
};

/// In the order that the four must keep.
constexpr RangeEnd RangeEnds[] = {{"animationStartTime", &Playback::animationStart},
                                  {"minTime", &Playback::first},
                                  {"maxTime", &Playback::last},
                                  {"animationEndTime", &Playback::animationEnd}};

MTime uiTime(double frames)
{
    // NaN would make the comparisons in moveRangeEnd false and so slip past the ordering.
    if (!std::isfinite(frames))
        fail("A time must be a finite number.");
    return {frames, MTime::uiUnit()};
}

Value queryPlayback(const Arguments& arguments)
{
    for (const RangeEnd& end : RangeEnds)
        if (arguments.has(end.flag))
            return (session().playback.*end.time).as(MTime::uiUnit());
    if (!arguments.has("by"))
        fail("Nothing was asked for.");
    return session().playback.step;
}

/// The other ends give way.
void moveRangeEnd(Playback& playback, const RangeEnd& moved, const MTime& time)
{
    // Addresses compare by position in the table, so moved must be one of its entries. With 1, 1,
    // 24, 48 and minTime moved to 30, maxTime rises to 30 and the outer two stay.
    for (const RangeEnd& end : RangeEnds) {
        MTime& held = playback.*end.time;
        if (&end == &moved || (&end < &moved ? time < held : held < time))
            held = time;
    }
}

Value runPlaybackOptions(const Arguments& arguments)
{
    arguments.expectOperands(0);
    if (arguments.isQuery())
        return queryPlayback(arguments);

    // A copy, stored only after the last check, so that a refusal changes nothing. Flags apply in
    // table order: minTime 50 with maxTime 10 ends with both at 10.
    Playback playback = session().playback;
    for (const RangeEnd& end : RangeEnds)
        if (arguments.has(end.flag))
            moveRangeEnd(playback, end, uiTime(arguments.number(end.flag, 0)));
    playback.step = arguments.number("by", playback.step);
    // Written this way round so that NaN is refused too.
    if (!(playback.step > 0))
        fail("The playback step must be above 0.");
    session().playback = playback;
    return {};
}

Value runCurrentTime(const Arguments& arguments)
{
    arguments.expectOperands(arguments.isQuery() ? 0 : 1);
    if (!arguments.isQuery())
        scene().setTime(uiTime(numberFrom(arguments.operands().front())));
    return scene().time().as(MTime::uiUnit());
}

Value runTimer(const Arguments& arguments)
{
    // Set on the first call, which therefore measures almost nothing; later calls count from
    // there.
    static const auto origin = std::chrono::steady_clock::now();
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - origin;
    return elapsed.count() - arguments.number("startTime", 0);
}

const Command playbackOptions("playbackOptions",
                              {QueryFlag,
                               EditFlag,
                               {"ast", "animationStartTime", "f"},
                               {"aet", "animationEndTime", "f"},
                               {"min", "minTime", "f"},
                               {"max", "maxTime", "f"},
                               {"by", "by", "f"}},
                              runPlaybackOptions);
const Command currentTime("currentTime", {QueryFlag, EditFlag}, runCurrentTime);
const Command timerX("timerX", {{"st", "startTime", "f"}}, runTimer);

} // namespace
} // namespace host::mel
