#include <gtest/gtest.h>

#include "script_rig.h"

namespace {

// f<count> calls the one before it, down to f0.
std::string CallChain(int count) {
    std::string text = "FUNCTION f0\nf0 = 1\nEND FUNCTION\n";
    for (int i = 1; i <= count; ++i) {
        const std::string name = "f" + std::to_string(i);
        text += "FUNCTION " + name + "\n" + name + " = f" + std::to_string(i - 1) + "() + 1\nEND FUNCTION\n";
    }
    return text + "PRINT f" + std::to_string(count) + "()";
}

TEST(Functions, HaveResultsAndFreshLocals) {
    ExpectPrograms({
        {"m = 10\nFUNCTION f(a) AS DOUBLE\nn = n + a\nm = m + 1\nf = n / 2\nEND FUNCTION\nPRINT f(1), "
         "f(f(6)), m, n",
         "0.5\t1.5\t13\t0"},
        {"FUNCTION f\nf = 2.9\nEND FUNCTION\nFUNCTION s AS STRING\nEND FUNCTION\nPRINT f(); s()", "2"},
        // Two functions taking turns, one of them with an array, and a call within a call.
        {"FUNCTION f\nDIM s AS STRING, i%\ns = s + \"a\"\ni = i + 1\nf = Len(s) + i\nEND FUNCTION\n"
         "FUNCTION g\nDIM a(2)\na(1) = a(1) + f()\ng = a(1)\nEND FUNCTION\nPRINT f(); g(); f(); g(); f()",
         "22222"},
        {"FUNCTION f\nFOR i = 1 TO 9\nIF i = 2 THEN\nf = i\nEXIT FUNCTION\nEND IF\nNEXT\nEND FUNCTION\n"
         "FOR n = 1 TO 50\nt = t + f()\nNEXT\nPRINT t",
         "100"},
        {"TYPE t\nx\nEND TYPE\nFUNCTION f AS t\nf.x = 4\nEND FUNCTION\nDIM v AS t\nv = f()\nPRINT v.x", "4"},
        {"FUNCTION f\nEND\nPRINT 1\nEND FUNCTION\nf()\nPRINT 2", "1"},
        // The result read and grown under its own name, and parameters in short expressions.
        {"FUNCTION g(a, b) AS STRING\ng = \"a\"\ng = g + \"b\"\ng = g + g\nIF a < b THEN g = g + Str(b - a)\n"
         "END FUNCTION\nPRINT g(2, 5); g(5, 2)",
         "abab3abab"},
        {"FUNCTION f\nf = 1 / 0\nEND FUNCTION\nf()", "[4044@2]"},
        {"FUNCTION f\nEND FUNCTION\nx = 1 / f()", "[4044@3]"},
        {"PRINT f(1)\nFUNCTION f(a)\nEND FUNCTION", "[4021@1]"},
        {CallChain(39), "40"},
        {CallChain(40), "[4042@5]"},
    });
}

TEST(Functions, JumpsAcrossTheirBoundsAreErrors) {
    ExpectPrograms({
        {"EXIT FUNCTION", "[4061@1]"},
        {"GOTO 1\nFUNCTION f\n1 END FUNCTION", "[403f@3]"},
        {"GOTO 1\nFUNCTION f\n1 f = 1\nEND FUNCTION", "[403f@3]"},
        {"GOTO 1\nFUNCTION f(a)\n1 PRINT a\nEND FUNCTION", "[403f@3]"},
        {"FUNCTION f\n1 x = 1\nEND FUNCTION\nFUNCTION g\nGOTO 1\nEND FUNCTION\ng()", "[403f@2]"},
        {"FUNCTION f\nGOTO 1\nEND FUNCTION\nf()\n1", "[4041@5]"},
        {"FUNCTION f\nEXIT FOR\nEND FUNCTION\nFOR i = 1 TO 2\nf()\nNEXT", "[4060@2]"},
    });
}

TEST(Arguments, GoByReferenceWhenTheirTypeFits) {
    ExpectPrograms(
        {
            {"i% = 1\nInc(i, 2)\nPRINT i", "3"},
            {"DIM b(2) AS BYTE\nInc(b(2), 2)\nPRINT b(2)", "2"},
            {"x = 1.5\nPRINT Inc(x, 2); x; Inc(5, 1)", "31.56"},
            {"i% = 1\nn% = 2\nInc((i), n)\nPRINT i; n", "12"},
            {"Inc(i% + 1, 2)", "[404d@6]"},
            {"Inc()", "[404d@6]"},
            {"Inc(1)", "[404d@6]"},
            {"Inc(1, 2,)", "[4004@6]"},
            {"Inc", "[4004@6]"},
            {"Inc(1, \"2\")", "[4012@6]"},
            {"DIM a(2) AS INTEGER\nInc(a, 1)", "[4020@7]"},
        },
        "FUNCTION Inc(BYREF v%, by%)\nv = v + by\nby = 0\nInc = v\nEND FUNCTION\n");
}

// Numbers and strings passed by value: each call has copies of its own, also when an argument calls the same
// function, or the function calls another while its own are in use.
TEST(Arguments, ByValueAreCopiesOfTheirOwn) {
    ExpectPrograms(
        {
            {"PRINT f(f(1, 2), f(3, 4)); f(1.5, 2)",
             "154"
             "17"},
            {"x = 1\nt$ = \"a\"\nPRINT g(x, t); x; t; g(7, \"b\")", "2a!1a8b!"},
            {"PRINT r(f(1, 2))", "12156"},
            {"PRINT f(1, \"2\")", "[4012@14]"},
            {"PRINT f(f(1, 2), \"x\")", "[4012@14]"},
            {"PRINT f(1)", "[404d@14]"},
            {"PRINT f(1, 2, 3)", "[4004@14]"},
        },
        "FUNCTION f(a, b%)\nf = a * 10 + b\nEND FUNCTION\n"
        "FUNCTION g(a, s$) AS STRING\na = a + 1\ns = s + \"!\"\ng = Str(a) + s\nEND FUNCTION\n"
        "FUNCTION r(n)\nx = f(n + 1, n + 2)\nPRINT n;\nr = x + n\nEND FUNCTION\n");
}

// A call whose arguments are each a constant or a name is worked out once where it stands; each run still
// reads what the names stand for then: a parameter bound to a variable, to an element or to a copy, a local
// of the call at each depth. The call limit counts those calls the same.
TEST(Arguments, NamedAloneAreReadAgainAtEachCall) {
    // f<count> passes a local on to the one before it, down to f0.
    const auto chain = [](int count) {
        std::string text = "FUNCTION f0(n%)\nf0 = n\nEND FUNCTION\n";
        for (int i = 1; i <= count; ++i) {
            const std::string name = "f" + std::to_string(i);
            text += "FUNCTION " + name + "(n%)\nDIM l%\nl = n + 1\n" + name + " = f" + std::to_string(i - 1) +
                    "(l)\nEND FUNCTION\n";
        }
        return text + "PRINT f" + std::to_string(count) + "(0)";
    };
    ExpectPrograms({
        {"FUNCTION f(a, b%)\nf = a * 10 + b\nEND FUNCTION\nFUNCTION g(BYREF v)\ng = f(v, 1)\nv = 0\n"
         "END FUNCTION\nDIM a(2)\na(2) = 3\nx = 5\nPRINT g(x); g(a(2)); g(7); x; a(2)",
         "51317100"},
        {chain(39), "39"},
        {chain(40), "[4042@7]"},
        // The same call, later given what no copy can take: a whole array, a local with no call in progress.
        {"FUNCTION f(a)\nf = a + 1\nEND FUNCTION\nFUNCTION g(BYREF v AS ANY)\ng = f(v)\nEND FUNCTION\n"
         "DIM s, arr(2)\ns = 4\nPRINT g(s);\nPRINT g(arr)",
         "5[4020@5]"},
        {"FUNCTION f(a)\nf = a * 2\nEND FUNCTION\nFUNCTION g(a)\nDIM l\nl = a\n1 PRINT f(l);\nEND FUNCTION\n"
         "x = g(3)\nGOTO 1",
         "6[403f@7]"},
    });
}

TEST(Arguments, OfTypeAnyCarryTheirOwn) {
    ExpectPrograms({
        {"FUNCTION f(BYREF v AS ANY)\nv = v + v\nPRINT v;\nEND FUNCTION\ns$ = \"a\"\nf(s)\nf(s + "
         "\"b\")\nf(2)\nPRINT s",
         "aaaabaab4aa"},
        {"FUNCTION f(BYREF v AS ANY)\nv(2, 1) = 5\nEND FUNCTION\nDIM a(2, 2)\nf(a)\nPRINT a(2, 1)", "5"},
        {"FUNCTION f(BYREF v AS ANY)\nv(2) = 5\nEND FUNCTION\nDIM a(3)\nf(a(2))\nPRINT a(3)\nf(a(3))",
         "5[400e@2]"},
        {"FUNCTION f(v AS ANY)\nPRINT v; v(1)\nEND FUNCTION\nf(3)", "33"},
        {"TYPE one\nx\nEND TYPE\nTYPE two\nx\ny\nEND TYPE\nDIM a AS one, b AS two\n"
         "FUNCTION f(BYREF v AS ANY)\nTREAT v AS two\nv.y = 8\nEND FUNCTION\nf(b)\nPRINT b.y\nf(a)",
         "8[401f@11]"},
    });
}

TEST(Arguments, FollowAnArrayThroughRedim) {
    ExpectPrograms(
        {
            {"f(a(3), 1000)\nPRINT a(3)", "7"},
            {"f(a(3), 2)", "[400e@11]"},
            {"f(r(3).x, 1000)\nPRINT r(3).x", "7"},
            {"f(r(3).x, 0)", ""},
            {"a(3) = f(x, 1000) + 4\nPRINT a(3)", "4"},
            {"a(3) = f(x, 0)", "[400e@13]"},
            {"PRINT a(f(x, 1) + 3)", "[400e@13]"},
            {"FOR a(3) = 1 TO 3\nf(x, 100 * a(3))\nPRINT a(3);\nNEXT", "123"},
            {"FOR a(3) = 1 TO 3\nREDIM a(1)\nNEXT", "[400e@15]"},
            {"FUNCTION g(BYREF v)\nv = v + f(x, 1)\nEND FUNCTION\ng(a(3))", "[400e@14]"},
            {"FUNCTION g(BYREF v)\nv = f(x, 1000) + v\nEND FUNCTION\na(3) = 5\ng(a(3))\nPRINT a(3)", "5"},
            {"FOR r(3).x = 1 TO 3\nREDIM r(0)\nNEXT", ""},
            {"FOR r(3).x = 1 TO 3\nr(3) = r(3)\nPRINT r(3).x;\nNEXT", "123"},
        },
        "TYPE t\nx\nEND TYPE\nDIM a()\nDIM r() AS t\nREDIM a(3)\nREDIM r(3)\n"
        "FUNCTION f(BYREF v, size)\nREDIM PRESERVE a(size)\nREDIM PRESERVE r(size)\nv = 7\nEND FUNCTION\n");
}

// A host of its own that answers CallFunction alone. Describe (INTEGER, STRING, DOUBLE) gives the type code
// and the value of each argument that reaches it.
class DescribingHost : public SystemCONTEXT {
public:
    static constexpr int32_t kDescribe = 7;

