/*
 * Runs MEL scripts and compares what they return, print or throw with fixed values. Most tests
 * give a table to expectResults, which runs each script in its own block, while the error tests
 * catch the thrown Error with errorOf and look at its text and line. What mel() defines stays
 * visible to later scripts of the same test, so the order of calls matters there. The Parser tests
 * at the end feed in very deep, very long and damaged text.
 */
#include "mel/Script.h"
#include "mel/language/Parser.h"
#include "support/SceneTest.h"

#include <cstdlib>
#include <random>

namespace {

using namespace host::mel;
using support::contains;
using Language = support::SceneTest;

struct Case {
    std::string script;
    Value expected;
};

/// Each in a block of its own, so that the cases share no variables.
void expectResults(std::initializer_list<Case> cases)
{
    for (const auto& [script, expected] : cases) {
        // The closing brace ends a last statement that has no semicolon. A script that ends in a
        // // comment needs its own newline, or the comment would swallow the brace.
        const Value result = execute("{" + script + "}");
        EXPECT_TRUE(result == expected) << script << " gave " << typeName(result.type()) << ' '
                                        << testing::PrintToString(result.toStrings());
    }
}

// Copies the Error out of the handler so that callers can examine it afterwards. If the action
// throws nothing, the text is "no error", which matches none of the expected reasons, so the
// caller's check fails. Exceptions of other types pass through.
Error errorOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const Error& error) {
        return error;
    }
    return Error("no error");
}

std::string repeated(const std::string& text, int count)
{
    std::string result;
    while (count-- > 0)
        result += text;
    return result;
}

TEST_F(Language, OperatorsFollowPrecedenceAndTypes)
{
    // Integer division drops the fraction towards zero, so -7 / 2 is -3 and -7 % 3 is -1. Overflow
    // wraps, also for the lowest int divided by -1, which is written as -2147483647 - 1 because
    // 2147483648 does not fit an int. && and || must skip their right side, or 1 / 0 would throw.
    // With strings the order of evaluation shows: 1 + 2 is added to 3 before "a" turns the rest
    // into text.
    expectResults({{"1 + 2 * 3 - 4", 3},
                   {"20 - 5 - 3", 12},
                   {"2 * 3 + 4 * 5 < 27 && 1 == 1", 1},
                   {"-7 / 2", -3},
                   {"7 / 2.0", 3.5},
                   {"-7 % 3", -1},
                   {"1.5e2 + .5 + 0x10", 166.5},
                   {"2147483647 + 1", -2147483647 - 1},
                   {"(-2147483647 - 1) / -1", -2147483647 - 1},
                   {"!0 + true + off", 2},
                   {"0 ? 1 : 0 ? 2 : 3", 3},
                   {"0 && 1 / 0", 0},
                   {"1 || 1 / 0", 1},
                   {R"(1 + 2 + "a" + 0.5 + <<1, 2, 3>>)", "3a0.51 2 3"},
                   {R"("a\t\"b\"\\" == "a" + "\t\"b\"\\")", 1},
                   {"<<1, 2, 3>> * <<4, 5, 6>>", 32.0},
                   {"<<1, 0, 0>> ^ <<0, 1, 0>> * 2", Vector{0, 0, 2}},
                   {"vector $v = -<<1, 2, 3>>; $v.y", -2.0},
                   {"sqrt(16) + 1", 5.0}});
}

TEST_F(Language, VariablesKeepTheirTypes)
{
    // The first assignment fixes a variable's type, so 2.5 stored in an int $i becomes 2. Writing
    // past the end grows an array with zeros: $a[3] = 7.5 gives four elements. Reading past the
    // end yields an empty value and leaves the size alone, hence "2". Assigning an array copies
    // it, so changing $b[0] leaves $a as it was. In the increment case $j takes 5, $i goes to 6
    // and back to 5 for $k, then doubles to 10.
    expectResults({{"int $i = -2.9; $i", -2},
                   {"$i = 1; $i = 2.5; $i", 2},
                   {"$f = 1.0; $f = 2; $f", 2.0},
                   {R"(float $f = "1e-3"; $f)", 0.001},
                   {"string $s = 1.0 / 3; $s", "0.3333333333"},
                   {"float $f = <<3, 4, 0>>; $f", 5.0},
                   {"vector $v = {1, 2, 3}; float $f[] = $v * 2; $f", Floats{2, 4, 6}},
                   {"(int)2.7 + int(1e300) * 0 + (float)1 / 2", 2.5},
                   {"$i = 5; $j = $i++; $k = --$i; $i *= 2; $all = {$i, $j, $k}", Ints{10, 5, 5}},
                   {"int $a[]; $a[3] = 7.5; $a[1] += 2; $a", Ints{0, 2, 0, 7}},
                   {"string $a[2], $b = $a[9]; size($a) + $b", "2"},
                   {"$a[1] = 0.5; $b = $a; $b[0] = 1; $a", Floats{0, 0.5}},
                   {R"($a = {1, "b"}; $a)", Strings{"1", "b"}},
                   {"string $a[] = {}; $a[size($a)] = 1; clear $a; $a", Strings{}},
                   {"int $i = 1; { int $i = 2; } $i", 1}});
}

