/*
 * Runs scripts that DECLARE functions of a small C library and checks both directions of each
 * call: what the C code receives, and what the script sees in results and in arguments passed by
 * reference. Most cases are pairs of script and expected outcome given to ExpectPrograms, which
 * uses a new rig for each. Tests that need a global script, or several runs that affect one
 * another, build their rigs themselves. The expected numbers follow from the arithmetic in the C
 * functions, so the two must change together.
 */
#include <gtest/gtest.h>

#include "platform/files/path.h"
#include "script_rig.h"
#include "support/files.h"

namespace {

std::string Declare(std::string_view name, std::string_view signature) {
    return "DECLARE FUNCTION " + std::string(name) + " LIB \"script_callee.dll\" " + std::string(signature) +
           '\n';
}

TEST(Libraries, TakeAndGiveValuesByTheirDeclaredTypes) {
    // In the first case 257 reaches C as the byte 1 and 65534 as the signed short -2, so the sum
    // is 1 + 0.5 - 2 + 0.25 + 100 = 99.75. Greeting(0) returns NULL, which prints as nothing.
    ExpectPrograms({
        {Declare("Mix", "(a AS BYTE, b#, c AS SHORT, d AS SINGLE, e%) AS DOUBLE") +
             "PRINT Mix(257, 0.5, 65534, 0.25, 100)",
         "99.75"},
        {Declare("Mix", "(a AS BYTE, b AS ANY, c AS SHORT, d AS SINGLE, e AS ANY) AS DOUBLE") +
             "PRINT Mix(0, 0.5, 0, 0, 7)",
         "7.5"},
        // Passed on by reference under a type of the same storage, a value takes that type.
        {Declare("Mix", "(a AS BYTE, b AS ANY, c AS SHORT, d AS SINGLE, e AS ANY) AS DOUBLE") +
             "FUNCTION Inner(BYREF v AS DOUBLE, BYREF k AS INTEGER)\nPRINT Mix(0, v, 0, 0, k)\nEND FUNCTION\n"
             "FUNCTION Outer(BYREF n AS SINGLE, BYREF m AS BYTE)\nInner(n, m)\nEND FUNCTION\n"
             "DIM x AS SINGLE, y AS BYTE\nx = 0.5\ny = 7\nOuter(x, y)",
         "7.5"},
        {Declare("Half", "(x AS SINGLE) AS SINGLE") + "PRINT Half(3), Half(1e300)", "1.5\tinf"},
        {Declare("Length", "(s$)") + "PRINT Length(\"four\"); Length(\"\")", "40"},
        {Declare("Greeting", "(p%) AS STRING") + "PRINT Greeting(1); Greeting(0)", "hello"},
        {Declare("Greeting", "(p%) AS STRING * 4") + "PRINT Greeting(1); Greeting(0)", "hell"},
        {"TYPE pair\nx%\ny%\nEND TYPE\n" + Declare("Area", "(BYVAL p AS pair)") +
             "DIM p AS pair\np.x = 6\np.y = 7\nPRINT Area(p)",
         "42"},
        {Declare("Area", "(BYVAL s AS STRING * 8)") + "PRINT Area(Chr(3))", "0"},
        // A structure with a DOUBLE goes partly in a floating-point register.
        {"TYPE mixed\nd#\ni%\nEND TYPE\n" + Declare("Spread", "(BYVAL m AS mixed) AS DOUBLE") +
             "DIM m AS mixed\nm.d = 1.5\nm.i = 4\nPRINT Spread(m)",
         "6"},
    });
}

TEST(Libraries, ChangeOnlyWhatIsPassedByReference) {
    const std::string strings = "a$ = \"abcd\"\nb$ = a\nDIM f AS STRING * 4\nf = a\n";
    // Bump's result is printed first, so the call has run before i, d and s are read: 0 - 10, 4 *
    // 2 and 1.5 + 0.25. Negate gets the address of a(2) and walks on to a(3), which needs the
    // elements to lie side by side.
    ExpectPrograms({
        {Declare("Bump", "(BYREF i%, BYREF d#, BYREF s AS SINGLE)") +
             "DIM s AS SINGLE\ns = 1.5\nd = 4\nPRINT Bump(i%, d, s), i, d, s",
         "-1\t-10\t8\t1.75"},
        {Declare("Bump", "(BYREF i%, BYREF d#, BYREF s AS ANY)") +
             "FUNCTION f(BYREF s AS SINGLE)\nBump(0, 0, s)\nEND FUNCTION\nx = 1.5\nf(x)\nPRINT x",
         "1.75"},
        {Declare("Shorten", "(BYREF s$)") + strings + "Shorten(a)\nPRINT a, Len(a), b", "Xb\t2\tabcd"},
        {Declare("Shorten", "(s$)") + strings + "Shorten(a)\nPRINT a", "abcd"},
        {Declare("Shorten", "(BYREF s AS STRING * 4)") + strings + "Shorten(f)\nPRINT f", "Xb"},
        {Declare("Negate", "(BYREF a AS ANY, n%)") +
             "DIM a%(3)\nDATA 1, 2, 3\nREAD a(1), a(2), a(3)\nNegate(a(2), 2)\nPRINT a(1); a(2); a(3)",
         "1-2-3"},
    });
}

TEST(Libraries, SeeTypesInTheirFlatForm) {
    ScriptRig rig;
    ASSERT_EQ(rig.RunGlobal(R"(TYPE nested
          flag AS BYTE
        END TYPE
        TYPE record
          small AS BYTE
          whole AS INTEGER
          half AS SHORT
          narrow AS SINGLE
          code AS STRING * 3
          inner AS nested
          text AS STRING
          number AS DOUBLE
        END TYPE
        PUBLIC )" + Declare("Rewrite", "(BYREF r AS record) AS DOUBLE")),
              "");
    // The sum takes the first character of code as a number: 1 + 1000 + 200 + 0.5 + 65 + 30 + 0.25
    // = 1296.75. C stores -1 in half, and the script reads the same two bytes unsigned, as 65535.
    EXPECT_EQ(rig.Run(R"(DIM r AS record
        DATA 1, 1000, 200, 0.5, "A", 30, "Mike", 0.25
        READ r
        PRINT Rewrite(r), r.small, r.whole, r.half, r.narrow, r.code, r.inner.flag, r.text, r.number)"),
              "1296.75\t255\t-7\t65535\t0.5\txyz\t9\tJike\t2.25");
}

TEST(Libraries, OfTheGlobalScriptStayLoadedUnderTheirName) {
    const TempFolder folder;
    std::filesystem::copy_file(SCRIPT_CALLEE, folder / "counter.dll");
    platform::SetCurrentFolder(platform::SystemPath(folder.Path().string()));
    const std::string program = "DECLARE FUNCTION Count LIB \"counter.dll\"\nPRINT Count()";

    // Count keeps its number in the library's static data, so 1 means a fresh load and 2 a copy
    // still loaded. The global run must come last, because its library outlives its rig and would
    // raise the counts of the plain runs.
    EXPECT_EQ(ScriptRig().Run(program), "1");
    EXPECT_EQ(ScriptRig().Run(program), "1");
    EXPECT_EQ(ScriptRig().RunGlobal("ChDir(\"..\")\nPUBLIC " + program), "1");
    EXPECT_EQ(ScriptRig().Run(program), "2");
}

TEST(Libraries, FailOnlyWhenCalled) {
    ExpectPrograms({
        {"DECLARE FUNCTION f LIB \"no_such.dll\"\nPRINT 1\nf()", "1[4037@3]"},
        {Declare("Missing", "") + "Missing()", "[4037@2]"},
        {Declare("Greeting", "(p%) AS ANY") + "Greeting(1)\nx = Greeting(1)", "[4038@3]"},
        {Declare("Greeting", "(" + Repeated(101, "BYREF p@ AS ANY, ") + "q)") + "Greeting(" +
             Repeated(101, "x, ") + "1)",
         "[403a@2]"},
        {Declare("Area", "(BYVAL s AS STRING * 50000000)") + "Area(\"\")", "[4059@2]"},
    });
}

}  // namespace
