/*
 * Checks what scripts share through a global script: its PUBLIC variables and functions, and the
 * state these keep between runs. The global script must run first, through RunGlobal; later Run
 * and Evaluate calls on the same rig then see its names. Errors raised inside it read [code@global
 * line], others give the line of the calling script.
 */
#include <gtest/gtest.h>

#include "script_rig.h"

namespace {

// testing::Test has a Run of its own, so the using declaration is needed to make plain Run mean
// the rig's.
class Globals : public testing::Test, protected ScriptRig {
protected:
    using ScriptRig::Run;

    void SetUp() override {
        ASSERT_EQ(RunGlobal(R"(TYPE spot
              x AS INTEGER
            END TYPE
            PUBLIC score AS INTEGER, names$(), home AS spot
            calls = 100
            PUBLIC FUNCTION Count(BYREF v AS ANY)
              calls = calls + 1
              Count = calls
            END FUNCTION
            PUBLIC FUNCTION Share(n)
              IF n = 0 THEN
                Share = 1 / n
              END IF
              IF n < 0 THEN Leave()
              Share = 60 / n
            END FUNCTION
            PUBLIC FUNCTION Slowly(n)
              FOR i = 1 TO 2
                Wait()
                Slowly = Slowly + Share(n) + i
              NEXT
            END FUNCTION
            score = Share(12))"),
                  "");
    }
};

TEST_F(Globals, OutliveTheScriptsThatUseThem) {
    EXPECT_EQ(Run("PRINT score\nscore = 6\nREDIM names(2)\nnames(2) = \"Bo\"\nhome.x = 3\nown = 1"), "5");
    // own and calls print 0 here: own ended with the previous run, and calls is not PUBLIC, so
    // this script gets a variable of its own. Count still works on the global one, going from 100
    // to 101.
    EXPECT_EQ(Run("DIM p AS spot\np = home\nPRINT score; names(2); p.x; own; calls"), "6Bo300");
    EXPECT_EQ(Run("PRINT Count(home), Count(1)"), "101\t102");
    EXPECT_EQ(Evaluate("6 = score"), "true");
}

TEST_F(Globals, KeepTheirNamesAndTypesToThemselves) {
    EXPECT_EQ(Run("DIM score"), "[4011@1]");
    EXPECT_EQ(Run("DIM Count"), "[4045@1]");
    EXPECT_EQ(Run("TYPE own\nEND TYPE\nDIM v AS own\nCount(v)"), "[404e@4]");
    EXPECT_EQ(ScriptRig().RunGlobal("PUBLIC DIM x"), "[4007@1]");
}

TEST_F(Globals, FailuresNameTheInnermostLineAndLeaveNothingBehind) {
    onWait = [] {};
    // Slowly waits before it calls Share, so each round fails two calls deep. Fifty rounds would
    // add up if a failed call left its level behind.
    for (int round = 0; round < 50; ++round) ASSERT_EQ(Run("Slowly(0)"), "[4044@global 12]");
    EXPECT_EQ(Run("\nShare(-1)\nPRINT 1"), "[4001@2]");
    // Share(6) is 10, so the loop gives 0 + 10 + 1 = 11, then 11 + 10 + 2 = 23.
    EXPECT_EQ(Run("PRINT Slowly(6)"), "23");
}

TEST_F(Globals, ARunMayStartWhileAnotherWaits) {
    // These scripts start while Slowly is still in progress in the outer run. None of them calls
    // Slowly, so the callback does not enter itself again.
    onWait = [&] {
        EXPECT_EQ(Evaluate("Share(30) = 2"), "true");
        EXPECT_EQ(Evaluate("Share(0)"), "[4044@global 12]");
        EXPECT_EQ(Run("DATA 9\nREAD x\nFOR i = 1 TO 2\nPRINT x;\nGOSUB 1\nNEXT\n1"), "9[4023@7]");
    };
    // The outer run must keep its own x, loop and DATA position: 1 + 23 + 1 = 25, then 2 + 23 + 2
    // = 27.
    EXPECT_EQ(Run("DATA 1, 2\nFOR i = 1 TO 2\nREAD x\nPRINT x + Slowly(6) + x,\nNEXT\nPRINT 1 / 0"),
              "25\t27\t[4044@6]");
}

// The global script's runner outlives each call, and its locals and parameters are the call's own all the
// same: a call that failed, stopped, left early or ran out of statements leaves nothing for the next one.
TEST(GlobalFunctions, StartWithFreshLocalsHoweverTheLastCallEnded) {
    ScriptRig rig;
    ASSERT_EQ(
        rig.RunGlobal("PUBLIC FUNCTION Tally(n, t$, how%)\nDIM c%, s$\nc = c + n\ns = s + t\nt = t + \"!\"\n"
                      "IF how = 1 THEN Tally = 1 / 0\nIF how = 2 THEN Leave()\n"
                      "IF how = 3 THEN EXIT FUNCTION\nDO WHILE how = 4\nLOOP\n"
                      "Tally = c * 100 + Len(s) * 10 + Len(t)\nEND FUNCTION"),
        "");
    // Each good call gives 2 * 100 + Len("xy") * 10 + Len("xy!").
    const std::string good = "PRINT Tally(2, \"xy\", 0)";
    EXPECT_EQ(rig.Run("PRINT Tally(7, \"abc\", 1)"), "[4044@global 6]");
    EXPECT_EQ(rig.Run(good), "223");
    EXPECT_EQ(rig.Run("PRINT Tally(7, \"abc\", 2)"), "[4001@1]");
    EXPECT_EQ(rig.Run(good), "223");
    EXPECT_EQ(rig.Run("PRINT Tally(7, \"abc\", 3); Tally(2, \"xy\", 0)"), "0223");
    // The endless loop spans two lines, so the line on which the statements run out is left open.
    EXPECT_TRUE(rig.Run("PRINT Tally(7, \"abc\", 4)").starts_with("[405b@global "));
    EXPECT_EQ(rig.Run(good + "; Tally(2, \"xy\", 0)"), "223223");
}

TEST(BrokenGlobals, GiveErrorsToTheScriptsThatUseThem) {
    ScriptRig rig;
    ASSERT_EQ(rig.RunGlobal("PUBLIC x\nPUBLIC FUNCTION f\nEND FUNCTION\n?"), "[4003@4]");
    EXPECT_EQ(rig.Run("x = 1"), "[4050@1]");
    EXPECT_EQ(rig.Run("f()"), "[400f@1]");
}

}  // namespace
