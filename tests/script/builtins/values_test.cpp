// The built-ins that only compute: maths, strings and dates.

#include <gtest/gtest.h>

#include "platform/ui/headless/headless_display.h"
#include "script/builtins/random.h"
#include "script_rig.h"

namespace {

TEST(BuiltinTable, PlacesEachRowAtItsId) {
    const BuiltinHost host;
    // Names are found whatever their case, and the id is 0x10000 plus the row: RND is 0x1000C.
    for (const auto& [name, row] : {std::pair{"abs", 0},
                                    {"RND", 12},
                                    {"GetLine", 32},
                                    {"WeekDay", 41},
                                    {"FileOpen", 83},
                                    {"GetFileName", 99}}) {
        EXPECT_EQ(host.LookupFunction(name), 0x10000 + row) << name;
    }
    // Rows 42 to 82 and those from 100 on have no declaration, and neither does a row below 0.
    for (int row = -1; row <= 120; ++row) {
        EXPECT_EQ(host.GetFuncDeclare(0x10000 + row) != nullptr,
                  (row >= 0 && row <= 41) || (row >= 83 && row <= 99))
            << row;
    }
    EXPECT_EQ(host.LookupFunction(""), std::nullopt);
    EXPECT_EQ(host.GetConstant("0A_READWRITE")->Integer(), 3);
    EXPECT_FALSE(host.IsConstant("OA_READ"));
}

TEST(Maths, Compute) {
    // Int rounds down and Fix towards zero, so -2.5 gives -3 and -2. Beyond the integer range both
    // stop at its ends. Log(0) and Exp(1000) give infinities instead of ending the script.
    ExpectValues({
        {"Abs(-2.5), Sqr(16), Log(1), Exp(0), Cos(0), Sin(PI / 2), Tan(0), 4 * Atn(1) = PI",
         "2.5\t4\t0\t1\t1\t1\t0\t1"},
        {"Int(-2.5), Fix(-2.5), Int(-3), Int(2.9), Fix(1e12), Int(-1e12)",
         "-3\t-2\t-3\t2\t2147483647\t-2147483648"},
        {"Sgn(-0.1); Sgn(0); Sgn(9)", "-101"},
        {"Log(0), Exp(1000), Exp(-1000) > 0", "-inf\tinf\t1"},
    });
}

TEST(Maths, RndSharesTheProgramsGenerator) {
    sysSeedRand(1);
    EXPECT_EQ(sysRand(), 346);
    EXPECT_EQ(sysRand(), 130);

    // 7 makes the seed 3006, whose draws are those below.
    ScriptRig rig;
    // Multiplying by 32767 and rounding turns the fraction back into the draw behind it.
    EXPECT_EQ(rig.Run("PRINT Randomize(7), Fix(Rnd(0) * 32767 + 0.5), Fix(Rnd(1) * 32767 + 0.5)"),
              "7\t25186\t7431");
    // The program's next draw carries on where the script stopped, which shows that they share one
    // seed.
    EXPECT_EQ(sysRand(), 16701);
    // A negative argument seeds and draws at once: -7 gives the same 25186 as Randomize(7). Rnd(0)
    // then repeats that draw, but x holds it only to within 1e-7, so the two are not equal.
    EXPECT_EQ(rig.Run("x = Rnd(-7)\nPRINT Fix(x * 32767 + 0.5), Rnd(0) = x, Abs(Rnd(0) - x) < 1e-7"),
              "25186\t0\t1");
}

TEST(Strings, SearchAndCompare) {
    // The first argument of InStr counts the characters to skip, while the result counts from 1.
    // Passing the last result back therefore finds the next match: 0 gives 1, 1 gives 3 and 3
    // gives none. The last argument 1 ignores case.
    ExpectValues({
        {R"(InStr(0, "abab", "ab", 0); InStr(1, "abab", "ab", 0); InStr(3, "abab", "ab", 0))", "130"},
        {R"(InStr(0, "aB", "b", 0); InStr(0, "aB", "b", 1); InStr(-1, "a", "a", 0); InStr(9, "a", "", 0))",
         "0200"},
        {R"(StrComp("a", "B", 0); StrComp("a", "B", 1); StrComp("ab", "AB", 1))", "1-10"},
    });
}

TEST(Strings, CutAndConvert) {
    // Counts past the end are cut short, and a negative count or a Mid position of 0 gives an
    // empty string. Chr takes its number modulo 256, so 321 is A, while Asc reads the byte as
    // signed: 214 comes back as -42. Changing case leaves the second byte of a double-byte
    // character alone, even where it looks like a letter.
    ExpectValues({
        {R"(Left("abc", 2), Left("abc", 9), Left("abc", -1), Right("abc", 2), Right("abc", 9))",
         "ab\tabc\t\tbc\tabc"},
        {R"(Mid("abc", 2, 1), Mid("abc", 3, 9), Mid("abc", 0, 2), Mid("abc", 4, 1), Mid("abc", 1, 0))",
         "b\tc\t\t\t"},
        {R"(Len(Mid(Space(20) + "ab", 2, 30)); Right(Space(20) + "ab", 21) = Space(19) + "ab"; )"
         R"(Len(Left(Repeat(30, "z"), 25)); Len(Trim(Space(20) + "ab" + Space(20))))",
         "211252"},
        {"LTrim(\" \ta \"); \"|\"; RTrim(\" a\t \"); \"|\"; Trim(\" a \"); Trim(\"  \")", "\ta | a\t|a"},
        {R"(Repeat(3, "xy"); Repeat(2, ""); Repeat(-1, "x"); Space(2); Len(Space(0)))", "xxx  0"},
        {R"(Chr(65); Chr(0); Chr(321), Asc("A"), Asc(""), Asc(Chr(214)))", "A\t65\t0\t-42"},
        {R"(StrConv("aB cD", 1), StrConv("aB cD", 2), StrConv("aB  cD", 3), StrConv("aB", 4))",
         "ab cd\tAB CD\tAB  CD\taB"},
        {"UCase(\"a\x81\x61\"); LCase(\"A\x81\x41\")",
         "A\x81\x61"
         "a\x81\x41"},
        {R"(Str(2.50) + "!", Val(" -1.5e1x"), Val(".5"), Val("x"), Val("0x10"), Val("inf"), Val("1e999"))",
         "2.5!\t-15\t0.5\t0\t0\t0\tinf"},
    });
}

TEST(Strings, SplitIntoLines) {
    // The string uses LF, CR LF and a lone CR, and holds the lines a, b, an empty one and c. The
    // line end after c starts no fifth line, but an empty string still counts as one. GetLine
    // counts from 1 and gives an empty string outside the range.
    ExpectPrograms(
        {
            {"PRINT LineCount(s); LineCount(\"\"); LineCount(\"a\")", "411"},
            {"FOR i = 0 TO 5\nPRINT GetLine(s, i); \"|\";\nNEXT", "|a|b||c||"},
        },
        R"(s$ = "a" + Chr(10) + "b" + Chr(13) + Chr(10) + Chr(13) + "c" + Chr(13) + Chr(10))"
        "\n");
}

TEST(Dates, KnowTheDayOfTheWeek) {
    // Monday is 1 and Friday 5. A date that does not exist gives -1, such as 29 February 1900,
    // which was no leap year.
    ExpectValues({
        {"WeekDay(2000, 2, 29); WeekDay(2000, 3, 1); WeekDay(1, 1, 1); WeekDay(1999, 12, 31)", "2315"},
        {"WeekDay(1900, 2, 29); WeekDay(2001, 4, 31); WeekDay(2001, 13, 1); WeekDay(-1, 1, 1)", "-1-1-1-1"},
        // The calendar repeats itself every 400 years.
        {"WeekDay(2000000000, 2, 29)", "2"},
    });
}

TEST(Dates, ReadTheClocks) {
    const platform::HeadlessDisplay display;
    // One day, 3 minutes, 4 seconds and 5 milliseconds. The display's clock starts at noon on 1
    // January 2001, so the script reads 12:03:04.005 on the 2nd.
    platform::Sleep(((24 * 60 + 3) * 60 + 4) * 1000 + 5);
    ScriptRig rig;
    // The play time is kept in milliseconds and read in seconds, hence 2.5. Without a window it
    // reads 0.
    rig.window->playTime = 2500;
    EXPECT_EQ(rig.Run("PRINT GetYear(), GetMonth(), GetDay(), GetHour(), GetMinute(), GetSecond(), "
                      "GetMilliSecond(), GetPlaySecond()"),
              "2001\t1\t2\t12\t3\t4\t5\t2.5");
    rig.window.reset();
    EXPECT_EQ(rig.Run("PRINT GetPlaySecond()"), "0");
}

}  // namespace