    std::optional<int32_t> LookupFunction(std::string_view name) const override {
        return name == "Describe" ? std::optional(kDescribe) : std::nullopt;
    }
    const FuncDECLARE* GetFuncDeclare(int32_t id) const override {
        return id == kDescribe ? &describe_ : nullptr;
    }
    VALUE CallFunction(int32_t, ScriptArguments arguments, const ScriptTypeScope&) override {
        std::string described;
        for (const ScriptArgument& argument : arguments) {
            const VALUE& value = argument.reference.Value();
            described += std::to_string(static_cast<int>(value.Type())) + ":";
            described += value.IsString() ? std::string(value.Text()) : std::to_string(value.Number());
            described += " ";
        }
        return VALUE(described);
    }
    void PrintText(std::string_view text, bool) override { printed += text; }

    std::string printed;

private:
    const FuncDECLARE describe_{
        .name = "Describe",
        .result = {ScriptType::String},
        .parameters = {{{ScriptType::Integer}}, {{ScriptType::String}}, {{ScriptType::Double}}}};
};

TEST(Calls, ReachAHostThatTakesReferencesWithTheirValuesConverted) {
    DescribingHost host;
    std::shared_ptr<CodeBUFFER> code;
    ASSERT_EQ(ScriptSCANNER().DoScan("DIM t AS STRING * 3\nt = \"ab\"\nPRINT Describe(2.75, t, 2)", &host,
                                     ScriptKind::Action, nullptr, code),
              ScriptStatus::Ok);
    ScriptRUNNER runner;
    runner.InitRunner(code, &host, nullptr);
    EXPECT_EQ(runner.DoRun(false), ScriptStatus::Ok);
    // 2.75 is cut to the INTEGER 2, the STRING * 3 ends at its first NUL, and 2 becomes the DOUBLE 2.
    EXPECT_EQ(host.printed, "3:2.000000 6:ab 4:2.000000 ");
}

TEST(Calls, NeedTheHostThatTheyWereCompiledFor) {
    const BuiltinHost host;
    std::shared_ptr<CodeBUFFER> code;
    ASSERT_EQ(ScriptSCANNER().DoScan("PRINT 1\nx = Abs(1)", &host, ScriptKind::Action, nullptr, code),
              ScriptStatus::Ok);
    ScriptRUNNER runner;
    runner.InitRunner(code, nullptr, nullptr);
    EXPECT_EQ(runner.DoRun(false), ScriptStatus::FunctionNotAvailable);
    EXPECT_EQ(runner.Line(), 2);
}

}  // namespace