TEST_F(Language, ControlFlow)
{
    // The default label stands before case 3 on purpose: 9 enters at default and falls through to
    // give "dc", while 3 must still find its own label and give "c".
    const std::string choose = R"(string $s; switch ($n) { case 1: $s += "a"; case 2: $s += "b"; break;
                                  default: $s += "d"; case 3: $s += "c"; } $s)";
    // In the first loop continue skips the sum but not the step: 9 + 7 + 6 + 5 is 27, without the
    // 8. The nested if shows that an else belongs to the nearest if, and the switch inside a loop
    // that continue acts on the loop.
    expectResults({{"$n = 0; for ($i = 0, $j = 9; $i < $j; $i++, $j--) { if ($i == 1) continue; $n += $j; } $n", 27},
                   {"$n = 0; for ($x in {3, 4, 5, 6}) { if ($x > 5) break; $n += $x; } $n", 12},
                   {"$n = 0; while (1) if (++$n == 4) break; $n", 4},
                   {"$n = 0; do $n++; while (0); $n", 1},
                   {"$n = 0; if (0) $n = 1; else if (1) if (0) $n = 2; else $n = 3; $n", 3},
                   {"$n = 0; for ($i = 0; $i < 3; $i++) { switch ($i) { case 1: continue; } $n++; } $n", 2},
                   {"$n = 1;" + choose, "ab"},
                   {"$n = 3;" + choose, "c"},
                   {"$n = 9;" + choose, "dc"}});
}

TEST_F(Language, ProceduresAndTheWaysToCallThem)
{
    // Arrays are passed by reference and plain values by copy: fill lengthens the caller's $l, but
    // its $value = 0 leaves $v at 2, so the second call appends 2 again.
    mel(R"(global int $calls = 0;
           proc int factorial(int $n) { global int $calls; $calls++; return $n < 2 ? 1 : $n * factorial($n - 1); }
           proc fill(float $list[], float $value) { $list[size($list)] = $value; $value = 0; }
           proc string[] words(string $a, string $b, string $c) { return {$a, $b, $c}; }
           proc int peek() { return $calls; })");
    // In command form, words are split at spaces: ($n + 1) -$n is two arguments, 3 and -2, not a
    // subtraction, and a bare word such as a node path or "in" is a string. The first case adds
    // the five calls that factorial(5) has just counted to 120.
    expectResults({{"factorial(5) + $calls", 125},
                   {"float $l[]; $v = 2.0; fill($l, $v); fill $l $v; $l", Floats{2, 2}},
                   {"words  -1.5e-3   |a|b->c.d[0].e[1:2] in", Strings{"-0.0015", "|a|b->c.d[0].e[1:2]", "in"}},
                   {"$n = 2; words ($n + 1) -$n `factorial 3` // comment\n", Strings{"3", "-2", "6"}},
                   {"$w = `words(\"a\") on /* gap */ (`factorial(3)` + 1)`", Strings{"a", "1", "7"}},
                   {R"(eval ("factorial " + 4))", 24},
                   {"$e = {exists(\"fill\"), `exists ls`, `exists sin`, `exists nothing`}", Ints{1, 1, 1, 0}}});
    // Unlike factorial, peek does not declare $calls as global in its own body, so the global is
    // unknown there.
    EXPECT_TRUE(contains(melError("peek"), "undeclared"));

    mel("global string $name = \"kept\"");
    // Declaring a global again without a value must not reset it.
    mel("global string $name");
    EXPECT_EQ(text("$name"), "kept");
    EXPECT_ANY_THROW(text("print $name")) << "print returns nothing, as in Maya";
    mel("print {1, 2}");
    // The "kept" comes from the print inside text() above, which ran before the missing result was
    // noticed.
    EXPECT_EQ(takeOutput(), "kept1\n2\n");
}

