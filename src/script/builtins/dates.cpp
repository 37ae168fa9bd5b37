// The date and time built-ins.

#include <array>
#include <optional>

#include "platform/time/clock.h"
#include "script/builtins/builtin_host.h"
#include "script/builtins/families.h"

namespace {

using platform::DateTime;

constexpr int kFebruary = 2;
constexpr int kMonths = 12;
// Indexed by the number of months completed, in a common year: entry 2 is 59, the days up to the
// end of February. The leading 0 serves January.
constexpr std::array<int, kMonths + 1> kDaysBeforeMonth{0,   31,  59,  90,  120, 151, 181,
                                                        212, 243, 273, 304, 334, 365};
// The Julian Day Number of the day before 1 January of year 1.
constexpr int64_t kDayNumberOfEpoch = 1721425;

bool IsLeapYear(int32_t year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// From 1. Nothing for a date that does not exist.
std::optional<int> sysDayOfYear(int32_t year, int32_t month, int32_t day) {
    if (year < 0 || month < 1 || month > kMonths) return std::nullopt;
    const auto daysUpTo = [year](int months) {
        // The leap day counts from the end of February on. In 2024 daysUpTo(2) is 60 and
        // daysUpTo(1) is 31, so 29 February passes the check below.
        return kDaysBeforeMonth[months] + (months >= kFebruary && IsLeapYear(year));
    };
    if (day < 1 || day > daysUpTo(month) - daysUpTo(month - 1)) return std::nullopt;
    return daysUpTo(month - 1) + day;
}

int64_t sysDaysBeforeYear(int32_t year) {
    // 64 bits keep the product with 365 from overflowing for large years. For 2001, the 2000 years
    // before it give 730000 + 500 - 20 + 5 = 730485 days.
    const int64_t years = year - 1;
    return 365 * years + years / 4 - years / 100 + years / 400;
}

std::optional<int64_t> sysDayNumber(int32_t year, int32_t month, int32_t day) {
    const std::optional<int> dayOfYear = sysDayOfYear(year, month, day);
    if (!dayOfYear) return std::nullopt;
    return kDayNumberOfEpoch + sysDaysBeforeYear(year) + *dayOfYear;
}

// 0 is Sunday, and -1 no date.
int32_t sysWeekDay(int32_t year, int32_t month, int32_t day) {
    const std::optional<int64_t> number = sysDayNumber(year, month, day);
    // A day number divisible by 7 is a Monday, so adding 1 makes Sunday 0. 1 January 2000 has the
    // number 2451545, and 2451546 % 7 is 6, Saturday.
    return number ? static_cast<int32_t>((*number + 1) % 7) : -1;
}

// The field is a template argument, so that every field gets a plain function of its own for
// BuiltinRow. The clock is read anew at each call.
template <int DateTime::*kField>
int32_t FieldOfNow() {
    return platform::LocalTime().*kField;
}

// A play time of 1500 gives 1.5; with no window bound the result is 0.
double GetPlaySecond(BuiltinHost& host) {
    constexpr double kSecondsPerMillisecond = 0.001;
    const std::optional<ScriptWindow> window = host.BoundWindow();
    return window ? window->playTime * kSecondsPerMillisecond : 0;
}

}  // namespace

// The numbers are places in the host's table and must not collide with those of another family, or
// one row would replace the other.
std::vector<SysFuncDECLARE> sysDateBuiltins() {
    return {
        BuiltinRow<FieldOfNow<&DateTime::year>>(33, "GetYear"),
        BuiltinRow<FieldOfNow<&DateTime::month>>(34, "GetMonth"),
        BuiltinRow<FieldOfNow<&DateTime::day>>(35, "GetDay"),
        BuiltinRow<FieldOfNow<&DateTime::hour>>(36, "GetHour"),
        BuiltinRow<FieldOfNow<&DateTime::minute>>(37, "GetMinute"),
        BuiltinRow<FieldOfNow<&DateTime::second>>(38, "GetSecond"),
        BuiltinRow<FieldOfNow<&DateTime::millisecond>>(39, "GetMilliSecond"),
        BuiltinRow<GetPlaySecond>(40, "GetPlaySecond"),
        BuiltinRow<sysWeekDay>(41, "WeekDay"),
    };
}
