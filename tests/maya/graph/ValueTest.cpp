/*
 * Checks host::Value, which holds nothing, a number, a time or shared data. The first test covers
 * comparison and conversion; the second uses Tracked to see exactly when the last holder lets its
 * data go.
 */
#include "graph/Value.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using host::Value;

/// Data that says when it goes.
class Tracked final : public host::Data {
public:
    // The flag is held by reference and written on destruction, so it must outlive the data.
    explicit Tracked(bool& gone) : m_gone(gone) {}
    ~Tracked() override { m_gone = true; }

    MFn::Type apiType() const override { return MFn::kData; }
    MFnData::Type dataType() const override { return MFnData::kPlugin; }

private:
    bool& m_gone;
};

TEST(ValueTest, ValuesOfOneKindCompareAndTimesCompareByTheirInstant)
{
    const Value data = host::makeRef<host::StringData>("a");
    // 12 film frames at 24 per second are the same instant as 0.5 seconds, while 12 NTSC frames at
    // 30 are 0.4. Data compares by identity: another string with the same text is not equal.
    const struct {
        Value a, b;
        bool equal;
    } cases[] = {
        {Value(), Value(), true},
        {Value(), Value(0.0), false},
        {Value(0.0), Value(MTime(0, MTime::kFilm)), false},
        {Value(2.5), Value(2.5), true},
        {Value(NAN), Value(NAN), false},
        {Value(MTime(12, MTime::kFilm)), Value(MTime(0.5, MTime::kSeconds)), true},
        {Value(MTime(12, MTime::kFilm)), Value(MTime(12, MTime::kNTSCFrame)), false},
        {data, data, true},
        {data, Value(std::string("a")), false},
    };
    for (const auto& [a, b, equal] : cases) {
        EXPECT_EQ(a == b, equal) << a.number() << " and " << b.number();
        EXPECT_EQ(b == a, equal);
    }

    const Value seconds(MTime(0.5, MTime::kSeconds));
    EXPECT_TRUE(seconds.isTime());
    // A time read as a number is expressed in the current UI unit.
    EXPECT_EQ(seconds.number(), MTime(0.5, MTime::kSeconds).as(MTime::uiUnit()));
    EXPECT_EQ(Value(seconds).time(), seconds.time());
    EXPECT_FALSE(Value().isNumeric());
    EXPECT_EQ(Value(7.9).integer(), 7);
    EXPECT_EQ(data.text(), "a");
    EXPECT_EQ(Value(3.0).data(), nullptr);
}

TEST(ValueTest, DataLastsAsLongAsItsLastHolder)
{
    bool gone = false;
    {
        Value held = host::makeRef<Tracked>(gone);
        Value copy = held;
        Value moved = std::move(copy);
        const Value& itself = held;
        held = itself;
        EXPECT_NE(held.data(), nullptr);
        // Drops one of two holders; moved still has the data, so gone stays false.
        held = Value(2.0);
        EXPECT_EQ(held.number(), 2);
        EXPECT_FALSE(gone);

        Value last = std::move(moved);
        const Value& same = last;
        last = same;
        // Moving a value onto itself must not release the data.
        last = std::move(last);
        EXPECT_FALSE(gone);
        EXPECT_EQ(last.data()->dataType(), MFnData::kPlugin);
    }
    EXPECT_TRUE(gone);
}

} // namespace