TEST_F(Language, Functions)
{
    // Here clamp takes its limits first, so clamp(0, 5, 9) is 5 and the sum is 3 + 2 + 5 - 1. For
    // smoothstep(2, 6, 3) the fraction t is 0.25 and t * t * (3 - 2 * t) is 0.15625. substring
    // counts from 1, includes its end and stops at the end of the text. The last case appends two
    // digits per pattern, one for each name; the "" between them prevents an integer sum.
    expectResults({{"abs(-3) + max(1, 2) + clamp(0, 5, 9) + sign(-4)", 9},
                   {"min(1, 0.5) + floor(-1.5) + pow(2, 3)", 6.5},
                   {"mag(cross(<<3, 0, 0>>, unit(<<0, 9, 0>>)))", 3.0},
                   {"smoothstep(2, 6, 3)", 0.15625},
                   {"seed 7; $a = rand(2, 3); seed 7; $a == rand(2, 3) && $a >= 2 && $a < 3", 1},
                   {R"(substring("abcdef", 2, 4) + substring("ab", 2, 9))", "bcdb"},
                   {R"(string $t[]; tokenize "|a||b" "|" $t; $t)", Strings{"a", "b"}},
                   {R"(gmatch("wall_lyr12", "w*l*?2") * 10 + gmatch("wall", "*x*"))", 10},
                   {R"($m = ""; for ($p in {"*lyr[0-9]", "*[xyr]1", "[w-z]a*", "*[3-9]", "\\[*\\]", "[ab*"})
                         $m += gmatch("wall_lyr1", $p) + "" + gmatch("[ab]", $p); $m)",
                    "101010000101"}});
}

TEST_F(Language, NoiseIsSmoothBoundedAndAFunctionOfItsArgument)
{
    const auto noise = [](double x) { return call("noise", {x}).toFloat(); };
    double lowest = 0;
    double highest = 0;
    for (double x = -20; x < 20; x += 0.01) {
        // Allows a slope of at most 4 per unit. ASSERT ends the test at the first jump instead of
        // reporting thousands.
        ASSERT_NEAR(noise(x), noise(x + 0.01), 0.04) << x;
        lowest = std::min(lowest, noise(x));
        highest = std::max(highest, noise(x));
    }
    // The inner limits of 0.3 rule out a noise that is constant or nearly so.
    EXPECT_TRUE(-1 <= lowest && lowest < -0.3 && 0.3 < highest && highest <= 1);
    EXPECT_EQ(number("noise -2.5e-1"), noise(-0.25));
    EXPECT_NE(noise(3), noise(4));
    EXPECT_LE(std::abs(noise(1e300)), 1);
}

TEST_F(Language, BadScriptsFailWithLineAndReason)
{
    // The line is where the fault lies, also after a comment that spans lines, and for an error
    // inside a procedure it is the line in the body, not that of the call.
    const struct {
        std::string script;
        int line;
        std::string reason;
    } cases[] = {{"int $a;\n/* two\nlines */ $a = ;", 3, "expected a value"},
                 {"\nprint \"open\n\";", 2, "unterminated string"},
                 {"int $a = 1\nint $b;", 2, "expected \";\""},
                 {"if (1) {\n\n", 3, "expected \"}\""},
                 {"\nbreak;", 2, "nothing to leave"},
                 {"1 = 2", 1, "assigned"},
                 {"\n\nnoSuchCommand -a 1", 3, "Cannot find procedure \"noSuchCommand\""},
                 {"ls;\nls -bogus", 2, "ls: Invalid flag: -bogus"},
                 {"playbackOptions -min", 1, "needs 1 argument"},
                 {"playbackOptions -min soon", 1, "Expected a number"},
                 {"proc f() {\n$x = 1 / 0;\n}\nf;", 2, "Divide by zero"},
                 {"print $nothing", 1, "undeclared"},
                 {"int $twice; string $twice;", 1, "redeclaration"},
                 {"string $one = `ls`", 1, "string[] to type string"},
                 {"$text = \"a\" * 2", 1, "Illegal operation"},
                 {"$list[-1] = 0", 1, "Negative array index"},
                 {"$list[2000000000] = 0", 1, "too large"},
                 {"sqrt(1, 2)", 1, "Wrong number of arguments"},
                 {"sqrt(-1)", 1, "domain"},
                 {"proc int g() {} g;", 1, "must return int"},
                 {"source missing", 1, "Cannot find file"},
                 {"if (0) ;\nelse if (1 / 0) ;", 2, "Divide by zero"},
                 {"if\n(1 / 0) ;", 1, "Divide by zero"},
                 {"\nerror \"mine\"", 2, "mine"},
                 {"proc h() { h; } h;", 1, "recursion"},
                 {"string $again = \"eval $again\"; eval $again", 1, "recursion"}};
    for (const auto& bad : cases) {
        const Error error = errorOf([&] { execute(bad.script); });
        EXPECT_TRUE(contains(error.what(), bad.reason)) << bad.script;
        EXPECT_EQ(error.line(), bad.line) << bad.script;
    }
}

TEST_F(Language, CatchStopsAnErrorAndSaysSo)
{
    // The factor 2 keeps the two results apart: a caught error counts 1 and a clean catch 0, so
    // only 1 + 2 * 0 gives 1.
    EXPECT_EQ(integer("catchQuiet(`delete nothing`) + 2 * catch(1 + 1)"), 1);
    EXPECT_EQ(takeErrors(), "");
    EXPECT_EQ(integer("if (catch(error(\"loud\"))) warning \"caught\"; 5"), 5);
    EXPECT_EQ(takeErrors(), "Error: loud\nWarning: caught\n");
}

TEST_F(Language, SourcedFilesKeepTheirLocalProceduresAndTheirNames)
{
    const auto library = writeFile("lib/library.mel", "proc int helper() { return 4; }\n"
                                                      "global proc int viaHelper() { return helper(); }\n"
                                                      "global proc broken() {\n eval \"\\n\\n\\n1 / 0\"; }\n");
    runFile(writeFile("lib/main.mel", "source library; $result = viaHelper();"));
    EXPECT_EQ(integer("$result"), 4);
    EXPECT_TRUE(contains(melError("helper"), "Cannot find procedure"));
    EXPECT_EQ(errorOf([] { execute("broken"); }).describe(), library.string() + " line 4: Divide by zero.");

    const auto loop = writeFile("loop.mel", "source loop;");
    EXPECT_TRUE(contains(errorOf([&] { runFile(loop); }).what(), "recursion"));
}

TEST(ScriptPath, DefinesProceduresOnFirstUse)
{
    const auto folder = std::filesystem::temp_directory_path() / ("scripts-" + std::to_string(getpid()));
    // The variable has to be set before the scene is made and can go right after, so the scene
    // takes the path while it is constructed. The folder itself appears later, which means that
    // files are looked up on use.
    setenv("MAYA_SCRIPT_PATH", ("/nowhere:" + folder.string()).c_str(), 1);
    support::Scene scene;
    unsetenv("MAYA_SCRIPT_PATH");
    std::filesystem::create_directory_symlink(scene.workspace(), folder);
    scene.writeFile("answer.mel", "global proc int answer() { return 42; }");
    const int answer = scene.integer("answer");
    // Removes only the link, not the workspace behind it, and does so before the check.
    std::filesystem::remove(folder);
    EXPECT_EQ(answer, 42);
}

// The running body replaces its own definition and must still finish; its last line then calls the
// new f, giving 10 + 2.
TEST_F(Language, AProcedureMayBeReplacedWhileItRuns)
{
    // The loop also pushes the running text out of the parse cache.
    EXPECT_EQ(integer(R"(global proc int f() { eval "global proc int f() { return 2; }";
                                               for ($i = 0; $i < 2000; $i++) eval ("" + $i);
                                               return 10 + f(); }
                         f)"),
              12);
}

TEST(Parser, RefusesDeepNestingButNotLongChains)
{
    // Nothing is ever closed, so each text nests 100,000 deep and must end in an Error rather than
    // exhaust the stack.
    for (const char* opening : {"(", "{", "-", "!", "if (1) ", "$a[", "`f (", "$a = ", "1 ? 1 : ", "(int)", "f({"})
        EXPECT_THROW(parse(repeated(opening, 100'000)), Error) << opening;
    // Long chains are legal: the sum and the else-if ladder have 50,000 links each and must parse
    // and run.
    EXPECT_EQ(execute("0" + repeated("+1", 50'000)).toInt(), 50'000);
    EXPECT_EQ(execute("int $n; if (0) ;" + repeated(" else if (0) ;", 50'000) + " else $n = 5; $n").toInt(), 5);
}

TEST(Parser, GivesAProgramOrAnErrorForAnyText)
{
    const std::string valid = R"(global proc float[] f(int $a, string $b[]) { vector $v = <<1, .2, 3e1>>; /* c */
        for ($x in {1, 2}) switch ($x) { case 1: do $a++; while (!$b[0] ? `ls -l "a\"" |x.y[1]` : -$v.x); } return {}; })";
    ASSERT_NO_THROW(parse(valid));
    // A fixed seed makes a failing round repeat.
    std::mt19937 random(1);
    for (int round = 0; round < 3000; ++round) {
        // Keeps at least one character, so the remainder in the next line never divides by zero.
        std::string text = valid.substr(0, 1 + random() % valid.size());
        text[random() % text.size()] = round % 2 ? static_cast<char>(random()) : valid[random() % valid.size()];
        EXPECT_NE(errorOf([&] {
                      parse(text);
                      throw Error("parsed", "", 1);
                  }).line(),
                  0)
            << text;
    }
}

} // namespace
